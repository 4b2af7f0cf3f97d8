/*
 * Stores a delay and a callback, and on opening starts a routine for them, unless no callback was
 * given.
 */
#include "screens/overlays/popup_block_operation.h"

namespace Ostrel {

void PopupBlockOperation::Show(float time, Action<> onComplete) {
  Open([&](PopupBlockOperation& popup) {
    popup.time = time;
    popup.onComplete = std::move(onComplete);
  });
}

void PopupBlockOperation::Init() {
  Popup::Init();
  if (onComplete) StartRoutine(DelayCallback(time, onComplete));
}

}  // namespace Ostrel
