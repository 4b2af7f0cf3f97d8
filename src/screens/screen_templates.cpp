#include "screens/screen_templates.h"

#include "engine/ui/draw/atlas.h"
#include "framework/popups/popup_manager.h"

namespace Ostrel {

void RegisterScreenTemplates() {
  // Every tab's backdrop, the rays behind rewards and offers, and the confetti of a good result,
  // shown at many sizes: the largest pictures of the screens, and the slowest to decode.
  for (const char* sprite : {"kit/page", "kit/rays", "kit/confetti"}) ui::KeepSprite(sprite);
  Framework::PopupManager::RegisterTemplates();
  RegisterLoadingTemplate();
  RegisterOverlayTemplates();
  RegisterRewardTemplates();
  RegisterHomeTemplates();
  RegisterTabBarTemplate();
  RegisterHudTemplate();
  RegisterResultTemplate();
  RegisterNotEnoughMoneyTemplate();
  RegisterShopTemplate();
  RegisterPackOfferTemplates();
  RegisterBoosterTemplate();
  RegisterDailyQuestTemplate();
  RegisterDailyRewardTemplate();
  RegisterSevenDayEventTemplate();
  RegisterTutorialTemplate();
  RegisterStorageTemplates();
  RegisterCarUpgradeTemplate();
  RegisterGarageDialogTemplates();
  RegisterGachaTemplate();
  RegisterRewardProgressTemplate();
  RegisterSettingTemplate();
  RegisterSelectFlagTemplate();
  RegisterRatingTemplate();
  RegisterCheatTemplate();
}

}  // namespace Ostrel
