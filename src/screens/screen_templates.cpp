#include "screens/screen_templates.h"

#include "engine/ui/draw/atlas.h"
#include "framework/popups/popup_manager.h"

namespace Ostrel {

void RegisterScreenTemplates() {
  // The rays behind rewards, offers and the garage's moments, shown at many sizes: the slowest
  // picture of the screens to decode. White, it is held as its alpha alone (0.6 MB).
  ui::KeepSprite("kit/rays");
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
