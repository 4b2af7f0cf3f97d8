/*
 * Averages the movement of the accepted fingers since the previous Read, remembering each finger's
 * position by its index.
 */
#include "engine/input/finger_filter.h"

namespace Ostrel {

FingerFilter::Reading FingerFilter::Read() {
  const bool listening = !requiredSelectable || requiredSelectable->isSelected;
  Reading reading;
  Input::Get().ForEachFinger([&](const Finger& finger) {
    // Recorded even for fingers that are ignored, so movement made while not selected doesn't
    // arrive later as a jump.
    const Seen last = std::exchange(seen[finger.index], {finger, finger.position});
    if (!listening || (ignoresStartedOverUi && finger.startedOverUi)) return;
    ++reading.count;
    // The old reference is empty once its finger has lifted, so a new finger at the same index
    // counts from its own start.
    reading.delta += finger.position - (last.finger ? last.position : finger.startPosition);
  });
  if (reading.count > 0) reading.delta /= static_cast<float>(reading.count);
  return reading;
}

}  // namespace Ostrel
