#pragma once

#include <optional>

#include "engine/render/screen_filter.h"

namespace Ostrel::Framework {

// Smears the rim of its camera's picture away from the middle, where the player's car stays sharp.
class RadialBlur : public ScreenFilter {
 public:
  static const char* const kShader;

  const char* shader = kShader;
  float blurStrength = 2.2f;
  float blurWidth = 1;
  float blurSpeed = 0.5f;

  gpu::Program& GetMaterial();
  gpu::Program& UseProgram() override;

 private:
  std::optional<gpu::Program> material;
};

class RadialBlur2 : public RadialBlur {};

// The stronger blur of a boost, which reaches farther in and tints the rim.
class NitroRadialBlur : public ScreenFilter {
 public:
  NitroRadialBlur();

  // The smear as a share of the distance from the middle.
  float intensity = 0;

  gpu::Program& UseProgram() override;

 private:
  gpu::Program material;
};

}  // namespace Ostrel::Framework
