/*
 * Joins the layers that must not know each other: services, records and widgets call through
 * tables of callbacks, and this code fills those tables with the screens and the race. Most
 * entries are bare functions or lambdas that look up their target when called, so wiring shows
 * nothing by itself. The exception is the data manager, which is created on the spot to load the
 * progress. Templates are registered in a separate step, which the game runs before the wiring.
 */
#include "app/wiring.h"

#include "platform/platform.h"
#include "framework/widgets/ui_button.h"
#include "data/data_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio_manager.h"
#include "services/screen_openers.h"
#include "screens/ads/ad_card.h"
#include "screens/ads/banner.h"
#include "screens/garage/popup_light_up_star.h"
#include "screens/loading/popup_first_loading.h"
#include "screens/lobby/popup_menu_select.h"
#include "screens/missions/popup_7_day_mission.h"
#include "screens/missions/popup_daily_reward.h"
#include "screens/offers/pack_offers.h"
#include "screens/offers/popup_free_booster_pack.h"
#include "screens/overlays/notices.h"
#include "screens/overlays/popup_notification.h"
#include "screens/rewards/popup_collect_item.h"
#include "screens/rewards/popup_reward.h"
#include "screens/screen_templates.h"
#include "screens/settings/popup_cheat.h"
#include "screens/settings/popup_rating.h"
#include "screens/settings/popup_setting.h"
#include "screens/tutorial/popup_tutorial.h"
#include "race/car/car_templates.h"
#include "race/flow/game_play.h"
#include "race/track/map_builder.h"
#include "race/traps/catalogue.h"

namespace Ostrel {
namespace {

void ConnectRecords() {
  // The progress loads before its notices are wired, so that its load step tells no one, and
  // before the first scene, so that a quit at any moment finds it to save.
  DataManager::Instance();
  RecordNotices& notices = RecordNotices::Get();
  notices.reportLevel = [](int level) {
    AnalyticsManager::Instance().LogEventProperties_Level(level);
  };
  // Goes through the notification opener, which ConnectScreens sets only later. That works because
  // the opener is looked up when a toast is shown, not here.
  notices.showToast = [](const std::string& text) { ScreenOpeners::Get().notification(text); };
}

void ConnectScreens() {
  ScreenOpeners& open = ScreenOpeners::Get();
  // The answer is written to the caller's variable instead of being returned. It is true while the
  // popup's Instance is set.
  open.isRewardOpen = [](bool& isOpen) { isOpen = static_cast<bool>(PopupReward::Instance); };
  open.isTutorialOpen = [](bool& isOpen) { isOpen = static_cast<bool>(PopupTutorial::Instance); };
  // The callback is taken by value and moved on, so it is handed over without a further copy.
  open.firstLoading = [](const std::string& scene, Action<SceneLoad> onLoaded) {
    PopupFirstLoading::Show(scene, std::move(onLoaded));
  };
  open.isTabBarOpen = [](bool& isOpen) { isOpen = static_cast<bool>(PopupMenuSelect::Instance); };
  // Functions that already fit their opener are stored directly. The lambdas here take just the
  // opener's own parameters and pass them on.
  open.selectTab = PopupMenuSelect::Select;
  open.forceUpdate = PopupForceUpdate::Show;
  open.adsBreak = PopupAdsBreak::Show;
  open.setting = PopupSetting::Show;
  open.rating = PopupRating::Show;
  open.notification = [](const std::string& text) { PopupNotification::Show(text); };
  open.collectItem = PopupCollectItem::Collect;
  open.reward = [](const std::vector<RewardInfo>& rewards, float multiply, Action<> onClose) {
    PopupReward::Show(rewards, multiply, std::move(onClose));
  };
}

// Kept apart from ConnectScreens, though it fills the same table. Each opener gets a popup's own
// function with no wrapper, so a change to that function's parameters has to agree with the
// opener's type.
void ConnectOffers() {
  ScreenOpeners& open = ScreenOpeners::Get();
  open.starterPack = PopupStarterPack::Show;
  open.specialOffer = PopupSpecialOffer::Show;
  open.carPack = PopupCarPack::Show;
  open.vipPack = PopupVIPPack::Show;
  open.noAds = PopupNoAds::Show;
  open.freeBooster = PopupFreeBoosterPack::Show;
  open.sevenDayMission = Popup7DayMission::Show;
  open.dailyReward = PopupDailyReward::Show;
  open.lightUpStar = PopupLightUpStar::Show;
}

void ConnectAds() {
  AdDisplay& display = AdDisplay::Get();
  // Lets the ad code show a card or a banner through AdDisplay without including the screens that
  // draw them.
  display.showCard = &AdCard::Show;
  display.showBanner = &ShowHouseBanner;
}

}  // namespace

// Has to run before a scene is loaded, so that its builder finds the templates it may ask for.
void RegisterTemplates() {
  RegisterScreenTemplates();
  RegisterCarTemplates();
  RegisterCarEffectTemplates();
  RegisterMapTemplates();
  RegisterTrapTemplates();
}

void ConnectLayers() {
  // The audio manager is fetched at the click, so wiring the sound does not create it early.
  Framework::WidgetSounds::Get().click = [] { AudioManager::Instance().PlayAudio_Button(); };
  // GamePlay::Instance is read at the time of the rebuild. While the layers are being wired no
  // scene has been loaded yet, so this may be called only once the race exists.
  RaceControl::Get().rebuildRace = [] { GamePlay::Instance->InitGame(false); };
  ConnectRecords();
  ConnectScreens();
  ConnectOffers();
  ConnectAds();
}

}  // namespace Ostrel
