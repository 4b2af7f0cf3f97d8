/*
 * Builds the settings popup: a column of rows for the profile, three switches and the quality,
 * then the privacy button, the version line and the developer's controls. The helpers add a
 * widget, bind its taps to PopupSetting or to the widget itself, and store references to the parts
 * in their fields. No current value is set here: the name and version stay blank, and the switches
 * and check boxes wait for their own Init.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/settings/popup_setting.h"
#include "screens/settings/screen_previews.h"

namespace Ostrel {
namespace {

constexpr float kRowWidth = 840;
constexpr int kLongestName = 14;

void AddProfile(ui::Builder rows, PopupSetting& popup) {
  const auto card = Well(rows, "Profile").Size(kRowWidth, 250);
  const auto flag = BareButton(card, "ButtonFlag", {popup, &PopupSetting::ButtonFlag})
                        .Sprite("kit/card")
                        .Size(220, 190)
                        .Left(28);
  Picture(flag, "imgFlag").Size(170, 120).Y(6).Into(popup.imgFlag);
  flag.Image("Edit", "kit/round_navy")
      .Size(72)
      .Right(-14)
      .Bottom(-14)
      .Image("glyphs/pencil")
      .Size(38)
      .Y(3);

  // The name starts at 292, clear of the flag button, which ends at 28 + 220 = 248, and of its
  // pencil badge, which juts out 14 further to 262.
  Caption(card, "txtName", "", 56)
      .StretchX(292, 30)
      .Top(24)
      .Align(ui::Align::Left)
      .Tint(Palette::kSky)
      .Into(popup.txtName);
  InputBox(card, "inputName", "Enter your name", 40)
      .StretchX(284, 28)
      .Bottom(24)
      .Into(popup.inputName);
  // Into has filled popup.inputName by now; these two lines would go through an unset reference if
  // moved above the InputBox call.
  popup.inputName->maxLength = kLongestName;
  popup.inputName->onChanged = {popup, &PopupSetting::OnInputChanged};
}

// Icon and label hang from the top, so a taller row keeps its lower part free for other controls:
// the quality row is 266 high, a switch row 132. The 260 kept clear on the right leaves room for a
// switch face, which needs 170 + 30 = 200.
ui::Builder AddRow(ui::Builder rows, std::string_view icon, std::string_view title, float height) {
  const auto row = ListRow(rows, std::string(title)).Size(kRowWidth, height);
  Icon(row, icon).Size(92).Left(26).Top(18);
  Heading(row, "Label", title, 50).StretchX(140, 260).Top(34).Align(ui::Align::Left);
  return row;
}

SwapButton& AddSwitch(ui::Builder rows, std::string_view icon, std::string_view title,
                      Action<bool> onSwap) {
  const auto row = AddRow(rows, icon, title, 132);
  SwapButton& swap = row.Add<SwapButton>();
  swap.onSwap = std::move(onSwap);
  // Both faces take the same spot, since SwapButton::Init shows just one of them at a time.
  const auto face = [&](std::string name, std::string_view sprite, Action<> onClick) {
    return BareButton(row, std::move(name), std::move(onClick))
        .Sprite(sprite)
        .Size(170, 88)
        .Right(30)
        .Y(2)
        .BlocksTouch(22);
  };
  face("ButtonOn", "kit/switch_on", {swap, &SwapButton::ButtonOn}).Into(swap.tfOn);
  face("ButtonOff", "kit/switch_off", {swap, &SwapButton::ButtonOff}).Into(swap.tfOff);
  return swap;
}

void AddQuality(ui::Builder rows, PopupSetting& popup) {
  const auto row = AddRow(rows, "quality", "QUALITY", 266);
  GroupCheckBox& group = row.Add<GroupCheckBox>();
  group.onCheckBoxChanged = {popup, &PopupSetting::OnCheckBoxChanged};
  popup.groupCheckBox_Quality = group;
  const auto choices = row.Child("Choices").StretchX().Height(120).Bottom(24).Row(10);
  // The order of the names sets the number each choice reports: GroupCheckBox counts its list from
  // 0, so LOW is 0 and ULTRA is 3. Reordering them changes what OnCheckBoxChanged receives for a
  // given name.
  for (const char* name : {"LOW", "MEDIUM", "HIGH", "ULTRA"}) {
    const auto choice = choices.Child(name).Size(190, 120);
    CheckBoxItem& item = choice.Add<CheckBoxItem>();
    const auto button = BareButton(choice, "ButtonClick", {item, &CheckBoxItem::ButtonClick})
                            .Sprite("kit/panel_inset")
                            .Stretch();
    Heading(button, "Label", name, 38).Tint(Palette::kMuted).StretchX(12);
    // The tick is a whole amber card that covers the button, muted label included, so the name is
    // written again on it in ink that suits amber.
    const auto tick = Card(button, "objTick", Tone::Amber).Stretch().Into(item.objTick);
    Title(tick, "Label", name, 38, ToneInk(Tone::Amber)).StretchX(12).Y(3);
    choice.Into(group.lstCheckBoxItem);
  }
}

void AddPreviews(ui::Builder panel, PopupSetting& popup) {
  using P = ScreenPreviews;
  constexpr struct {
    const char *name, *text;
    void (P::*open)();
  } kPreviews[] = {{"ButtonNoAds", "NO ADS", &P::ButtonNoAds},
                   {"ButtonVipPack", "VIP PACK", &P::ButtonVipPack},
                   {"ButtonCarPack", "CAR PACK", &P::ButtonCarPack},
                   {"ButtonStarterPack", "STARTER", &P::ButtonStarterPack},
                   {"ButtonSpecialOfferPack", "SPECIAL", &P::ButtonSpecialOfferPack},
                   {"ButtonFreeBooster", "BOOSTER", &P::ButtonFreeBooster},
                   {"ButtonRewardProgress", "REWARD", &P::ButtonRewardProgress},
                   {"ButtonGacha", "CHESTS", &P::ButtonGacha},
                   {"ButtonRating", "RATING", &P::ButtonRating},
                   {"ButtonGotoshop", "NO COINS", &P::ButtonGotoshop},
                   {"ButtonDailyReward", "DAILY", &P::ButtonDailyReward},
                   {"Button7DayMission", "7 DAYS", &P::Button7DayMission},
                   {"ButtonGameOver", "RESULT", &P::ButtonGameOver}};
  // The strip hangs below the panel: with its bottom 140 under the panel's edge and a height of
  // 124, its top is 16 under that edge.
  const auto view =
      panel.Child("objPreviews").StretchX().Height(124).Bottom(-140).Into(popup.objPreviews);
  ScreenPreviews& previews = view.Add<ScreenPreviews>();
  const auto row = view.Scroll(ui::ScrollView::Direction::Horizontal).Row(12).FitContent();
  for (const auto& preview : kPreviews) {
    ToneButton(row, preview.name, Tone::Purple, preview.text, {previews, preview.open}, {}, 36)
        .Size(250, 120);
  }
}

void BuildSetting(ui::Builder root, PopupSetting& popup) {
  const auto panel = Dialog(root, popup, "SETTINGS", Tone::Cyan).Size(940, 1380).Y(10);
  // The rows take 250 + 3 × 132 + 266 and four gaps of 16, 976 in all, out of 1380 − 120 = 1260.
  // The 284 left over hold the privacy button, whose top is 124 + 124 = 248 above the panel's
  // bottom.
  const auto rows = panel.Child("Rows").Stretch({0, 120, 0, 0}).Column(16).Gather(0.5f, 0);
  AddProfile(rows, popup);
  popup.swapButton_Music =
      AddSwitch(rows, "music", "MUSIC", {popup, &PopupSetting::OnSwapButton_Music});
  popup.swapButton_Sound =
      AddSwitch(rows, "sound", "SOUND", {popup, &PopupSetting::OnSwapButton_Sound});
  popup.swapButton_Vibration =
      AddSwitch(rows, "vibration", "VIBRATION", {popup, &PopupSetting::OnSwapButton_Vibration});
  AddQuality(rows, popup);

  ToneButton(panel, "OpenPrivacyPolicy", Tone::Navy, "PRIVACY POLICY",
             {popup, &PopupSetting::OpenPrivacyPolicy}, "privacy", 42)
      .Size(540, 124)
      .Bottom(124);
  Caption(panel, "txtVersion", "", 32).Tint(Palette::kMuted).Bottom(56).Into(popup.txtVersion);
  // A plain button, which gives itself away by no click.
  const auto cheat = panel.Button("ButtonCheat", {popup, &PopupSetting::ButtonCheat})
                         .Size(130)
                         .Right(40)
                         .Bottom(40);
  Icon(cheat, "developer").Size(100).Into(popup.imgButtonCheat);
  AddPreviews(panel, popup);
}

}  // namespace

void RegisterSettingTemplate() { RegisterScreen(BuildSetting); }

}  // namespace Ostrel
