/*
 * Builds the seven-day event's screen and hands its widgets to the popup and its items. The grand
 * prize needs both the banner, where it stands, and the track's bar, where its mark goes, so it is
 * built after them. The order of `lstItemBoxProgress` counts: a box's place becomes its key, and
 * the popup takes the last one for the grand prize. No progress is filled in here; the popup does
 * that when it opens.
 */
#include "framework/widgets/ui_button.h"
#include "data/data_connector.h"
#include "screens/kit/kit.h"
#include "screens/missions/popup_7_day_mission.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

// Also the bar's range, where one unit is one box. The box table needs as many rows: with fewer
// the bar would stop short of its end, since `GetProgressValue` goes no higher than the table's
// count.
constexpr int kBoxes = 7;
constexpr float kInnerWidth = 940;

using Event = Popup7DayMission;

// The button and the glow behind it. Returns the button, which the face is built on.
ui::Builder AddBox(ui::Builder place, Event& popup) {
  ItemBoxProgress& box = *popup.lstItemBoxProgress.emplace_back(place.Add<ItemBoxProgress>());
  // The glow is added before the button, so that it is drawn behind it. The negative inset lets
  // the rays reach 44 units past the box.
  const auto due = place.Layer("objCanClaim").Into(box.objCanClaim);
  Spinning(due.Image("kit/rays").Stretch(-44).KeepAspect().Tint(Palette::kAmber), 8);
  return BareButton(place, "ButtonBox", {box, &ItemBoxProgress::ButtonClick})
      .Stretch()
      .BlocksTouch(6)
      .Into(box.btn)
      .Into(box.objBG);
}

void AddPrize(ui::Builder face, ItemBoxProgress& box) {
  Picture(face, "imgIcon").Stretch({16, 8, 16, 40}).Into(box.imgIcon);
  Title(face, "txtNumber", "", 30).StretchX(5).Bottom(10).Into(box.txtNumbers);
  Icon(face, "light").Stretch({10, 8, 10, 14}).Into(box.objLight);
  Icon(face, "paint").Stretch({10, 8, 10, 14}).Into(box.objPaint);
}

// The mark on the bar for the box that opens there.
void AddMilestone(ui::Builder bar, int number, ItemBoxProgress& box) {
  const auto mark = Card(bar, "Milestone").Size(76, 50);
  // Mark 3 stands at 3/7 of the bar, about 0.43, in line with its box, which has the same fraction
  // of the shelf.
  mark.Anchor(static_cast<float>(number) / kBoxes, 0.5f);
  Heading(mark, "txtExp", "", 30).StretchX(6).Y(2).Into(box.txtExp);
}

void AddSmallBox(ui::Builder shelf, ui::Builder bar, int number, Event& popup) {
  const auto place =
      shelf.Child("Box").Size(108, 120).Anchor(static_cast<float>(number) / kBoxes, 0.5f);
  const auto face = AddBox(place, popup).Sprite("kit/card");
  auto& box = place.Get<ItemBoxProgress>();
  // The amber face goes in before the prize and the veil after it, so that one lies under the icon
  // and the other over it.
  RedDot(Card(face, "objReady", Tone::Amber).Stretch().Into(box.objReady));
  AddPrize(face, box);
  const auto taken = face.Layer("objClaimed").Into(box.objClaimeds);
  Card(taken, "Veil", Tone::Dark).Stretch().Alpha(0.55f);
  Icon(taken, "tick").Size(52).Top(-10).Right(-10);
  AddMilestone(bar, number, box);
}

// Returns the button that tells what it holds.
ui::Builder AddGrandPrize(ui::Builder banner, ui::Builder bar, Event& popup) {
  const auto place = banner.Child("GrandPrize").Size(380, 240).Right(50);
  const auto face = AddBox(place, popup);
  auto& box = place.Get<ItemBoxProgress>();
  box.isDay7 = true;
  // The table counts from 0, so the seventh box is row 6. Its first reward has to be a car, as its
  // id is looked up in `DB_Car`.
  const RewardInfo prize = Tables().DB_7DayMission_Box.GetModel(kBoxes - 1).GetReward_1();
  Picture(face, "objIconCar", Tables().DB_Car.GetModel(prize.id).sprIcon)
      .Stretch({0, 8, 0, -22})
      .Into(box.objIconCar);
  const auto gift =
      Picture(face, "objIconGiftBox", "goods/gift").Stretch().Into(box.objIconGiftBox);
  // The prize card hangs on the gift picture, so it shows only along with it.
  AddPrize(Card(gift, "Prize").Size(108, 120).Left(0).Bottom(14), box);
  Icon(face, "tick").Named("objClaimed").Size(96).Right(0).Bottom(14).Into(box.objClaimeds);
  Pulsing(Tag(face, "objReady", "CLAIM", Tone::Green).Bottom(0).Into(box.objReady), 1.2f);
  AddMilestone(bar, kBoxes, box);

  const auto info =
      BareButton(banner, "ButtonClickQuestBoxInfo", {popup, &Event::ButtonClickQuestBoxInfo});
  return info.Sprite("icons/info")
      .Size(68)
      .Top(22)
      .Right(22)
      .BlocksTouch(26)
      .Into(box.objButtonDetailInfo);
}

ui::Builder AddBanner(ui::Builder dialog, Event& popup) {
  const auto banner = dialog.Image("Banner", "offers/banner_event").Top(100);
  // The grand prize takes 380 + 50 = 430 units at the banner's right, so the title and the note
  // keep 440 clear there.
  Title(banner, "Title", "GRAND PRIZE", 62, ToneInk(Tone::Purple))
      .StretchX(36, 440)
      .Top(26)
      .Align(ui::Align::Left);
  Caption(banner, "Note", "Earn XP to win it!", 32)
      .Shadow()
      .StretchX(38, 440)
      .Top(104)
      .Align(ui::Align::Left);
  Ref<ui::Label> txtTime;
  const auto pill = TimePill(banner, txtTime).Left(44).Bottom(28);
  popup.time7DayMissionRemain = pill.Add<Time7DayMissionRemain>();
  popup.time7DayMissionRemain->txtTime = txtTime;
  return banner;
}

// The points and the six small boxes. Returns the bar.
ui::Builder AddTrack(ui::Builder dialog, Event& popup) {
  // Shared by the shelf and the bar, so that equal fractions of the two line up.
  constexpr float kBarInset = 62;
  const auto well = Well(dialog, "Track").Size(kInnerWidth, 216).Top(372);
  const auto shelf = well.Child("Boxes").Height(120).StretchX(kBarInset).Top(20);
  const auto bar =
      ProgressBar(well, "sldRewardProgress", Tone::Green).StretchX(kBarInset).Bottom(22);
  bar.Into(popup.sldRewardProgress).Get<ui::Slider>().SetRange(0, kBoxes);
  Icon(shelf, "exp").Size(84).Anchor(0, 0.66f);
  Title(shelf, "txtCurExp", "", 42).Width(100).Anchor(0, 0.12f).Into(popup.txtCurExp);
  Icon(shelf, "crown").Size(96).Anchor(1, 0.46f);
  for (int number = 1; number < kBoxes; ++number) AddSmallBox(shelf, bar, number, popup);
  return bar;
}

void AddDayTab(ui::Builder tabs, Event& popup) {
  const auto tab = tabs.Image("ButtonDay", "kit/tab").Size(128, 108);
  ItemDay& day = *popup.lstItemDay.emplace_back(tab.Add<ItemDay>());
  tab.OnClick<Framework::UIButton>({day, &ItemDay::ButtonClick})
      .BlocksTouch(4)
      .Into(day.btnItemDay);
  tab.Image("objHighlight", "kit/tab_selected").Stretch({0, -12, 0, 0}).Into(day.objHighlight);
  Title(tab, "txtDay", "", 36).StretchX(8).Into(day.txtDay);
  // Added last, so that the lock covers the label and the highlight.
  const auto lock = tab.Layer("objLock").Into(day.objLock);
  lock.Image("kit/tab_plain").Stretch().Tint(Palette::kInk.WithAlpha(0.62f));
  Icon(lock, "lock").Size(44).Top(-14);
}

void BuildSevenDayEvent(ui::Builder root, Event& popup) {
  const auto dialog =
      Dialog(root, popup, "7-DAY EVENT", Tone::Purple).Width(1004).StretchY(170, 30);
  const auto banner = AddBanner(dialog, popup);
  // `AddTrack` is an argument, so it has finished before `AddGrandPrize` starts, and the six small
  // boxes enter the list ahead of the large one.
  const auto info = AddGrandPrize(banner, AddTrack(dialog, popup), popup);

  // Seven tabs 128 wide with gaps of 7 take 938 of the 940 units. They end at 616 + 108 = 724,
  // where the rule begins, and the list follows the rule at 730.
  const auto tabs = dialog.Child("Days").Size(kInnerWidth, 108).Top(616).Row(7);
  for (int i = 0; i < DB_7DayMission::kDays; ++i) AddDayTab(tabs, popup);
  dialog.Image("Rule", "kit/white").Size(kInnerWidth, 6).Top(724).Tint(Palette::kAmber);
  TaskList(dialog, Tables().DB_7DayMission.Count(), kInnerWidth, popup.lstItem7DayMission)
      .Stretch({20, 730, 20, 44})
      .Into(popup.content);
  BoxBubble(dialog, info, 32).Top(220).Right(40).Into(popup.objBoxDetail);
}

}  // namespace

void RegisterSevenDayEventTemplate() { RegisterScreen(BuildSevenDayEvent); }

}  // namespace Ostrel
