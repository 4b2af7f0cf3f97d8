/*
 * Lays out the rating popup as three pages stacked in one dialog, for the stars, the comment and
 * the thanks. The builders fill the popup's page, star and button lists, and PopupRating then
 * switches those objects on and off. The order in which stars are added is therefore part of how
 * the popup works.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/settings/popup_rating.h"

namespace Ostrel {
namespace {

// The empty star always lies underneath, and just the filled one goes into the list. Hiding that
// one uncovers the empty star, so no picture has to be swapped.
void AddStar(ui::Builder slot, std::vector<Ref<Object>>& filled) {
  Icon(slot, "star_empty").Stretch();
  PoppingIn(Icon(slot, "star").Stretch()).Into(filled);
}

void BuildStarPage(ui::Builder page, PopupRating& popup) {
  Glow(page, 420, Palette::kAmber.WithAlpha(0.4f)).Top(40);
  Picture(page, "Trophy", "goods/trophy").Size(280).Top(110);
  Heading(page, "Question", "Enjoying Ostrel Racer?", 60).Top(400);
  const auto stars = page.Child("Stars").StretchX().Height(140).Top(500).Row(16);
  for (int count = 1; count <= PopupRating::kStarCount; ++count) {
    // `count` is captured by value, so each button keeps its own number: the third calls
    // ButtonStarClick(3). By reference it would refer to a loop variable that is gone by the time
    // of the tap.
    const Action<> choose{popup, [&popup, count] { popup.ButtonStarClick(count); }};
    // Added from left to right, because the popup lights the first `star` entries of the list.
    AddStar(BareButton(stars, "ButtonStarClick", choose).Size(140), popup.objStars);
  }
  // The buttons come up over this.
  Paragraph(page, "Tap a star to rate the game.", 1).Bottom(160);
  PrimaryButton(page, "ButtonRate_1", "RATE", {popup, &PopupRating::ButtonRate_1})
      .Width(600)
      .Bottom(130)
      .Into(popup.objButtonRate);
  TextButton(page, "ButtonLater_1", "Later", {popup, &PopupRating::ButtonLater_1})
      .Bottom(14)
      .Into(popup.objButtonRate);
}

void BuildCommentPage(ui::Builder page, PopupRating& popup) {
  const auto stars = page.Child("Stars").StretchX().Height(110).Top(150).Row(12);
  // Plain children and not buttons: this row repeats the choice made on the first page and can't
  // change it.
  for (int i = 0; i < PopupRating::kStarCount; ++i)
    AddStar(stars.Child("Star").Size(110), popup.objStars2);
  Heading(page, "Question", "What could be better?", 60).Top(330);
  InputBox(page, "inputComment", "Write a comment", 40)
      .Width(780)
      .Top(460)
      .Into(popup.inputComment);
  PrimaryButton(page, "ButtonRate_2", "SEND", {popup, &PopupRating::ButtonRate_2})
      .Width(600)
      .Bottom(130);
  TextButton(page, "ButtonLater_2", "Later", {popup, &PopupRating::ButtonLater_2}).Bottom(14);
}

void BuildThanksPage(ui::Builder page, PopupRating& popup) {
  Rays(page, 560, Palette::kRed.WithAlpha(0.5f)).Top(30);
  Pulsing(Icon(page, "heart").Size(220).Top(200));
  Title(page, "Thanks", "THANK YOU!", 84).Top(520);
  PrimaryButton(page, "ButtonLoveYou", "BACK TO RACING", {popup, &PopupRating::ButtonLoveYou})
      .Width(600)
      .Bottom(130);
}

void BuildRating(ui::Builder root, PopupRating& popup) {
  const auto panel = Dialog(root, popup, "RATE US").Height(960);
  // The layers share the panel, so they would cover one another if UpdateUI_Rate didn't leave a
  // single one active.
  BuildStarPage(panel.Layer("objRate_1").Into(popup.objRate_1), popup);
  BuildCommentPage(panel.Layer("objRate_2").Into(popup.objRate_2), popup);
  BuildThanksPage(panel.Layer("objRate_3").Into(popup.objRate_3), popup);
}

}  // namespace

void RegisterRatingTemplate() { RegisterScreen(BuildRating); }

}  // namespace Ostrel
