#pragma once

#include <string_view>

#include "engine/render/gpu/program.h"
#include "engine/scene/component.h"

namespace Ostrel {

// A full-screen pass over the picture of the screen camera on the same object, run while the
// component is active. Several run in the order of the object's components.
class ScreenFilter : public Component {
 public:
  // Puts a program made by FilterProgram in use, with the filter's own uniforms set.
  virtual gpu::Program& UseProgram() = 0;
};

// The fragment source writes `color` for the place `vUv`, (0, 0) being the top left. A pass over
// the whole screen is dear, so a filter takes the place of the camera's edge smoothing: it reads
// the picture with `vec4 Smeared(vec2 way)`, which smooths edges and averages along `way`.
gpu::Program FilterProgram(std::string_view fragmentSource);

}  // namespace Ostrel
