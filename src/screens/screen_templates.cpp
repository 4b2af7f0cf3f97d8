#include "screens/screen_templates.h"

#include "framework/popups/popup_manager.h"

namespace Ostrel {

void RegisterScreenTemplates() {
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
