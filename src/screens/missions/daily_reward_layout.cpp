/*
 * Builds the reward calendar as a dialog: six days in a grid of three columns, the last day on a
 * full-width card, then the video button. AddDay appends to the popup's list, so calling it in day
 * order puts day n at index n - 1. Each card's highlight and claimed layer are handed to its
 * ItemDailyReward.
 */
#include <fmt/core.h>

#include "framework/widgets/ui_button.h"
#include "data/keys.h"
#include "screens/kit/kit.h"
#include "screens/missions/popup_daily_reward.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr float kCalendarWidth = 880;
constexpr float kGap = 20;
// Three cards and two gaps fill the width: (880 - 2 * 20) / 3 = 280, which makes an ordinary day
// square.
constexpr Vec2 kDaySize{(kCalendarWidth - 2 * kGap) / 3, 280};
constexpr int kLastDay = 7;

void AddPrize(ui::Builder row, float width, ItemDailyReward& day) {
  const auto prize = row.Child("Reward").Size(width, 190);
  RewardItem& cell = *day.lstItemReward_DailyReward.emplace_back(prize.Add<RewardItem>());
  Picture(prize, "imgIcon").Stretch({0, 0, 0, 54}).Into(cell.imgIcon);
  Title(prize, "txtNumber", "", 46).Bottom(0).Into(cell.txtNumber);
}

void AddDay(ui::Builder parent, int number, PopupDailyReward& popup) {
  const bool isLast = number == kLastDay;
  const auto card = Card(parent, "ButtonClick", isLast ? Tone::Purple : Tone::Navy)
                        .Size(isLast ? kCalendarWidth : kDaySize.x, kDaySize.y);
  ItemDailyReward& day = *popup.lstItemDailyReward.emplace_back(card.Add<ItemDailyReward>());
  card.OnClick<Framework::UIButton>({day, &ItemDailyReward::ButtonClick}).Into(day.btnClaim);

  const auto today = Card(card, "objHighlight", Tone::Amber).Stretch().Into(day.objHighlight);
  Highlight(today);
  Title(card, "txtDay", fmt::format(LocalizeKeys::day, number), 40).Top(14);
  const auto prizes = card.Child("Rewards").Stretch({0, 62, 0, 30}).Row(20);
  // Three prizes of 240 with two gaps of 20 take 760 of the last card's 880; a single one fits a
  // card of 280.
  for (int i = 0; i < (isLast ? 3 : 1); ++i) AddPrize(prizes, 240, day);
  // A child of the highlight, so it shows and hides with it.
  Pulsing(Tag(today, "Tag", "CLAIM", Tone::Green).Bottom(-28));

  // Added after the prizes, so that the veil lies over them.
  const auto taken = card.Layer("objClaimed").Into(day.objClaimed);
  Card(taken, "Veil", Tone::Dark).Stretch().Alpha(0.6f);
  Icon(taken, "tick").Size(84).Top(-12).Right(-10);
}

void BuildDailyReward(ui::Builder root, PopupDailyReward& popup) {
  const auto dialog = Dialog(root, popup, "DAILY REWARD", Tone::Green).Width(970);
  dialog.Column(30).Padding({0, 104, 0, 62}).FitContent();
  const auto banner = dialog.Image("Banner", "offers/banner_daily");
  Title(banner, "Note", "A new gift for every day you race", 50, ToneInk(Tone::Green))
      .Wrap()
      .Stretch({40, 20, 400, 20})
      .Align(ui::Align::Left);

  const auto week = dialog.Child("Week").Width(kCalendarWidth).Grid(3, kGap).FitContent();
  // The CLAIM tag hangs 28 below its card, so the rows need more room than the 20 between columns.
  week.Get<ui::Layout>().spacing.y = 30;
  for (int number = 1; number < kLastDay; ++number) AddDay(week, number, popup);
  AddDay(dialog, kLastDay, popup);
  VideoButton(dialog, "ButtonX2Reward", "CLAIM x2", popup.videoAndTicket,
              {popup, &PopupDailyReward::ButtonX2Reward})
      .Width(520)
      .Into(popup.objX2Reward);
}

}  // namespace

void RegisterDailyRewardTemplate() { RegisterScreen(BuildDailyReward); }

}  // namespace Ostrel
