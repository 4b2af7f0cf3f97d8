#include "engine/render/screen_filter.h"

namespace Ostrel {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
uniform float uFlip;
out vec2 vUv;

void main() {
  gl_Position = vec4(aPosition.x, aPosition.y * uFlip, 0.0, 1.0);
  vUv = aPosition * 0.5 + 0.5;
}
)";

// Finds which way an edge runs from the brightness of the four diagonal neighbours, and blurs along
// it. Without a GPU this costs a third of what multisampling does, and unfiltered fetches half as
// much as filtered ones: hence only two of those.
constexpr const char* kPrelude = R"(
uniform sampler2D uPicture;
uniform vec2 uSize;
in vec2 vUv;
out vec4 color;

vec4 Fetch(vec2 pixel) {
  return texelFetch(uPicture, ivec2(clamp(pixel, vec2(0.0), uSize - 1.0)), 0);
}

float Brightness(vec2 pixel) { return dot(Fetch(pixel).rg, vec2(0.4, 0.6)); }

vec4 Smeared(vec2 way) {
  vec2 pixel = vUv * uSize;
  float falling = Brightness(pixel + 1.0) - Brightness(pixel - 1.0);
  float rising = Brightness(pixel + vec2(-1.0, 1.0)) - Brightness(pixel + vec2(1.0, -1.0));
  vec2 edge = vec2(rising + falling, rising - falling);
  vec2 steep = abs(edge);
  edge /= min(steep.x, steep.y) + 0.25 * max(steep.x, steep.y) + 0.03;

  // Every other pixel samples between its neighbours' places, which hides the steps of a long smear.
  way *= uSize;
  pixel += way * (fract(dot(floor(gl_FragCoord.xy), vec2(0.5))) * 0.2 - 0.05);
  way += dot(edge, way) < 0.0 ? -edge : edge;
  vec2 uv = pixel / uSize, far = way * 0.4 / uSize;
  return 0.26 * (texture(uPicture, uv - far) + texture(uPicture, uv + far)) +
         0.16 * (Fetch(pixel - way * 0.2) + Fetch(pixel) + Fetch(pixel + way * 0.2));
}
)";

}  // namespace

gpu::Program FilterProgram(std::string_view fragmentSource) {
  return {kVertex, std::string(kPrelude).append(fragmentSource)};
}

}  // namespace Ostrel
