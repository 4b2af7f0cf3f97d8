/*
 * Builds the daily quest page: a banner with the time left, a list sized from the quest table, and
 * the quest box with its progress bar and chest. Parts that change are handed to PopupDailyQuest
 * as they are made, and taps on the chest go back to it. Build order matters, as later parts lie
 * over earlier ones.
 */
#include "data/data_connector.h"
#include "screens/kit/kit.h"
#include "screens/missions/popup_daily_quest.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr Vec2 kChestSize{200, 188};

void AddBanner(ui::Builder page, PopupDailyQuest& popup) {
  const auto banner = page.Image("Banner", "offers/banner_quests").Top(20);
  Title(banner, "Title", "DAILY QUESTS", 76, ToneInk(Tone::Cyan))
      .StretchX(44, 400)
      .Top(34)
      .Align(ui::Align::Left);
  Caption(banner, "Note", "New quests in", 32).Shadow().Size(240, 68).Left(40).Bottom(44);
  // The pill yields its label before the component that needs it exists, so the label is held here
  // in between.
  Ref<ui::Label> txtTime;
  popup.timeQuestRemain = TimePill(banner, txtTime).Left(300).Bottom(44).Add<TimeQuestRemain>();
  popup.timeQuestRemain->txtTime = txtTime;
}

ui::Builder AsChest(ui::Builder part) {
  return part.Size(kChestSize.x, kChestSize.y).Right(16).Y(3);
}

// Three faces lie one over another: closed, ready and opened. Returns the button of the first.
ui::Builder AddChest(ui::Builder card, PopupDailyQuest& popup) {
  const auto info = AsChest(BareButton(card, "ButtonClickQuestBoxInfo",
                                       {popup, &PopupDailyQuest::ButtonClickQuestBoxInfo}));
  Picture(info, "Chest", "chests/blue_closed").Stretch(10);
  Icon(info, "info").Size(56).Right(4).Bottom(8);

  // Lies over the info button, which isn't handed to the popup and so is what shows when this face
  // and the opened one are off.
  const auto claim = AsChest(
      BareButton(card, "ButtonClaimQuestBox", {popup, &PopupDailyQuest::ButtonClaimQuestBox}));
  Card(claim.Into(popup.objButtonClaimBox), "Plate", Tone::Amber).Stretch();
  Rocking(Picture(claim, "Chest", "chests/blue_closed").Stretch({18, 0, 18, 30}));
  Tag(claim, "Tag", "OPEN", Tone::Green).Bottom(-6);

  const auto opened = AsChest(Card(card, "objBoxClaimed", Tone::Dark)).Into(popup.objBoxClaimed);
  PoppingIn(Picture(opened, "Chest", "chests/blue_open").Stretch(14));
  Icon(opened, "tick").Size(72).Right(6).Bottom(12);
  return info;
}

void BuildDailyQuest(ui::Builder root, PopupDailyQuest& popup) {
  const auto page = Page(root, popup);
  AddBanner(page, popup);
  // The quest box ends at 298 + 222 = 520, so starting at 530 leaves a gap of 10.
  TaskList(page, Tables().DB_Quest.Count(), kPageWidth, popup.lstItemQuest)
      .Stretch({0, 530, 0, 0})
      .Into(popup.content);

  const auto card = Card(page, "QuestBox", Tone::Purple).Size(kPageWidth, 222).Top(298);
  Title(card, "Title", "QUEST BOX", 50, ToneInk(Tone::Purple))
      .StretchX(40, 260)
      .Top(28)
      .Align(ui::Align::Left);
  const auto bar = ProgressBar(card, "sldBoxProgress").Height(52).StretchX(96, 244).Bottom(50);
  Title(bar.Into(popup.sldBoxProgress), "txtProgress", "", 38).Into(popup.txtProgress);
  Icon(bar, "exp").Size(96).Left(-64);
  // The chest is an argument, so it is built before the bubble. The bubble, 236 high, hangs from 8
  // to 244 below the card and so over the list, which is why the list is built before the card.
  BoxBubble(card, AddChest(card, popup), 82).Right(10).Bottom(-244).Into(popup.objBoxDetail);
}

}  // namespace

void RegisterDailyQuestTemplate() { RegisterScreen(BuildDailyQuest); }

}  // namespace Ostrel
