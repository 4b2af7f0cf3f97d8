#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/templates.h"
#include "engine/ui/builder.h"
#include "framework/popups/base_popup.h"
#include "screens/kit/buttons.h"

// What a screen stands in. Its root covers the canvas, which is from 1080 to 1440 wide and from
// 1800 to 2520 high; the ad banner lies below the canvas and needs no room here.
namespace Ostrel {

// What the lobby's header and tab bar cover of a page.
inline constexpr float kHeaderHeight = 150;
inline constexpr float kTabBarHeight = 180;
// Of the column that a page's content keeps to.
inline constexpr float kPageWidth = 1020;

// Registers `build` as the template of the screen class, under "Popups/" and the class's name.
template <std::derived_from<Framework::BasePopup> Screen>
void RegisterScreen(void (*build)(ui::Builder root, Screen& screen)) {
  Templates::Register("Popups/" + std::string(TypeName<Screen>()),
                      [build](ui::Builder root) { build(root.Stretch(), root.Add<Screen>()); });
}

// Dims and blocks all behind it. Returns a layer over the whole screen that springs in and out.
ui::Builder Overlay(ui::Builder root, Framework::BasePopup& popup);

// An overlay with a panel under a ribbon. Returns the panel, 920 by 900 until it is given another
// size of at most 1000 by 1560. The ribbon covers its top 90.
ui::Builder Panel(ui::Builder root, Framework::BasePopup& popup, std::string_view title,
                  Tone tone = Tone::Amber);

// A panel with a close button, bound to the screen's ButtonClose.
template <std::derived_from<Framework::BasePopup> Screen>
ui::Builder Dialog(ui::Builder root, Screen& popup, std::string_view title,
                   Tone tone = Tone::Amber) {
  const ui::Builder panel = Panel(root, popup, title, tone);
  CloseButton(panel, {popup, &Screen::ButtonClose});
  return panel;
}

// A tab of the lobby: an opaque backdrop that appears and goes at once. Returns the column between
// the header and the tab bar, kPageWidth wide.
ui::Builder Page(ui::Builder root, Framework::BasePopup& popup);
// That column alone, for a page that lies over the 3D scene.
ui::Builder PageColumn(ui::Builder root);

}  // namespace Ostrel
