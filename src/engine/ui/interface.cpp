/*
 * Runs the interface's frame and its touches. The Layout phase fits canvases, arranges layouts and
 * paints into the painter; the DrawInterface phase submits the result. Painting and hit testing
 * use the same sorted canvases and the same walk, from opposite ends of the canvas list, so a
 * touch goes to what is seen on top. Each finger has a Grip that holds either a press or a drag,
 * and a drag that begins takes the place of the press.
 */
#include "engine/ui/interface.h"

#include "engine/render/gpu/screen_wait.h"
#include "engine/render/renderer.h"
#include "engine/ui/draw/painter.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/walk.h"

namespace Ostrel::ui {
namespace {

// How far a finger may wander and still be a tap, as a share of the screen's width.
constexpr float kTapSlop = 0.025f;

bool HasWandered(const Finger& finger) {
  // On a screen 1080 pixels wide this is 27 pixels.
  const float slop = kTapSlop * static_cast<float>(World::ScreenSize().x);
  return glm::distance(finger.position, finger.startPosition) > slop;
}

// The nearest control at or above `object` that passes the test, never beyond its canvas.
template <class Test>
Control* FindControl(const Object* object, const Test& test) {
  // An object with its own canvas is still tested itself; only its parents are left out.
  for (; object; object = HasOwnCanvas(*object) ? nullptr : object->Parent()) {
    Control* found = nullptr;
    ForEachElement(*object, [&](Element& element) {
      auto* control = dynamic_cast<Control*>(&element);
      if (!found && control && control->IsActive() && test(*control)) found = control;
    });
    if (found) return found;
  }
  return nullptr;
}

Control* PressableAt(const Object* object) {
  return FindControl(object, [](const Control& control) { return control.WantsPress(); });
}

bool TakesTouchAt(const Object& object, const Look& look, Vec2 point) {
  const Rect* rect = object.Get<Rect>();
  // The point is brought into the object's own units, so touchMargin is in those units too and
  // grows or shrinks with the object. The negative inset widens the box.
  return rect && rect->takesTouch &&
         rect->LocalBox().Inset(-rect->touchMargin).Contains(look.toScreen.Inverse(point));
}

template <class T>
void DropInactive(std::vector<Ref<T>>& list) {
  std::erase_if(list,
                [](const Ref<T>& each) { return !each || !each->IsActive() || each->IsDoomed(); });
}

template <class T>
void MoveToBack(std::vector<Ref<T>>& list, T& item) {
  // Removing the old entry first keeps one entry for each item, however often it is enlisted.
  std::erase(list, Ref(item));
  list.emplace_back(item);
}

}  // namespace

Interface::Interface() { Input::Get().surface = *this; }
// Defined here, where Painter is a complete type, as the unique_ptr needs to destroy it.
Interface::~Interface() = default;

void Interface::Enlist(Canvas& canvas) { MoveToBack(canvases, canvas); }
void Interface::Enlist(Layout& layout) { MoveToBack(layouts, layout); }

Box Interface::UsableArea() const {
  const Vec2 screen = World::ScreenSize();
  // Whole pixels: an inset of 0.1 on a screen 2001 high leaves 200 free.
  return {{0, std::round(Clamp01(bottomInset) * screen.y)}, screen};
}

void Interface::Run(Phase phase) {
  if (phase == Phase::Layout) LayOut();
  if (phase == Phase::Layout && Renderer::Get().IsDrawing()) {
    beforePaint.Dispatch();
    Paint();
  }
  // Clearing the flag makes each painted frame go out once; without a new Paint, nothing is
  // submitted.
  if (phase == Phase::DrawInterface && std::exchange(painted, false)) {
    gpu::DrawOnScreen([this] { painter->Submit(); });
  }
}

void Interface::LayOut() {
  if (std::exchange(fittedArea, UsableArea()) != fittedArea) {
    // Also drops dead and inactive canvases, whose references the loop below must not follow.
    SortCanvases();
    for (const Ref<Canvas>& canvas : canvases) canvas->FitToScreen();
  }
  DropInactive(layouts);
  for (const Ref<Layout>& layout : layouts) {
    if (!layout->IsInLayout()) layout->Arrange();
  }
  Input::Get().wantsTyping = FocusedField() != nullptr;
}

void Interface::SortCanvases() {
  DropInactive(canvases);
  // An insertion sort keeps equals in their order and, unlike std::stable_sort, allocates nothing.
  const auto order = [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; };
  for (auto next = canvases.begin(); next != canvases.end(); ++next) {
    // All before `next` is sorted already. With orders 0, 2, 1, the last is turned in ahead of the
    // 2, giving 0, 1, 2. An equal order goes behind its equals, so of two such canvases the one
    // enlisted later is painted later and tried first for touches.
    std::rotate(std::ranges::upper_bound(canvases.begin(), next, order(*next), {}, order), next,
                next + 1);
  }
}

// Ahead of the scene's drawing, which is spared where the interface hides all of it.
void Interface::Paint() {
  if (!painter) painter = std::make_unique<Painter>();
  SortCanvases();
  // An incomplete atlas means that the whole frame is painted again, so an element's Paint can run
  // several times in a frame and must give the same result each time. beforePaint stays outside
  // this loop.
  do {
    painter->Begin(World::ScreenSize(), UsableArea(), Time::Now(Timeline::Real));
    PaintCanvases();
  } while (!painter->IsComplete());
  painted = true;
  if (painter->CoversScreen()) Renderer::Get().SkipScreenOnce();
}

void Interface::PaintCanvases() {
  const auto paint = [this](const Object& object, const Look& look) {
    // Tint is gathered from above, so nothing below a fully faded object could show either.
    if (look.tint.a <= 0) return false;
    const Rect* rect = object.Get<Rect>();
    if (!rect) return true;
    painter->SetLook(look);
    ForEachElement(object, [&](Element& element) { element.Paint(*painter, rect->LocalBox()); });
    return true;
  };
  for (const Ref<Canvas>& canvas : canvases) {
    if (const auto look = LookOf(canvas->GetObject())) Walk(canvas->GetObject(), *look, paint);
  }
}

Object* Interface::ObjectAt(Vec2 point) {
  Object* topmost = nullptr;
  const auto test = [&](Object& object, const Look& look) {
    if (!look.takesTouch || !look.clip.Contains(point)) return false;
    // A later object overwrites an earlier one, as it is also painted over it.
    if (TakesTouchAt(object, look, point)) topmost = &object;
    return true;
  };
  SortCanvases();
  for (auto each = canvases.rbegin(); !topmost && each != canvases.rend(); ++each) {
    Object& root = (*each)->GetObject();
    if (const auto look = LookOf(root)) Walk(root, *look, test);
  }
  return topmost;
}

InputField* Interface::FocusedField() const { return focused.Get(); }

void Interface::Focus(InputField& field) {
  // The old field ends its edit before the new one has the focus.
  if (focused && focused.Get() != &field) Unfocus(*focused);
  focused = field;
}

void Interface::Unfocus(InputField& field) {
  if (focused.Get() != &field) return;
  // Cleared before the call, so that a listener finds the field unfocused and a second Unfocus
  // from there returns at once.
  focused = nullptr;
  field.OnFocusLost();
}

void Interface::OnFingerDown(const Finger& finger) {
  Grip& grip = grips.at(finger.index);
  grip = {.landedOn = ObjectAt(finger.position)};
  Control* control = PressableAt(grip.landedOn.Get());
  // A touch on the focused field itself keeps the focus; one on no control at all takes it away.
  if (focused && control != focused.Get()) Unfocus(*focused);
  // Goes before the press: a control that wants the drag from the start gets no OnPress. It reads
  // landedOn, which must be set by now.
  TryDrag(grip, finger);
  if (grip.dragged || !control || IsGripped(*control)) return;
  grip.pressed = control;
  Guarded(control->GetObject(), [control] { control->OnPress(); });
}

void Interface::OnFingerMove(const Finger& finger) {
  Grip& grip = grips.at(finger.index);
  // Tried again on every move until some control takes the drag; after that the finger stays with
  // it.
  if (!grip.dragged && HasWandered(finger)) TryDrag(grip, finger);
  if (grip.dragged && grip.dragged->IsActive()) grip.dragged->OnDrag(finger.position);
}

void Interface::OnFingerUp(const Finger& finger) {
  // The grip is emptied before any callback, so the control no longer counts as held by this
  // finger while they run.
  const Grip grip = std::exchange(grips.at(finger.index), {});
  if (grip.dragged) grip.dragged->OnDragEnd();
  if (!grip.pressed) return;
  Control& control = *grip.pressed;
  Guarded(control.GetObject(), [&] {
    // Decided before OnRelease, which may change the control's size or state.
    const bool clicked = !finger.cancelled && LiftsOn(control, finger);
    control.OnRelease();
    if (clicked) control.OnClick(finger.position);
  });
}

bool Interface::IsGripped(const Control& control) const {
  return std::ranges::any_of(grips, [&control](const Grip& grip) {
    return grip.pressed.Get() == &control || grip.dragged.Get() == &control;
  });
}

void Interface::TryDrag(Grip& grip, const Finger& finger) {
  const Vec2 travel = finger.position - finger.startPosition;
  // Searches from where the finger landed, not from what is under it now.
  Control* control = FindControl(grip.landedOn.Get(),
                                 [travel](const Control& each) { return each.WantsDrag(travel); });
  if (!control || IsGripped(*control)) return;
  // The pressed control is released without a click, so dragging a list by one of its buttons does
  // not set the button off.
  if (const Ref<Control> pressed = std::exchange(grip.pressed, nullptr)) pressed->OnRelease();
  grip.dragged = control;
  control->OnDragStart(finger.position);
}

bool Interface::LiftsOn(const Control& control, const Finger& finger) {
  if (PressableAt(ObjectAt(finger.position)) == &control) return true;
  // A button that shrinks when pressed slips out from under a finger at its edge.
  return !HasWandered(finger) && control.IsActive() && IsReachable(control.GetObject());
}

Box ScreenBoxOf(const Object& object) {
  const std::optional<Look> look = LookOf(object);
  const Rect* rect = object.Get<Rect>();
  return look && rect ? look->toScreen.Bounds(rect->LocalBox()) : Box{};
}

bool IsReachable(const Object& object) {
  const Box box = ScreenBoxOf(object);
  // An empty box has no centre worth testing.
  if (!object.IsActiveInHierarchy() || box.IsEmpty()) return false;
  const Object* hit = Interface::Get().ObjectAt(box.Centre());
  if (!hit) return false;
  if (hit->IsWithin(object)) return true;
  const Control* control = PressableAt(hit);
  // The touch may land on a button's background when `object` is its caption: both lead to the
  // same control. Two nulls do not count as a match.
  return control && control == PressableAt(&object);
}

void ScrollIntoView(const Object& object) {
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    // The box is worked out again for each view, since an inner view may just have moved the
    // object.
    if (auto* view = above->Get<ScrollView>()) view->Reveal(ScreenBoxOf(object));
  }
}

}  // namespace Ostrel::ui
