/*
 * Supplies two screen filters that work alike: a shader derives a rim factor from the distance to
 * the car and smears the picture outward by it, and UseProgram binds the program and passes the
 * current fields on each call.
 */
#include "framework/effects/radial_blur.h"

namespace Ostrel::Framework {
namespace {

// In both shaders the blur grows with the distance from the car, and more slowly towards the sky,
// where nothing rushes past.
constexpr const char* kNitroShader = R"(
uniform float uIntensity;

void main() {
  vec2 outward = vUv - vec2(0.5, 0.48);
  vec2 offCar = (vUv - vec2(0.5, 0.56)) * vec2(1.0, vUv.y < 0.56 ? 0.6 : 1.2);
  float rim = clamp(dot(offCar, offCar) * 6.0 - 0.25, 0.0, 1.3);
  color = Smeared(outward * (rim * uIntensity * 0.9));
  color.rgb += vec3(0.0, 0.5, 1.1) * (rim * rim * uIntensity);
}
)";

}  // namespace

// With a width of 1, nothing smears within about 0.26 of the picture's width to either side of the
// car, where 5 * 0.07 - 0.35 is 0. At full rim the default smear is 2.2 * 0.5 * 0.1 = 0.11 of the
// distance from the middle.
const char* const RadialBlur::kShader = R"(
uniform float _BlurStrength, _BlurWidth, _Speed, _imgHeight, _imgWidth;

void main() {
  vec2 outward = (vUv - vec2(0.5, 0.48)) * vec2(_imgWidth, _imgHeight);
  vec2 offCar = (vUv - vec2(0.5, 0.56)) * vec2(1.0, vUv.y < 0.56 ? 0.6 : 1.2);
  float rim = clamp(dot(offCar, offCar) * 5.0 * _BlurWidth - 0.35, 0.0, 1.0);
  color = Smeared(outward * (rim * _BlurStrength * _Speed * 0.1));
}
)";

gpu::Program& RadialBlur::GetMaterial() {
  // Built on first use, so `shader` has to be set before then; a later change has no effect on the
  // finished program.
  if (!material) material = FilterProgram(shader);
  return *material;
}

gpu::Program& RadialBlur::UseProgram() {
  gpu::Program& program = GetMaterial();
  program.Use();
  program.Set("_BlurStrength", blurStrength);
  program.Set("_BlurWidth", blurWidth);
  program.Set("_Speed", blurSpeed);
  program.Set("_imgHeight", 1.0f);
  program.Set("_imgWidth", 1.0f);
  return program;
}

NitroRadialBlur::NitroRadialBlur() : material(FilterProgram(kNitroShader)) {}

gpu::Program& NitroRadialBlur::UseProgram() {
  material.Use();
  material.Set("uIntensity", intensity);
  return material;
}

}  // namespace Ostrel::Framework
