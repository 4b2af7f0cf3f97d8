#pragma once

#include <array>

#include "engine/input/input.h"

namespace Ostrel {

// Marks an object that answers fingers only while it is selected.
class Selectable : public Component {
 public:
  bool isSelected = false;
};

// Picks the fingers that drive a gesture, and measures how they move.
class FingerFilter {
 public:
  struct Reading {
    int count = 0;
    // In pixels, averaged over the fingers.
    Vec2 delta{0};
  };

  // Movement counts from the last reading, so none is lost or doubled when it is read in physics
  // steps rather than in frames.
  Reading Read();

  bool ignoresStartedOverUi = true;
  Ref<Selectable> requiredSelectable;

 private:
  struct Seen {
    Ref<const Finger> finger;
    Vec2 position;
  };

  std::array<Seen, Input::kMaxFingers> seen;
};

}  // namespace Ostrel
