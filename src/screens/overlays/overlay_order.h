#pragma once

#include "engine/ui/builder.h"
#include "framework/popups/base_popup.h"

namespace Ostrel {

// The sorting orders of the screens that lie over all others, the tutorial included, whichever was
// opened last.
namespace OverlayOrder {
inline constexpr int kFlyingRewards = 20;
inline constexpr int kInputBlock = 30;
inline constexpr int kFade = 40;
inline constexpr int kNotice = 50;
inline constexpr int kToasts = 60;
}  // namespace OverlayOrder

// For such a screen that comes and goes at once.
inline void LiftOverScreens(ui::Builder root, Framework::BasePopup& popup, int order) {
  popup.ignoreMaskClose = true;
  root.Add<ui::Canvas>(order);
}

}  // namespace Ostrel
