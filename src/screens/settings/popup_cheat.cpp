#include "screens/settings/popup_cheat.h"

#include <charconv>
#include <optional>

#include "data/data_manager.h"
#include "screens/lobby/popup_main_menu.h"
#include "screens/overlays/popup_notification.h"

namespace Ostrel {
namespace {

// Nothing for a text that is not wholly a number, or is one too large for an int.
std::optional<int> ReadWholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void PopupCheat::ButtonLoadLevel() {
  if (inputLevel->Text().empty()) return PopupNotification::Show("Level Empty!");
  const std::optional<int> level = ReadWholeNumber(inputLevel->Text());
  if (!level) return;
  if (*level <= 0) return PopupNotification::Show("Level < 1!");

  Progress().GameInfoPrefs.level = *level;
  if (PopupMainMenu::Instance && PopupMainMenu::Instance->IsActive()) {
    rebuildRace();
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
