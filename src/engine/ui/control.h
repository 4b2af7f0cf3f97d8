#pragma once

#include "engine/ui/element.h"

namespace Ostrel::ui {

// An element that answers fingers. It gets those that land on a touch-taking rectangle at or below
// its object, unless a control nearer to that rectangle wants them. Points are in screen pixels.
class Control : public Element {
 public:
  // A press ends in exactly one release, also when the control has been switched off meanwhile.
  virtual bool WantsPress() const { return true; }
  virtual void OnPress() {}
  virtual void OnRelease() {}
  // After the release, if the finger lifted on the control without having dragged anything.
  virtual void OnClick(Vec2 /*point*/) {}

  // Asked with no travel as a finger lands, and again once it has clearly moved. Taking the drag
  // releases whatever other control the finger pressed.
  virtual bool WantsDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDragStart(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}

 protected:
  // A point of the screen in the object's own units.
  Vec2 ToLocal(Vec2 point) const;
};

}  // namespace Ostrel::ui
