/*
 * Works the settings screen and the screens reached from it as a player would, by tapping named
 * targets in playtest scripts, then reads the result from the saved progress and from the texts
 * shown. Tests that care about persistence relaunch the game in between. The developer menu, the
 * flag list and the rating prompt are also driven directly through their own objects where a
 * script can't reach far enough.
 */
#include "engine/input/input.h"
#include "engine/ui/interface.h"
#include "data/data_connector.h"
#include "services/ui_manager.h"
#include "screens/settings/popup_cheat.h"
#include "screens/settings/popup_select_flag.h"
#include "screens/settings/popup_setting.h"
#include "race/flow/game_play.h"
#include "playtest/targets.h"
#include "support/game_test.h"
#include "support/touch.h"

namespace Ostrel {
namespace {

class SettingScreens : public GameTest {
 protected:
  SettingScreens() {
    // The save is put in place before the launch, so the game starts from it.
    GiveSave(R"({"TutorialPrefs": {"curState": 4, "saveState": 4}})");
    Launch();
    Play("home");
  }

  void OpenSettings() { Play("tap PopupMenuSelect/ButtonSetting\n wait 0.5"); }
  void Close(std::string_view screen) {
    Play(fmt::format("tap {0}/ButtonClose\n gone {0}", screen));
  }

  void TapHiddenButton(int times) {
    for (int tap = 0; tap < times; ++tap) Play("tap PopupSetting/ButtonCheat");
  }
};

TEST_F(SettingScreens, ChoicesAndTheNameSurviveARelaunch) {
  OpenSettings();
  // An index counts the active matches. Once the first switch is off, ButtonOn#0 means the second
  // one, so the two taps turn off music and then sound. ButtonOff#1 is then the sound switch and
  // turns it back on, which leaves music and vibration off.
  Play(R"(tap PopupSetting/ButtonOn#2
          tap PopupSetting/ButtonOn#0
          tap PopupSetting/ButtonOn#0
          tap PopupSetting/ButtonOff#1
          tap PopupSetting/ButtonClick#0
          tap PopupSetting/inputName
          type <b>Zoë Łukaszewska)");
  Relaunch();

  const GameSettingPrefs& settings = Progress().GameSettingPrefs;
  EXPECT_FALSE(settings.music);
  EXPECT_TRUE(settings.sound);
  EXPECT_FALSE(settings.vibration);
  EXPECT_EQ(settings.qualityType, QualityType::Low);
  Play("home");
  OpenSettings();
  // The name is cut at 14 characters, not bytes: three for the tag, three for Zoë, a space and
  // seven more. The tag stays as plain text.
  EXPECT_EQ(TextOf("PopupSetting/txtName"), "<b>Zoë Łukasze");
  EXPECT_TRUE(IsActive("PopupSetting/ButtonOff#1"));
  EXPECT_FALSE(IsActive("PopupSetting/objTick#1"));
}

TEST_F(SettingScreens, AnEmptiedNameIsNotSaved) {
  OpenSettings();
  Play("tap PopupSetting/inputName\n type A");
  Input::Get().PushKey(Key::Backspace);
  Play("wait 0.1");
  EXPECT_EQ(TextOf("PopupSetting/txtName"), "");
  // The field shows the empty text, but the save keeps the last name that had a letter in it.
  EXPECT_EQ(Progress().PlayerInfoPrefs.playerName, "A");
}

// The field takes 14 letters; W is the widest of them.
TEST_F(SettingScreens, TheLongestNameFitsBesideThePencilOfTheHomeScreensChip) {
  OpenSettings();
  Play("tap PopupSetting/inputName\n type WWWWWWWWWWWWWW");
  const auto box = [](std::string_view name) {
    return ui::ScreenBoxOf(*Playtest::FindTarget(fmt::format("PopupMainMenu/{}", name)));
  };
  for (const Vec2i& size : {Vec2i(540, 960), Vec2i(450, 1050), Vec2i(768, 1024)}) {
    SCOPED_TRACE(size.x);
    // Each shape needs a fresh launch, with the size set between quitting and starting. The long
    // name typed above comes back from the save.
    Quit();
    options.size = size;
    Launch();
    Play("home");
    // The arranged width is in the label's own units, so it is scaled by the ratio of screen width
    // to rect width. With a 400 unit rect drawn 200 pixels wide, 300 units of letters take 150
    // pixels.
    auto& name = Playtest::FindTarget("PopupMainMenu/txtPlayerName")->Require<ui::Label>();
    const float letters =
        box("txtPlayerName").Size().x * name.Arranged().Size().x / name.GetRect().Width();
    EXPECT_LT(box("txtPlayerName").min.x + letters, box("Edit").min.x);
    EXPECT_TRUE(box("ButtonSetting").Within(box("Menu")).IsEmpty());
  }
}

TEST_F(SettingScreens, TheFlagListReachesTheLastCountryAndMovesItsMark) {
  OpenSettings();
  Play("tap PopupSetting/ButtonFlag\n wait 0.5");
  const Ref<ui::RecyclingList> list = PopupSelectFlag::Instance->list;
  list->view->SetOffset(list->view->MaxOffset());
  Play("wait 0.1");

  const std::string last = Tables().DB_Flag.GetDB().back().key;
  const auto cells = list->GetObject().GetAllInChildren<ItemFlag>();
  // Cells are reused while scrolling, so their number stays small however many countries there
  // are. The last country therefore has no cell of its own until the list is scrolled to the end.
  EXPECT_LT(cells.size(), 40u);
  const auto isLast = [&](const Ref<ItemFlag>& cell) {
    // A cell that is switched off doesn't count, whatever country code it holds.
    return cell->IsActive() && cell->CountryCode() == last;
  };
  ASSERT_EQ(std::ranges::count_if(cells, isLast), 1);
  Touch::Tap((*std::ranges::find_if(cells, isLast))->GetObject());

  EXPECT_EQ(Progress().PlayerInfoPrefs.countryCode, last);
  // The test is run again on each cell after the tap, so a mark left behind on a reused or
  // inactive cell fails here.
  for (const auto& cell : cells) EXPECT_EQ(cell->objSelected->IsActiveInHierarchy(), isLast(cell));
  EXPECT_EQ(PopupSetting::Instance->imgFlag->SpriteName(), "flags/" + last);
}

TEST_F(SettingScreens, ThirtyTapsInOneVisitUnlockTheDeveloperMenu) {
  OpenSettings();
  TapHiddenButton(24);
  EXPECT_FALSE(IsActive("PopupNotification/txtNotificationText"));
  TapHiddenButton(1);
  // The countdown first appears on the 25th tap and shows the taps left: 30 - 25 = 5.
  EXPECT_EQ(TextOf("PopupNotification/txtNotificationText"), "5");
  Close("PopupSetting");

  OpenSettings();
  // Closing the screen starts the count again. If the 25 earlier taps still counted, the menu
  // would have opened on the 5th tap of this visit.
  TapHiddenButton(29);
  EXPECT_FALSE(IsActive("PopupSetting/objPreviews"));
  TapHiddenButton(1);
  EXPECT_TRUE(Progress().GameCarPrefs.active);
  Close("PopupCheat");

  OpenSettings();
  EXPECT_TRUE(IsActive("PopupSetting/objPreviews"));
  // Once unlocked, a single tap is enough to open the menu.
  TapHiddenButton(1);
  Play("tap PopupCheat/Deactivate");
  EXPECT_FALSE(Progress().GameInfoPrefs.cheatActive);
}

TEST_F(SettingScreens, TheDeveloperMenuLoadsOnlyAWholeLevelFromOneUp) {
  const struct {
    const char *text, *toast;
    int level;
  } cases[] = {{"", "Level Empty!", 1}, {"0", "Level < 1!", 1}, {"-3", "Level < 1!", 1},
               {"7x", "", 1},           {"2147483648", "", 1},  {"7", "Load Level 7 Success", 7}};
  PopupCheat::Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    PopupCheat::Instance->inputLevel->SetText(c.text);
    // The 2 s wait lets the toast of the previous case go away. Without it, a case that expects no
    // toast would read the old one.
    Play("wait 2\n tap PopupCheat/ButtonLoadLevel");
    const char* toast = "PopupNotification/txtNotificationText";
    EXPECT_EQ(IsActive(toast) ? TextOf(toast) : "", c.toast);
    EXPECT_EQ(GamePlay::Instance->level, c.level);
  }
  Play("gone PopupCheat");
}

TEST_F(SettingScreens, EveryPreviewOpensItsScreen) {
  const std::pair<const char*, const char*> previews[] = {
      {"ButtonNoAds", "PopupNoAds"},
      {"ButtonVipPack", "PopupVIPPack"},
      {"ButtonCarPack", "PopupCarPack"},
      {"ButtonStarterPack", "PopupStarterPack"},
      {"ButtonSpecialOfferPack", "PopupSpecialOffer"},
      {"ButtonFreeBooster", "PopupFreeBoosterPack"},
      {"ButtonRewardProgress", "PopupRewardProgress"},
      {"ButtonGacha", "PopupGacha"},
      {"ButtonRating", "PopupRating"},
      {"ButtonGotoshop", "PopupNotEnoughMoney"},
      {"ButtonDailyReward", "PopupDailyReward"},
      {"Button7DayMission", "Popup7DayMission"},
      {"ButtonGameOver", "PopupGameOver"}};
  // Set before the settings open, since the preview buttons show while the cheats are active.
  Progress().GameInfoPrefs.cheatActive = true;
  for (const auto& [button, screen] : previews) {
    OpenSettings();
    Play(fmt::format("tap PopupSetting/{}\n until {} 1\n home", button, screen));
  }
}

TEST_F(SettingScreens, FiveStarsOrASecondAnswerEndTheRatingPrompts) {
  const struct {
    bool secondTime;
    int stars;
    const char* then;
    bool stops;
  } cases[] = {{false, 5, "", true},
               {false, 3, "tap PopupRating/ButtonRate_2\n tap PopupRating/ButtonLoveYou", false},
               {true, 3, "tap PopupRating/ButtonLater_2", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.then);
    int closes = 0;
    // The case before may have left this true, which would hide whether the current one sets it.
    Progress().GamePackagePrefs.stopShowRate = false;
    // The callback refers to a local of this loop turn, so the popup has to be gone before the
    // turn ends. The script's last step waits for that.
    UIManager::Instance().OnRate(c.secondTime, Action<>::Unowned([&] { ++closes; }));
    EXPECT_FALSE(IsActive("PopupRating/ButtonRate_1"));
    Play(
        fmt::format("tap PopupRating/ButtonStarClick#{}\n tap PopupRating/ButtonRate_1\n {}\n gone "
                    "PopupRating 1",
                    c.stars - 1, c.then));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Progress().GamePackagePrefs.stopShowRate, c.stops);
  }
}

}  // namespace
}  // namespace Ostrel
