#pragma once

#include <functional>

namespace Ostrel::gpu {

// Runs a stretch of calls that draw to the screen, as given to `DrawOnScreen`. The driver may wait
// there on a display that has stopped answering, so whoever owns the window may want to know.
using ScreenWait = std::function<void(const std::function<void()>& calls)>;

// Until set, and after a reset to nothing, the calls simply run.
void SetScreenWait(ScreenWait wait);
void DrawOnScreen(const std::function<void()>& calls);

}  // namespace Ostrel::gpu
