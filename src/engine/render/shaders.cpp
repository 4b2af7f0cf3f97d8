/*
 * Holds the GLSL sources for meshes, sky and sprites and turns a material into a program.
 * MeshProgram puts the same defines before both mesh sources, so that what the vertex stage writes
 * matches what the fragment stage reads. ShaderKey packs the choices behind those defines into a
 * number. A material property that comes to choose a define must therefore enter the key as well,
 * or unlike materials would share a program.
 */
#include "engine/render/shaders.h"

#include <array>

#include <fmt/core.h>

// Without a GPU every instruction of a fragment shader shows in the frame rate. So light and fog
// are worked out at the vertices, and each kind of material gets a program with nothing to spare.
namespace Ostrel {
namespace {

// In aFinish, r is gloss, g pulls the light towards white so that 1 ignores shading, and b is the
// share of paint. PAINT starts again from aColor, so parts with b at 0 keep their own colour. vFog
// stays unclamped: between vertices at -1 and 1 the middle must come out as 0, where clamped ends
// would give 0.5. With a texture, the haze is left to the fragment stage, or the texture would
// tint it.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFinish;

uniform mat4 uViewProjection, uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uColor, uAccent, uUvTransform;
uniform vec3 uEye, uToLight, uLightColor, uAmbientSky, uAmbientEquator, uAmbientGround;
uniform vec3 uFogColor, uFogColorAbove;
uniform vec2 uFog;

out vec4 vColor;
#ifdef HAZED
out vec3 vHaze;
#else
out float vFog;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef REFLECTIVE
out vec4 vReflection;  // direction, and how much of it shows
out float vGloss;
#endif
#ifdef METAL
out vec3 vTint;
#endif
#ifdef PATTERNED
out vec4 vPattern;  // place on the body, and how much paint is there
out vec3 vAccent;
#endif

void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  gl_Position = uViewProjection * world;
  vec3 sight = world.xyz - uEye;
  float range = length(sight);
  vColor = aColor * uColor;
#ifdef HAZED
  // Scenery fades into the sky behind it, so that nothing tall stands there as a pale ghost.
  float fog = clamp(range * uFog.x + uFog.y, 0.0, 1.0);
  vHaze = mix(uFogColor, uFogColorAbove, clamp(sight.y / range * 3.2, 0.0, 1.0)) * fog;
  vColor = vec4(vColor.rgb * (1.0 - fog), 1.0);
#ifndef TEXTURED
  vColor.rgb += vHaze;
#endif
#else
  vFog = range * uFog.x + uFog.y;
#endif
#ifdef TEXTURED
  vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifndef UNLIT
  vec3 normal = normalize(uNormalMatrix * aNormal);
  sight /= range;
  float glancing = 1.0 - abs(dot(normal, sight));
  vec3 light = mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
  light = mix(light + uLightColor * max(dot(normal, uToLight), 0.0), vec3(1.0), aFinish.g);
#endif
#ifdef PAINT
  vec3 paint = uColor.rgb;
#ifdef FADE
  paint = mix(uAccent.rgb, paint, clamp(aPosition.z * 0.27 + 0.62, 0.0, 1.0));
#endif
#ifdef PEARL
  paint = mix(paint, uAccent.rgb, smoothstep(0.1, 0.8, glancing + 0.2 * sin(aPosition.z * 1.7)));
#endif
  vColor.rgb = aColor.rgb * mix(vec3(1.0), paint, aFinish.b);
#endif
#ifdef PATTERNED
  vPattern = vec4(aPosition, aFinish.b);
#ifdef VEINS
  vAccent = uAccent.rgb;
#else
  vAccent = uAccent.rgb * light;
#endif
#endif
#ifdef REFLECTIVE
  vGloss = aFinish.r;
  vReflection = vec4(reflect(sight, normal), vGloss * (0.13 + 0.5 * glancing * glancing * glancing));
#endif
#ifdef METAL
  vTint = mix(vec3(1.0), vColor.rgb * 1.15, aFinish.b);
  vReflection.w = mix(vReflection.w, 0.55, aFinish.b);
#endif
#ifdef BUBBLE
  float rim = glancing * glancing;
  vColor = vec4(vColor.rgb + 0.45 * rim * rim, vColor.a * (0.12 + 0.88 * rim));
#elif !defined(UNLIT)
  vColor.rgb *= light;
#endif
}
)";

// A vein is full where the three waves cancel out and gone once their sum passes 0.44 either way.
// A stripe rises from nothing at 1/3 to full at 1/2. The mirror is all uMirrorLow below a ray.y of
// about -0.11 and all uMirrorHigh from 0.625 up. The highlight begins where the cosine to the
// light passes 6/7. Blended surfaces fade by alpha, since what lies behind them has its own fog.
constexpr const char* kMeshFragment = R"(
uniform vec3 uFogColor, uToLight, uLightColor, uMirrorHigh, uMirrorHorizon, uMirrorLow;
uniform float uTime;
uniform sampler2D uTexture;

in vec4 vColor;
#ifdef HAZED
in vec3 vHaze;
#else
in float vFog;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef REFLECTIVE
in vec4 vReflection;
in float vGloss;
#endif
#ifdef METAL
in vec3 vTint;
#endif
#ifdef PATTERNED
in vec4 vPattern;
in vec3 vAccent;
#endif
out vec4 color;

// A rounded zigzag from -1 to 1: a sine for a fraction of the price.
vec3 Wave(vec3 x) {
  vec3 t = abs(fract(x) - 0.5) * 2.0;
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

void main() {
  color = vColor;
#ifdef TEXTURED
  color *= texture(uTexture, vUv);
#endif
#ifdef VEINS
  vec3 flow = Wave(vPattern.xyz * 0.55 + 0.22 * Wave(vPattern.zxy * 0.7 + uTime * 0.125));
  float vein = clamp(1.15 - 2.6 * abs(flow.x + flow.y + flow.z), 0.0, 1.0);
  color.rgb = mix(color.rgb, vAccent + vec3(0.3, 0.55, 0.1) * vein * vein, vein * vPattern.w);
#endif
#ifdef STRIPES
  vec3 rag = Wave(vec3(abs(vPattern.x) * 0.9 + vPattern.y, vPattern.y * 1.3 + vPattern.z * 0.9, vPattern.x * 0.6));
  float stripe = Wave(vec3(vPattern.z * 1.7 + 0.22 * rag.x + 0.1 * rag.z)).x + 0.4 * rag.y;
  color.rgb = mix(color.rgb, vAccent, clamp(stripe * 6.0 - 2.0, 0.0, 1.0) * vPattern.w);
#endif
#ifdef REFLECTIVE
  vec3 ray = normalize(vReflection.xyz);
  vec3 mirror = mix(uMirrorHorizon, uMirrorHigh, clamp(ray.y * 1.6, 0.0, 1.0));
  mirror = mix(uMirrorLow, mirror, clamp(ray.y * 7.0 + 0.8, 0.0, 1.0));
#ifdef METAL
  // Nearly grey, or gold would turn green under a blue sky.
  mirror = mix(mirror, vec3(max(mirror.r, mirror.b)), 0.8) * vTint;
#endif
  float shine = clamp(dot(ray, uToLight) * 7.0 - 6.0, 0.0, 1.0);
  shine *= shine;
  color.rgb = mix(color.rgb, mirror, vReflection.w) + uLightColor * (shine * shine * vGloss);
#endif
#ifdef BLENDED
  color.a *= 1.0 - clamp(vFog, 0.0, 1.0);
#elif !defined(HAZED)
  color = vec4(mix(color.rgb, uFogColor, clamp(vFog, 0.0, 1.0)), 1.0);
#elif defined(TEXTURED)
  color = vec4(color.rgb + vHaze, 1.0);
#endif
}
)";

// The sky lies just short of the far plane, so it is shaded only where nothing else was drawn.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;

void main() {
  vec4 clip = uViewProjection * vec4(aPosition, 0.0);
  gl_Position = vec4(clip.xy, clip.w * 0.999999, clip.w);
  vColor = aColor;
}
)";

constexpr const char* kSkyFragment = R"(
in vec4 vColor;
out vec4 color;

void main() { color = vColor; }
)";

// The colour is flat, so it comes from a single corner of each triangle and a sprite's corners
// need to agree on it.
constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
flat out vec4 vColor;

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  vUv = aUv;
  vColor = aColor;
}
)";

// The texture's alpha scales all four channels, as premultiplied blending expects: a colour with
// zero alpha adds light, one with full alpha covers.
constexpr const char* kSpriteFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
flat in vec4 vColor;
out vec4 color;

void main() { color = vColor * texture(uTexture, vUv).a; }
)";

// Indexed by the number of the Shading value, so the order must follow that enum. PAINT needs
// REFLECTIVE beside it because METAL writes to vReflection.
constexpr std::array kShadingDefines{"#define UNLIT\n", "", "#define BUBBLE\n",
                                     "#define REFLECTIVE\n", "#define REFLECTIVE\n#define PAINT\n"};
// Indexed by the number of the look. VEINS and STRIPES come with PATTERNED, which declares the
// vPattern and vAccent they read.
constexpr std::array kLookDefines{"",
                                  "#define METAL\n",
                                  "#define FADE\n",
                                  "#define PATTERNED\n#define VEINS\n",
                                  "#define PEARL\n",
                                  "#define PATTERNED\n#define STRIPES\n"};

// Blending is asked first: BLENDED reads vFog, which HAZED would replace with vHaze.
const char* FogDefine(const Material& material) {
  if (material.blending != Blending::Opaque) return "#define BLENDED\n";
  return material.shading == Shading::Unlit ? "#define HAZED\n" : "";
}

// The look counts for paint alone. Elsewhere it would split the key for nothing, and METAL fails
// to compile where REFLECTIVE is not defined.
int LookOf(const Material& material) {
  return material.shading == Shading::Paint ? static_cast<int>(material.look) : 0;
}

}  // namespace

// Bit 0 is blending, bit 1 texture, the look starts at bit 2 and the shading at bit 8. Shading 4
// with look 3, textured and opaque, gives 1024 + 12 + 2 = 1038. Alpha and additive blending share
// a key because they differ in draw state only.
int ShaderKey(const Material& material) {
  return static_cast<int>(material.shading) << 8 | LookOf(material) << 2 |
         (material.texture ? 2 : 0) | (material.blending == Blending::Opaque ? 0 : 1);
}

gpu::Program MeshProgram(const Material& material) {
  const std::string defines =
      fmt::format("{}{}{}{}", kShadingDefines.at(static_cast<int>(material.shading)),
                  kLookDefines.at(LookOf(material)), material.texture ? "#define TEXTURED\n" : "",
                  FogDefine(material));
  return {defines + kMeshVertex, defines + kMeshFragment};
}

gpu::Program SkyProgram() { return {kSkyVertex, kSkyFragment}; }
gpu::Program SpriteProgram() { return {kSpriteVertex, kSpriteFragment}; }

}  // namespace Ostrel
