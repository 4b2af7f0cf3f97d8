/*
 * Lays out the developer menu: a box for a level number and two buttons bound to PopupCheat, one
 * to load the level and one to lock the menu.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/settings/popup_cheat.h"

namespace Ostrel {
namespace {

void BuildCheat(ui::Builder root, PopupCheat& popup) {
  const auto panel = Dialog(root, popup, "DEVELOPER", Tone::Purple).Height(840);
  Icon(panel, "developer").Size(170).Top(120);
  InputBox(panel, "inputLevel", "Level number", 48).Width(560).Top(320).Into(popup.inputLevel);
  // Twelve characters can exceed the largest int, 2147483647, so the length alone doesn't make the
  // number valid.
  popup.inputLevel->maxLength = 12;
  PrimaryButton(panel, "ButtonLoadLevel", "LOAD LEVEL", {popup, &PopupCheat::ButtonLoadLevel})
      .Width(560)
      .Bottom(220);
  ToneButton(panel, "Deactivate", Tone::Red, "LOCK MENU", {popup, &PopupCheat::Deactivate}, "lock",
             48)
      .Width(560)
      .Bottom(60);
}

}  // namespace

void RegisterCheatTemplate() { RegisterScreen(BuildCheat); }

}  // namespace Ostrel
