#include "screens/screen_templates.h"

#include "engine/ui/draw/atlas.h"
#include "framework/popups/popup_manager.h"

namespace Ostrel {

void RegisterScreenTemplates() {
  // Every tab's backdrop, and the rays behind rewards and offers, shown at many sizes: the largest
  // pictures the screens have, and the slowest to decode.
  for (const char* sprite : {"kit/page", "kit/rays"}) ui::KeepSprite(sprite);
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
