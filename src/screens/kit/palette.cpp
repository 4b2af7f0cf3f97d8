/*
 * Turns a Tone into a sprite name or an ink colour, both read from one table.
 */
#include "screens/kit/palette.h"

#include <array>

#include <fmt/core.h>

namespace Ostrel {
namespace {

struct ToneInfo {
  std::string_view name;
  Color ink;
};

// In the order of Tone's enumerators, whose values are the indices: Navy is 0 and Purple 7. A new
// tone needs its row at the same place.
constexpr std::array<ToneInfo, 8> kTones = {{{"navy", Palette::kInk},
                                             {"dark", Palette::kInk},
                                             {"grey", Color::Hex(0x3B3E52)},
                                             {"amber", Color::Hex(0x96500A)},
                                             {"cyan", Color::Hex(0x04537D)},
                                             {"green", Color::Hex(0x12662F)},
                                             {"red", Color::Hex(0x86152B)},
                                             {"purple", Color::Hex(0x3F1A8A)}}};

// With at(), a value outside the table throws instead of reading past its end.
const ToneInfo& InfoOf(Tone tone) { return kTones.at(static_cast<size_t>(tone)); }

}  // namespace

std::string ToneSprite(std::string_view part, Tone tone) {
  // Cards and rows are navy unless their name says otherwise.
  if (tone == Tone::Navy && (part == "card" || part == "row")) return fmt::format("kit/{}", part);
  // ("card", Tone::Dark) gives "kit/card_dark", while ("ribbon", Tone::Navy) keeps its suffix:
  // "kit/ribbon_navy".
  return fmt::format("kit/{}_{}", part, InfoOf(tone).name);
}

Color ToneInk(Tone tone) { return InfoOf(tone).ink; }

}  // namespace Ostrel
