/*
 * Scrolls the content by drag, by glide or after a move from outside. MoveTo records where it put
 * the content; when no finger drags, an offset that differs from the record means something else
 * moved it, and that place is clamped and taken over. During a drag OnDrag only sets the position,
 * and OnLateFrame derives from it the velocity that Glide uses after release.
 */
#include "engine/ui/scroll_view.h"

namespace Ostrel::ui {
namespace {

// Rates are per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakingPastEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocityFollow = 20;
constexpr float kRestSpeed = 8;
// A finger landing on a list that glides faster than this stops it and taps nothing.
constexpr float kCatchSpeed = 250;
// The most that the content can be pulled past an end, in units.
constexpr float kMaxPull = 260;

// The share left after this time. Two half steps leave as much as one whole step, so motion hardly
// depends on the frame rate.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

float ScrollView::Offset() const { return content->AnchoredPosition()[Axis()] * Sign(); }

float ScrollView::MaxOffset() const {
  return std::max(0.0f, content->Size()[Axis()] - GetRect().Size()[Axis()]);
}

void ScrollView::SetOffset(float offset) {
  velocity = 0;
  MoveTo(Clamped(offset));
}

void ScrollView::MoveTo(float offset) {
  Vec2 position = content->AnchoredPosition();
  position[Axis()] = offset * Sign();
  content->SetAnchoredPosition(position);
  // Read back instead of copied from the argument, so rounding in the position does not pass for a
  // move from outside.
  placedOffset = Offset();
}

void ScrollView::Reveal(const Box& pixels) {
  const Box view = GetRect().LocalBox();
  const float before = view.min[Axis()] - ToLocal(pixels.min)[Axis()];
  const float beyond = ToLocal(pixels.max)[Axis()] - view.max[Axis()];
  // Pixels 50 below a vertical view give a shift of 50 up, and the offset grows by 50.
  const float shift = std::max(before, 0.0f) - std::max(beyond, 0.0f);
  SetOffset(Offset() + shift * Sign());
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  if (!content || seconds <= 0) return;
  if (dragging) {
    // The old velocity keeps only its decayed share, so a finger that rests before letting go
    // flings nothing.
    velocity = Mix((Offset() - frameOffset) / seconds, velocity, Decay(kVelocityFollow, seconds));
  } else if (std::abs(Offset() - placedOffset) > 0.01f) {
    SetOffset(Offset());
  } else {
    Glide(seconds);
  }
  frameOffset = Offset();
}

void ScrollView::Glide(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float past = offset - Clamped(offset);
  if (velocity == 0 && past == 0) return;
  velocity *= Decay(past == 0 ? kFriction : kBrakingPastEnd, seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;
  // Decay alone would never quite reach the end, so the last half unit is dropped.
  const float stillPast = std::abs(past) < 0.5f ? 0 : past * Decay(kSpringBack, seconds);
  MoveTo(Clamped(offset) + stillPast);
}

bool ScrollView::WantsDrag(Vec2 travel) const {
  if (travel == Vec2(0)) return std::abs(velocity) > kCatchSpeed;
  return std::abs(travel[Axis()]) >= std::abs(travel[1 - Axis()]);
}

void ScrollView::OnDragStart(Vec2 point) {
  dragging = true;
  velocity = 0;
  grabbedAt = ToLocal(point)[Axis()];
  offsetAtGrab = frameOffset = Offset();
}

void ScrollView::OnDrag(Vec2 point) {
  const float wanted = offsetAtGrab + (ToLocal(point)[Axis()] - grabbedAt) * Sign();
  const float past = wanted - Clamped(wanted);
  // Resistance grows with the pull: 260 past the end shows as about 87 and 520 as 130, nearing
  // kMaxPull without reaching it.
  MoveTo(Clamped(wanted) + past * kMaxPull / (std::abs(past) + 2 * kMaxPull));
}

}  // namespace Ostrel::ui
