#pragma once

#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// What the screens ask of the race that no screen was handed. The race lies in a layer above, so
// app/ fills these in.
class RaceControl : public System {
 public:
  static RaceControl& Get() { return World::Use<RaceControl>(); }

  // Builds the race anew for the saved level.
  Action<> rebuildRace;
};

// The developer menu, which loads any level.
class PopupCheat : public Framework::Popup<PopupCheat> {
 public:
  static void Show() { Open(); }

  void ButtonClose() { Dismiss(); }
  void ButtonLoadLevel();
  // Locks the menu again.
  void Deactivate();

  Ref<ui::InputField> inputLevel;
};

}  // namespace Ostrel
