#pragma once

#include "framework/popups/popup.h"

namespace Ostrel {

// Takes every touch until it is dismissed.
class PopupBlockOperation : public Framework::Popup<PopupBlockOperation> {
 public:
  // `onComplete` runs after `time` seconds of game time; the block stays up all the same.
  static void Show(float time = 0, Action<> onComplete = {});

  void Init() override;

 private:
  float time = 0;
  Action<> onComplete;
};

}  // namespace Ostrel
