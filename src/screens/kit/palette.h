#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace Ostrel {

namespace Palette {
inline constexpr Color kNavy = Color::Hex(0x252736);
// Outlines, and the darkest surfaces.
inline constexpr Color kInk = Color::Hex(0x171827);
// What is selected or won.
inline constexpr Color kAmber = Color::Hex(0xFFC158);
// The player, and upgrades.
inline constexpr Color kCyan = Color::Hex(0x009ECF);
// What can be claimed.
inline constexpr Color kGreen = Color::Hex(0x4CD471);
// Dots and danger.
inline constexpr Color kRed = Color::Hex(0xF0484F);
inline constexpr Color kPurple = Color::Hex(0x9A5CF5);
// Cyan that is light enough for text on navy.
inline constexpr Color kSky = Color::Hex(0x6FDCFF);
// Text of the second rank.
inline constexpr Color kMuted = Color::Hex(0xB4B9D8);
// Over whatever lies behind a dialog.
inline constexpr Color kDim = Color::Hex(0x0B0C16, 0.92f);
}  // namespace Palette

// The colours that buttons, cards, ribbons, tags and bars are drawn in. Not every part is drawn in
// every tone: see assets/ui/kit.
enum class Tone { Navy, Dark, Grey, Amber, Cyan, Green, Red, Purple };

// ("button", Tone::Green) is "kit/button_green".
std::string ToneSprite(std::string_view part, Tone tone);
// A deep shade of the tone, for the rim of white text that lies on it.
Color ToneInk(Tone tone);

}  // namespace Ostrel
