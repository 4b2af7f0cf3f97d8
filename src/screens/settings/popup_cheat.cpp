/*
 * Checks the typed level, saves it, and either rebuilds the race at once or, away from the main
 * menu, sets the cheat-level flag.
 */
#include "screens/settings/popup_cheat.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "data/data_manager.h"
#include "screens/lobby/popup_main_menu.h"
#include "screens/overlays/popup_notification.h"

namespace Ostrel {

void PopupCheat::ButtonLoadLevel() {
  if (inputLevel->Text().empty()) return PopupNotification::Show("Level Empty!");
  const std::optional<int> level = NumberFrom<int>(inputLevel->Text());
  // Text that yields no number leaves the menu open and the saved level as it was.
  if (!level) return;
  if (*level <= 0) return PopupNotification::Show("Level < 1!");

  // Saved before the rebuild, which reads the level from there.
  Progress().GameInfoPrefs.level = *level;
  if (PopupMainMenu::Instance && PopupMainMenu::Instance->IsActive()) {
    RaceControl::Get().rebuildRace();
  } else {
    Progress().GameInfoPrefs.SetCheatLevel(true);
  }
  PopupNotification::Show(fmt::format("Load Level {0} Success", *level));
  Dismiss();
}

void PopupCheat::Deactivate() {
  Dismiss();
  Progress().GameInfoPrefs.ActivateCheat(false);
}

}  // namespace Ostrel
