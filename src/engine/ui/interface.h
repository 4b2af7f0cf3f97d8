#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"

namespace Ostrel::ui {

class InputField;
class Layout;

// Lays out and draws the canvases of a world, and hands each finger to a control.
class Interface final : public TouchSurface {
 public:
  static Interface& Get() { return World::Use<Interface>(); }

  Interface();
  ~Interface() override;

  // The topmost object that takes a touch at that pixel, or null.
  Object* ObjectAt(Vec2 point);
  // The field that typing goes to, if any.
  InputField* FocusedField() const;
  void Focus(InputField& field);
  // Does nothing if another field has the focus.
  void Unfocus(InputField& field);

  // The share of the screen's height that canvases leave free at the bottom, for an opaque banner.
  float bottomInset = 0;
  // What is left to them, in pixels.
  Box UsableArea() const;

  // Just before the canvases are painted, in every frame that is drawn and in a frame drawn again.
  Signal<> beforePaint;

  void Enlist(Canvas& canvas);
  void Enlist(Layout& layout);

  void Run(Phase phase) override;
  bool Covers(Vec2 point) override { return ObjectAt(point) != nullptr; }
  void OnFingerDown(const Finger& finger) override;
  void OnFingerMove(const Finger& finger) override;
  void OnFingerUp(const Finger& finger) override;

 private:
  // What one finger is doing.
  struct Grip {
    Ref<Object> landedOn;
    Ref<Control> pressed;
    Ref<Control> dragged;
  };

  void LayOut();
  void SortCanvases();
  void Paint();
  void PaintCanvases();
  bool IsGripped(const Control& control) const;
  void TryDrag(Grip& grip, const Finger& finger);
  bool LiftsOn(const Control& control, const Finger& finger);

  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<Layout>> layouts;
  Box fittedArea;
  std::array<Grip, Input::kMaxFingers> grips;
  Ref<InputField> focused;
  std::unique_ptr<Painter> painter;
  bool painted = false;
};

// The pixels that the object's rectangle covers, clipped or not. Empty if it is on no canvas.
Box ScreenBoxOf(const Object& object);
// Whether a finger at the centre of the object would land on it, on something below it, or on the
// control that it is a part of.
bool IsReachable(const Object& object);
// Moves the scroll views above the object as little as will show it.
void ScrollIntoView(const Object& object);

}  // namespace Ostrel::ui
