#pragma once

namespace Ostrel {

// Registers the template of every screen.
void RegisterScreenTemplates();

// One for each family, in its *_layout file.
void RegisterLoadingTemplate();
void RegisterOverlayTemplates();
void RegisterRewardTemplates();
void RegisterHomeTemplates();
void RegisterTabBarTemplate();
void RegisterHudTemplate();
void RegisterResultTemplate();
void RegisterNotEnoughMoneyTemplate();
void RegisterShopTemplate();
void RegisterPackOfferTemplates();
void RegisterBoosterTemplate();
void RegisterDailyQuestTemplate();
void RegisterDailyRewardTemplate();
void RegisterSevenDayEventTemplate();
void RegisterTutorialTemplate();
void RegisterStorageTemplates();
void RegisterCarUpgradeTemplate();
void RegisterGarageDialogTemplates();
void RegisterGachaTemplate();
void RegisterRewardProgressTemplate();
void RegisterSettingTemplate();
void RegisterSelectFlagTemplate();
void RegisterRatingTemplate();
void RegisterCheatTemplate();

}  // namespace Ostrel
