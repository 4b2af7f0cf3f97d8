#pragma once

#include "engine/render/mesh.h"

// What the pieces of a car are made of.
namespace Ostrel {

constexpr Surface Matte(std::uint32_t rgb) { return {Color::Hex(rgb)}; }
constexpr Surface Glossy(std::uint32_t rgb, float gloss = 0.6f) { return {Color::Hex(rgb), gloss}; }
constexpr Surface Glowing(std::uint32_t rgb) { return {Color::Hex(rgb), 0, 1}; }

// On bodywork a surface's colour only shades the paint that the car wears.
inline constexpr Surface kBodyPaint{.gloss = 0.6f, .paint = 1};
inline constexpr Surface kShadedPaint{.color = kWhite.Shade(0.55f), .gloss = 0.4f, .paint = 1};
inline constexpr Surface kBlackTrim = Matte(0x15171D);
inline constexpr Surface kRubber = Matte(0x30333C);
inline constexpr Surface kCarbon = Glossy(0x363B4A, 0.3f);
inline constexpr Surface kSteel = Glossy(0x7C8596, 0.4f);
inline constexpr Surface kChrome = Glossy(0xDCE4F0, 0.8f);
inline constexpr Surface kGlass = Glossy(0x111C33, 0.9f);
inline constexpr Surface kHeadLamp = Glowing(0xF4FAFF);
inline constexpr Surface kTailLamp = Glowing(0xFF2438);
inline constexpr Surface kAmberLamp = Glowing(0xFFAE2A);

}  // namespace Ostrel
