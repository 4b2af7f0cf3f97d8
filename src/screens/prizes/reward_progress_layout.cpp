/*
 * Lays out the reward progress popup: the prize picture with its tag, percentage and bar, then the
 * buttons, then the congratulation. The parts go into the fields of PopupRewardProgress, whose
 * Init and OnFilled decide which of them show.
 */
#include "screens/kit/kit.h"
#include "screens/prizes/popup_reward_progress.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

void AddPrize(ui::Builder stage, PopupRewardProgress& popup) {
  Rays(stage, 1000, Palette::kSky.WithAlpha(0.4f)).Y(190);
  const auto prize = stage.Child("Prize").Size(680).Y(160);
  // Two copies of the same picture lie on each other. The grey one stays whole, and ShowFill
  // uncovers the coloured one from the bottom up, starting at 0.
  Picture(prize, "imgBaseFill").Stretch().Tint(Color::Hex(0x555B7A)).Into(popup.imgBaseFill);
  popup.imgBaseFill->grey = true;
  Picture(prize, "imgFill")
      .Stretch()
      .Filled(ui::Image::FillMode::FromBottom, 0)
      .Into(popup.imgFill);
  Sparkles(prize);
  AddPrizeTag(stage, 56).Y(540).Into(popup.prizeTag);

  Title(stage, "txtPercent", "", 120).Tint(Palette::kAmber).Y(-240).Into(popup.txtPercent);
  ProgressBar(stage, "Bar").Size(720, 48).Y(-350).Into(popup.bar);
}

void AddButtons(ui::Builder stage, PopupRewardProgress& popup) {
  // The popup switches this parent and not the button inside it, so the pop plays around the whole
  // claim button.
  const auto claim = PoppingIn(stage.Child("objVideo").Y(-530)).Into(popup.objVideo);
  VideoButton(claim, "ButtonVideo", "CLAIM", popup.videoAndTicket,
              {popup, &PopupRewardProgress::ButtonVideo})
      .Size(520, 150);
  TextButton(stage, "ButtonLoseIt", "No thanks", {popup, &PopupRewardProgress::ButtonLoseIt})
      .Y(-700)
      .Into(popup.objBtnNothanks);

  // A touch anywhere goes on.
  const auto anywhere =
      stage.Button("ButtonTapToContinue", {popup, &PopupRewardProgress::ButtonTapToContinue})
          .Stretch();
  Pulsing(Heading(anywhere, "Label", "TAP TO CONTINUE", 56).Y(-560), 1.06f);
  // The label is a child of the stretched button, so one switch turns both the text and the touch
  // area on or off.
  anywhere.Into(popup.objBtnTapToContinue);
}

void BuildRewardProgress(ui::Builder root, PopupRewardProgress& popup) {
  const auto stage = Overlay(root, popup);
  AddPrize(stage, popup);
  Ribbon(stage, "NEXT REWARD", Tone::Cyan).Y(680);
  AddButtons(stage, popup);

  // One layer holds the confetti and the title, so OnClaim shows both by activating it.
  const auto cheers = stage.Layer("objCongratulation").Into(popup.objCongratulation);
  PoppingIn(cheers.Image("kit/confetti").Size(1080, 720).Y(330));
  PoppingIn(
      Title(cheers, "Label", "CONGRATULATIONS!", 92).Tint(Palette::kGreen).Width(980).Y(-540));
}

}  // namespace

void RegisterRewardProgressTemplate() { RegisterScreen(BuildRewardProgress); }

}  // namespace Ostrel
