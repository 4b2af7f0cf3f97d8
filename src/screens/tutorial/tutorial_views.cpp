#include "screens/tutorial/tutorial_views.h"

#include "engine/tween/tweens.h"
#include "engine/ui/interface.h"

namespace Ostrel {
namespace {

constexpr float kWideOpen = 50;
// The hand comes from the lower right, but for targets beyond these shares of the screen.
constexpr float kRightEdge = 0.72f;
constexpr float kBottomEdge = 0.17f;

}  // namespace

void HandTut::SetData(Object& target, const std::optional<HandTutData>& data) {
  if (!data || !data->showHand) return Hide();
  bg->SetParent(&target);
  bg->SetLocalPosition(kZero);
  bg->SetLocalScale(1);

  // A little off the target's centre, so that its caption stays readable.
  const Vec2 place = ui::ScreenBoxOf(target).Centre() / Vec2(World::ScreenSize());
  const Vec2 side{place.x > kRightEdge ? -1 : 1, place.y < kBottomEdge ? 1 : -1};
  const Vec2 spot = ui::Rect::Of(target).LocalBox().At(0.5f + side * Vec2(0.2f, 0.22f));
  tip->SetLocalPosition(Vec3(spot, 0));
  tip->SetLocalScale({side.x, -side.y, 1});
  tip->SetLocalEulerAngles({0, 0, -20 * side.x * side.y});
  bg->SetActive(true);
}

void HandTut::Hide() {
  if (!bg) return;
  bg->SetActive(false);
  bg->SetParent(&GetObject());
}

void HoleMask::SetData(const std::optional<HoleMaskData>& data) {
  Hide();
  shown = data;
  bg->SetActive(data.has_value());
  if (data) tween = Tweens::Scale(*imgHoleMask, Vec3(data->scale, 1), data->duration);
}

void HoleMask::Hide() {
  tween.Kill();
  shown.reset();
  bg->SetActive(true);
  imgHoleMask->SetLocalScale(kWideOpen);
}

// Every frame, because the target may still be sliding into place, and the window may be resized.
void HoleMask::OnLateFrame() {
  if (shown) imgHoleMask->SetPosition(Vec3(shown->Position(), imgHoleMask->Position().z));
}

void TutorialContent::SetData(const std::optional<TutorialContentData>& data) {
  bg->SetActive(data.has_value());
  if (!data) return;
  txtContent->SetText(data->content);
  bg->SetPosition(Vec3(data->position, 0));
}

void TapContinue::SetData(const std::optional<TapContinueData>& data) {
  tapContinueData = data;
  bg->SetActive(data.has_value());
  if (data) objTextLabel->SetPosition(Vec3(data->position, 0));
}

void TapContinue::ButtonTapToStart() {
  if (tapContinueData) tapContinueData->callback();
}

}  // namespace Ostrel
