#include "engine/tween/tweens.h"
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

constexpr float kHoleDiameter = 260;
constexpr float kTapSeconds = 0.45f;

void BuildHole(ui::Builder layer, HoleMask& view) {
  auto dim = layer.Layer("bg").BlocksTouch().Into(view.bg);
  auto hole = dim.Child("imgHoleMask").Size(kHoleDiameter).Into(view.imgHoleMask);
  hole.Add<ui::Hole>().color = Palette::kDim.WithAlpha(0.66f);
}

void BuildHand(ui::Builder layer, HandTut& view) {
  auto tip =
      layer.Child("Hand").IgnoreLayout().Untouchable().Hidden().Into(view.bg).Child("Tip").Into(
          view.tip);

  auto ring = tip.Image("tutorial/tap_ring").Scale(0.3f).Alpha(1);
  Tweens::Scale(ring.GetObject(), 1.2f, 2 * kTapSeconds).SetLoops(Tween::kForever);
  auto& fade = ring.Get<ui::AlphaGroup>();
  Tweens::Value(fade, 1.0f, 0.0f, 2 * kTapSeconds, [&fade](float alpha) { fade.alpha = alpha; })
      .SetEase(Ease::InQuad)
      .SetLoops(Tween::kForever);

  // The finger touches down as each ring sets out.
  auto stroke = tip.Child("Stroke");
  stroke.Image("tutorial/hand").At(38, -106);
  Tweens::MoveLocal(stroke.GetObject(), {0, -46, 0}, kTapSeconds)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void BuildContent(ui::Builder layer, TutorialContent& view) {
  auto bubble = layer.Image("bg", "kit/panel_light").Size(780, 220).Into(view.bg);
  bubble.Label("txtContent", "", 44)
      .Stretch(36)
      .Font(ui::Font::BoldBody)
      .Wrap()
      .Tint(Palette::kNavy)
      .Into(view.txtContent);
}

void BuildTapContinue(ui::Builder layer, TapContinue& view) {
  auto button = layer.Button("ButtonTapToStart", {view, &TapContinue::ButtonTapToStart})
                    .Stretch()
                    .Into(view.bg);
  Title(button, "objTextLabel", "TAP TO CONTINUE", 56).Width(900).Into(view.objTextLabel);
}

// Each piece has a layer of its own, with its view on it.
template <class View>
void AddPiece(ui::Builder root, const char* name, Ref<View>& field,
              void (*build)(ui::Builder, View&)) {
  auto layer = root.Layer(name);
  field = layer.Add<View>();
  build(layer, *field);
}

void BuildTutorial(ui::Builder root, PopupTutorial& popup) {
  popup.ignoreMaskClose = true;
  // A canvas of its own keeps it above the tab bar, which comes to the front at every switch.
  root.Add<ui::Canvas>(PopupTutorial::kOverlayOrder);
  AddPiece(root, "HoleMask", popup.holeMask, BuildHole);
  AddPiece(root, "TutorialContent", popup.tutorialContent, BuildContent);
  AddPiece(root, "TapContinue", popup.tapContinue, BuildTapContinue);
  AddPiece(root, "HandTut", popup.handTut, BuildHand);
}

}  // namespace

void RegisterTutorialTemplate() { RegisterScreen(BuildTutorial); }

}  // namespace Ostrel
