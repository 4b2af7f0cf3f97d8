#pragma once

#include <optional>

#include "engine/ui/canvas.h"

// The way down a canvas that drawing and hit tests share.
namespace Ostrel::ui {

// None for an object that is on no canvas, or on a sign that the camera does not see.
std::optional<Look> LookOf(const Object& object);
Look LookOfChild(const Look& parent, const Object& child);

// Whether the object is drawn and touched by a canvas of its own.
bool HasOwnCanvas(const Object& object);

// Visits `object` and all that is active below it on the same canvas, back to front. `visit` takes
// the object and its look, and returns whether to go on to its children.
template <class Visit>
void Walk(Object& object, const Look& look, const Visit& visit) {
  if (look.clip.IsEmpty() || look.toScreen.IsCollapsed() || !visit(object, look)) return;
  for (Object& child : object.Children()) {
    if (child.IsActiveSelf() && !HasOwnCanvas(child)) Walk(child, LookOfChild(look, child), visit);
  }
}

template <class Visit>
void ForEachElement(const Object& object, const Visit& visit) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    auto* element = dynamic_cast<Element*>(&object.ComponentAt(i));
    if (element && element->IsEnabled() && !element->IsDoomed()) visit(*element);
  }
}

}  // namespace Ostrel::ui
