#pragma once

#include "engine/ui/input_field.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// The developer menu, which loads any level.
class PopupCheat : public Framework::Popup<PopupCheat> {
 public:
  // Builds the race anew for the saved level. The race lies in a layer above, so app/ fills it in.
  static inline Action<> rebuildRace;

  static void Show() { Open(); }

  void ButtonClose() { Dismiss(); }
  void ButtonLoadLevel();
  // Locks the menu again.
  void Deactivate();

  Ref<ui::InputField> inputLevel;
};

}  // namespace Ostrel
