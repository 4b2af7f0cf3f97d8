#pragma once

namespace Ostrel {

// The boot scene, the first scene with its loading screen, and the race scene.
void RegisterScenes();

}  // namespace Ostrel
