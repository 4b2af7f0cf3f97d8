#pragma once

namespace Ostrel {

// Registers the template of every screen.
void RegisterScreenTemplates();

// Expands `FAMILY(name)` for each family of screens, with the name of the function, in the family's
// *_layout file, that registers its templates; in the order in which they are registered.
#define OSTREL_SCREEN_FAMILIES(FAMILY)   \
  FAMILY(RegisterLoadingTemplate)        \
  FAMILY(RegisterOverlayTemplates)       \
  FAMILY(RegisterRewardTemplates)        \
  FAMILY(RegisterHomeTemplates)          \
  FAMILY(RegisterTabBarTemplate)         \
  FAMILY(RegisterHudTemplate)            \
  FAMILY(RegisterResultTemplate)         \
  FAMILY(RegisterNotEnoughMoneyTemplate) \
  FAMILY(RegisterShopTemplate)           \
  FAMILY(RegisterPackOfferTemplates)     \
  FAMILY(RegisterBoosterTemplate)        \
  FAMILY(RegisterDailyQuestTemplate)     \
  FAMILY(RegisterDailyRewardTemplate)    \
  FAMILY(RegisterSevenDayEventTemplate)  \
  FAMILY(RegisterTutorialTemplate)       \
  FAMILY(RegisterStorageTemplates)       \
  FAMILY(RegisterCarUpgradeTemplate)     \
  FAMILY(RegisterGarageDialogTemplates)  \
  FAMILY(RegisterGachaTemplate)          \
  FAMILY(RegisterRewardProgressTemplate) \
  FAMILY(RegisterSettingTemplate)        \
  FAMILY(RegisterSelectFlagTemplate)     \
  FAMILY(RegisterRatingTemplate)         \
  FAMILY(RegisterCheatTemplate)

#define OSTREL_DECLARE_SCREEN_FAMILY(name) void name();
OSTREL_SCREEN_FAMILIES(OSTREL_DECLARE_SCREEN_FAMILY)
#undef OSTREL_DECLARE_SCREEN_FAMILY

}  // namespace Ostrel
