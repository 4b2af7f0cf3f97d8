#pragma once

#include "framework/popups/popup.h"

namespace Ostrel {

// The challenge tab, which has no game of its own yet.
class PopupChallenge : public Framework::Popup<PopupChallenge> {
 public:
  static void Show() { Open(); }
};

}  // namespace Ostrel
