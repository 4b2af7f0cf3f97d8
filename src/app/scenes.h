#pragma once

namespace Ostrel {

inline constexpr char kBootScene[] = "Boot";

// The boot scene, the first scene with its loading screen, and the race scene.
void RegisterScenes();

}  // namespace Ostrel
