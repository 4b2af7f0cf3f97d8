/*
 * Lays out the main menu and the challenge page, and registers both as templates. Each Add
 * function builds one region under the root and wires its buttons to the popup's handlers. Into
 * stores the parts that the popup works with later in the popup's own fields. The order of the
 * calls is also the order of drawing, so what is added later lies on top.
 */
#include <fmt/core.h>

#include "engine/tween/tween_animation.h"
#include "engine/ui/tweens.h"
#include "framework/widgets/ui_button.h"
#include "screens/kit/feature_lock.h"
#include "screens/kit/kit.h"
#include "screens/lobby/header_bar.h"
#include "screens/lobby/popup_challenge.h"
#include "screens/lobby/popup_main_menu.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

// The pictures are avatars/0 to avatars/5.
constexpr int kAvatars = 6;
constexpr float kHandSwing = 230;
constexpr float kChipLeft = 24;
// Also places the menu: 24 + 470 + 24 starts its row 518 from the left.
constexpr float kChipWidth = 470;
// With the pencil's margin and a gap of 10, this keeps the name 22 + 34 + 10 = 66 clear of the
// plate's right end.
constexpr float kPencilSize = 34;
constexpr float kPencilRight = 22;
constexpr float kMenuButtonSize = 120;

// The race starts as the finger lands, so that the same finger goes on to drive.
ui::Builder StartButton(ui::Builder parent, std::string name, PopupMainMenu& popup) {
  // The click action is left empty because the start is bound to the press, further down.
  const auto area = BareButton(parent, std::move(name), {});
  auto& button = area.Get<Framework::UIButton>();
  button.isScale = false;
  button.onButtonDown.AddListener({popup, &PopupMainMenu::ButtonTapToStart});
  return area;
}

void AddSwingingHand(ui::Builder track) {
  // The tween moves this empty wrapper, so the hand inside keeps its own offset of (20, -84).
  const auto swing = track.Child("Swing");
  swing.Image("tutorial/hand").Size(100, 120).At(20, -84);
  swing.Add<TweenAnimation>(
      [](Object& self) {
        // Each activation starts from the left end again. Otherwise a swing that was cut short
        // would resume from where it stopped and cover only part of the way.
        self.SetLocalPosition({-kHandSwing, 0, 0});
        return Tweens::MoveLocal(self, {kHandSwing, 0, 0}, 1)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
      },
      TweenAnimation::Start::WhenActivated);
}

void AddStartArea(ui::Builder root, PopupMainMenu& popup) {
  // Two buttons start the race: this unseen one over all between the header and the tab bar, and
  // the slide drawn near its lower edge.
  StartButton(root, "tfHoldToRide", popup).Stretch({0, kHeaderHeight, 0, kTabBarHeight});
  // Both popup fields are given the same object, so hiding or moving it through one shows in the
  // other.
  const auto slide = StartButton(root, "ButtonTapToStart", popup)
                         .Size(760, 200)
                         .Bottom(kTabBarHeight + 40)
                         .Into(popup.tfHoldToRide_Slide)
                         .Into(popup.tfHoldToRide_SlideTut);
  slide.Image("kit/capsule").Size(676, 100).Tint(Palette::kInk.WithAlpha(0.6f));
  const auto track = slide.Image("hud/slide").Size(680, 104);
  Pulsing(Title(track, "Label", "HOLD TO RIDE", 62), 1.05f);
  AddSwingingHand(track);
}

// The player's chip opens the settings, where the name and the flag are changed.
void AddProfile(ui::Builder root, PopupMainMenu& popup) {
  const auto chip = BareButton(root, "ButtonSetting", {popup, &PopupMainMenu::ButtonSetting})
                        .Size(kChipWidth, 112)
                        .Left(kChipLeft)
                        .Top(kHeaderHeight - 6);
  auto& profile = chip.Add<HeaderBar>();
  // Must come before the avatar's picture is made below, which uses the first of these names.
  for (int i = 0; i < kAvatars; ++i) profile.sprAvatars.push_back(fmt::format("avatars/{}", i));
  // Starts 60 in from the chip's left, so the avatar, 112 wide, overlaps it by 52.
  const auto plate = chip.Image("kit/pill").Height(68).StretchX(60, 0);
  Picture(plate, "imgFlag").Size(62, 44).Left(62).Into(profile.imgFlag);
  // The longest name the settings take, in its widest letters, still fits before the pencil.
  Caption(plate, "txtPlayerName", "", 34)
      .StretchX(136, kPencilRight + kPencilSize + 10)
      .Align(ui::Align::Left)
      .Into(profile.txtPlayerName);
  // Added after the plate, so that it lies over the plate's end.
  Picture(chip, "imgAvatar", profile.sprAvatars[0]).Size(112).Left(0).Into(profile.imgAvatar);
  plate.Image("Edit", "glyphs/pencil").Size(kPencilSize).Right(kPencilRight).Tint(Palette::kAmber);
}

// A round button that is left out, not greyed, while its feature is still locked.
template <class Lock>
ui::Builder MenuButton(ui::Builder row, std::string name, std::string_view icon, Action<> onClick) {
  const auto button = BareButton(row, std::move(name), std::move(onClick))
                          .Sprite(ToneSprite("round", Tone::Navy))
                          .Size(kMenuButtonSize);
  Icon(button, icon).Size(kMenuButtonSize - 30).Y(2);
  // The lock sits on the row and not on the button, so that it is not switched off along with the
  // button it hides.
  FeatureLock& lock = row.Add<Lock>();
  button.Into(lock.btn).Into(lock.objUnlockeds);
  return button;
}

void AddMenu(ui::Builder root, PopupMainMenu& popup) {
  using Home = PopupMainMenu;
  // Beside the player's chip, and clear of the corner where the remove-ads button floats.
  const auto row = root.Child("Menu")
                       .Height(kMenuButtonSize)
                       .Left(kChipLeft + kChipWidth + 24)
                       .Top(kHeaderHeight - 2)
                       .Row(20)
                       .FitContent();
  // The dot goes on the button itself, so it disappears with a locked button.
  RedDot<DotShop>(MenuButton<LockShop>(row, "ButtonShop", "tab_shop", {popup, &Home::ButtonShop}));
  RedDot<DotQuest>(MenuButton<LockDailyQuest>(row, "ButtonDailyQuest", "tab_quest",
                                              {popup, &Home::ButtonDailyQuest}));
  MenuButton<LockStorage>(row, "ButtonStorage", "tab_garage", {popup, &Home::ButtonStorage});
}

ui::Builder SideButton(ui::Builder column, std::string name, std::string_view picture,
                       std::string_view text, Action<> onClick) {
  const auto button = BareButton(column, std::move(name), std::move(onClick)).Size(172, 192);
  // The card starts 14 below the button's top while the picture starts 8 above it, so the picture
  // stands 22 proud of the card.
  button.Image("kit/card_dark").Stretch({0, 14, 0, 0});
  button.Image("kit/frame").Stretch({0, 14, 0, 8}).Tint(Palette::kAmber);
  // Only the picture tips, by 3 degrees to either side, and the frame and wording stay still.
  Rocking(Picture(button, "Picture", picture).Size(140).Top(-8), 3, 0.9f);
  Heading(button, "Label", text, 30).StretchX(18).Bottom(18);
  return button;
}

void AddOffers(ui::Builder root, PopupMainMenu& popup) {
  using Home = PopupMainMenu;
  // Both columns share their size and top, and the caller then picks the side.
  const auto column = [root](const char* name) {
    return root.Child(name).Size(176, 800).Top(470).Column(18).Gather(0.5f, 0);
  };

  const auto left = column("Packs").Left(20);
  // The popup keeps each offer's button, so that it can show or hide that offer by itself.
  SideButton(left, "ButtonStarterPack", "offers/icon_starter", "STARTER",
             {popup, &Home::ButtonStarterPack})
      .Into(popup.objStarterPack);
  SideButton(left, "ButtonSpecialOffer", "offers/icon_special", "SPECIAL",
             {popup, &Home::ButtonSpecialOffer})
      .Into(popup.objButtonSpecialOffer);
  SideButton(left, "ButtonCarPack", "offers/icon_car", "CAR PACK", {popup, &Home::ButtonCarPack})
      .Into(popup.objButtonCarPack);
  SideButton(left, "ButtonVipPack", "offers/icon_vip", "VIP PACK", {popup, &Home::ButtonVipPack})
      .Into(popup.objButtonVipPack);

  const auto right = column("Events").Right(20);
  SideButton(right, "ButtonNoAds", "offers/icon_no_ads", "NO ADS", {popup, &Home::ButtonNoAds})
      .Into(popup.objButtonNoAds);
  const auto event = SideButton(right, "Button7DayMission", "offers/icon_seven_day", "7 DAYS",
                                {popup, &Home::Button7DayMission})
                         .Into(popup.objButton7DayMission);
  // Replaces the dot's usual place, 10 outside the corner, because the card's top edge lies lower
  // than the button's.
  RedDot<Dot7DayMission>(event).Top(4).Right(-2);
  // A child of the event's button, so it goes when the button does. At 46 high and 48 down, it
  // hangs 2 below the button.
  const auto countdown = event.Image("Countdown", "kit/pill").Size(170, 46).Bottom(-48);
  // Added to the pill, so FollowEvent shows and hides the pill and not the whole button. It has to
  // exist before its txtTime can be bound.
  popup.time7DayMissionRemain = countdown.Add<Time7DayMissionRemain>();
  Heading(countdown, "txtTime", "", 30)
      .StretchX(12)
      .Tint(Palette::kAmber)
      .Into(popup.time7DayMissionRemain->txtTime);
}

void BuildMainMenu(ui::Builder root, PopupMainMenu& popup) {
  // Page would set this, but the main menu does not use Page, whose opaque backdrop would cover
  // the scene.
  popup.ignoreMaskClose = true;
  // Goes first, so that the buttons added after it lie above this wide area and get their own
  // touches.
  AddStartArea(root, popup);
  AddProfile(root, popup);
  AddMenu(root, popup);
  // Left empty here; the popup writes the level through txtLevel.
  Title(root, "txtLevel", "", 120).StretchX(200).Top(262).Into(popup.txtLevel);
  AddOffers(root, popup);
}

void BuildChallenge(ui::Builder root, PopupChallenge& popup) {
  const auto page = Page(root, popup);
  Ribbon(page, "CHALLENGE", Tone::Purple).Top(30);
  // Comes before the trophy to lie behind it, and at the same height so that the rays spread from
  // its middle.
  Rays(page, 900, Palette::kAmber.WithAlpha(0.35f)).Y(140);
  // Sparkles returns its own layer, so the trophy is sized and placed before it is passed in.
  Sparkles(Picture(page, "Trophy", "goods/trophy").Size(460).Y(140));
  Title(page, "Heading", "COMING SOON", 88).Y(-260);
  Paragraph(page, "There are no challenges yet.\nKeep your tyres warm!").Y(-390);
}

}  // namespace

void RegisterHomeTemplates() {
  // The screen class is deduced from the second parameter of the build function, and the
  // template's name follows from it.
  RegisterScreen(BuildMainMenu);
  RegisterScreen(BuildChallenge);
}

}  // namespace Ostrel
