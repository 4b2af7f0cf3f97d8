/*
 * Builds the booster popup's screen for nitro and for shields at once. The two headlines share one
 * place, as do the two showpieces, so the popup has to show just one of each pair. The three cards
 * come from `AddChoice` and get their buttons through `AtFoot`; card, button and amount go to
 * separate members, so the popup can switch them one by one.
 */
#include "screens/kit/kit.h"
#include "screens/offers/popup_free_booster_pack.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

using Booster = PopupFreeBoosterPack;

ui::Builder AddHeadline(ui::Builder stage, std::string_view title, Tone tone,
                        std::string_view use) {
  const auto headline = stage.Child("Headline").Size(900, 240).Y(570);
  Ribbon(headline, title, tone).Top(0);
  Paragraph(headline, use, 1, 42).Tint(kWhite).Top(160);
  return headline;
}

ui::Builder AddShowpiece(ui::Builder stage, std::string_view goods, const Color& light) {
  const auto showpiece = stage.Child("Showpiece").Size(640, 520).Y(190);
  // The rays come first to lie behind the goods, and at 860 they reach past the showpiece, which
  // is 640 wide.
  Rays(showpiece, 860, light.WithAlpha(0.7f));
  Pulsing(Picture(showpiece, "Goods", goods).Size(520, 422), 1.06f, 0.9f);
  Sparkles(showpiece);
  return showpiece;
}

// A card with the booster's icon and the amount, and room for a button beneath them.
ui::Builder AddChoice(ui::Builder stage, const std::string& name, Tone tone, Booster& popup,
                      Ref<ui::Label>& txtNumber) {
  // The amount ends 32 + 150 = 182 units from the top, which leaves 198 of the 380 for the button.
  const auto card = Card(stage, "obj" + name, tone).Size(440, 380).Y(-310);
  const auto amount = card.Child("Amount").Size(400, 150).Top(32).Row(12);
  Picture(amount, "imgIcon").Size(150).Into(popup.imgIconBoosters);
  Title(amount, "txtNumber_" + name, "", 110).FitContent().Into(txtNumber);
  return card;
}

ui::Builder AtFoot(ui::Builder button) { return button.StretchX(34).Bottom(36); }

void BuildBooster(ui::Builder root, Booster& popup) {
  const auto stage = Overlay(root, popup);
  AddShowpiece(stage, "goods/nitro_3", Palette::kSky).Into(popup.objNitroAnim);
  AddShowpiece(stage, "goods/shield_3", Palette::kGreen).Into(popup.objShieldAnim);
  AddHeadline(stage, "NITRO BOOST", Tone::Cyan, "A burst of speed, whenever you tap.")
      .Into(popup.objNitroIcon);
  AddHeadline(stage, "SHIELD BOOST", Tone::Green, "Drive through traps unharmed.")
      .Into(popup.objShieldIcon);

  // The free card stands in the middle and would overlap the other two, so it cannot be shown
  // together with them. Those stand side by side, 480 apart and 440 wide, with 40 units between
  // them.
  const auto gift = AddChoice(stage, "Free", Tone::Navy, popup, popup.txtNumber_Free);
  AtFoot(
      PrimaryButton(gift.Into(popup.objFree), "ButtonFree", "FREE", {popup, &Booster::ButtonFree}))
      .Into(popup.objButtonFree);

  const auto video = AddChoice(stage, "Video", Tone::Navy, popup, popup.txtNumber_Video).X(-240);
  AtFoot(VideoButton(video.Into(popup.objVideo), "ButtonVideo", "GET", popup.videoAndTicket,
                     {popup, &Booster::ButtonVideo}))
      .Into(popup.objButtonVideo);

  const auto buy = AddChoice(stage, "Buy", Tone::Purple, popup, popup.txtNumber_Buy).X(240);
  AtFoot(PriceButton(buy.Into(popup.objBuy), "ButtonBuy", popup.txtPrice_Buy,
                     {popup, &Booster::ButtonBuy}))
      .Into(popup.objButtonBuy);
  // Has to follow `PriceButton`, which sets `txtPrice_Buy`.
  ui::Builder(popup.txtPrice_Buy->GetObject()).Named("txtPrice_Buy");

  TextButton(stage, "ButtonClose", "Tap to continue", {popup, &Booster::ButtonClose})
      .Y(-620)
      .Into(popup.objButtonTapContinue);
}

}  // namespace

void RegisterBoosterTemplate() { RegisterScreen(BuildBooster); }

}  // namespace Ostrel
