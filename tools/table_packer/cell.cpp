/*
 * Turns the text of a worksheet cell into numbers, flags, colours, price ids, rewards and enum
 * members. Text that does not fit goes to Fail, which throws with the cell's place in front of the
 * reason. HtmlColor is the exception and falls back to a clear colour. Lists of rewards are cut
 * into smaller cells, which the same readers then parse.
 */
#include "table_packer/cell.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "data/keys.h"
#include "data/tables/shop_tables.h"
#include "table_packer/db_keys.h"

namespace Ostrel {
namespace {

constexpr float kLargestDecimal = 1e9f;

// The names are in lower case because HtmlColor lowers the text before it compares.
constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"aqua", 0x00FFFF},  {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},
    {"grey", 0x808080},  {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000},
    {"navy", 0x000080},  {"olive", 0x808000},   {"orange", 0xFFA500},  {"purple", 0x800080},
    {"red", 0xFF0000},   {"silver", 0xC0C0C0},  {"teal", 0x008080},    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00}};

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives three.
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

// Blanks round it and a plus sign are allowed.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // Taking the plus off "+-5" would turn it into a valid -5, so there it stays.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return NumberFrom<Number>(text);
}

}  // namespace

int Cell::Whole(int min, int max) const {
  const auto number = ParseNumber<int>(text);
  if (!number) Fail(fmt::format("\"{}\" is not a whole number", text));
  if (*number < min) Fail(fmt::format("{} is less than {}", *number, min));
  if (*number > max) Fail(fmt::format("{} is more than {}", *number, max));
  return *number;
}

float Cell::Decimal() const {
  const auto number = ParseNumber<float>(text);
  // NaN fails these comparisons as well and so ends in the error.
  if (number && *number >= 0 && *number <= kLargestDecimal) return *number;
  Fail(fmt::format("\"{}\" is not a number from 0 to {}", text, kLargestDecimal));
}

bool Cell::Flag() const {
  const std::string word = Lowered(Trimmed(text));
  if (word != "true" && word != "false") Fail(fmt::format("\"{}\" is not True or False", text));
  return word == "true";
}

Color Cell::HtmlColor() const {
  if (text.starts_with('#')) {
    const auto bits = NumberFrom<uint32_t>(std::string_view(text).substr(1), 16);
    if (bits && text.size() == 7) return Color::Hex(*bits);
    // The lowest byte is the alpha: "#FF000080" is red at 128 / 255, about half.
    if (bits && text.size() == 9) return Color::Hex(*bits >> 8, (*bits & 255) / 255.0f);
  }
  for (const auto& [name, rgb] : kColorNames) {
    if (name == Lowered(text)) return Color::Hex(rgb);
  }
  return kClear;
}

int Cell::PriceId() const { return text == DBKeys::empty ? kNoPrice : Whole(); }

std::optional<int> Cell::LadderValue() const {
  if (Trimmed(text) == DBKeys::empty) return std::nullopt;
  return Whole();
}

std::vector<RewardInfo> Cell::Rewards(bool withIds) const {
  if (text.empty() || text == StringKeys::null) return {};
  std::string list = text;
  std::ranges::replace_if(
      list, [](char c) { return c == '[' || c == ']'; }, ' ');
  std::vector<RewardInfo> rewards;
  // A semicolon at the end leaves an empty last entry, which Reward refuses because it has no
  // count. "[]" fails the same way; no rewards are written as an empty cell or StringKeys::null.
  for (const std::string& entry : Split(Trimmed(list), ';')) {
    rewards.push_back(Reward(entry, withIds));
  }
  return rewards;
}

RewardInfo Cell::Reward(std::string_view entry, bool withId) const {
  const std::vector<std::string> parts = Split(entry, ',');
  if (parts.size() < 2) Fail(fmt::format("the reward \"{}\" needs a kind and a count", entry));
  // Each part becomes a cell with the place of the whole one, so that an error in it still tells
  // where to look.
  const auto part = [&](size_t index) { return Cell(std::string(Trimmed(parts[index])), place); };
  return {part(0).Member<ItemType>(), part(1).Whole(),
          withId && parts.size() > 2 ? part(2).Whole() : 0};
}

int Cell::MemberNumber(const EnumMembers& members) const {
  const auto number = ParseNumber<int>(text);
  // Member casts the result to the enum, so a number that none of its members has must be stopped
  // here.
  if (number && members.Contains(*number)) return *number;
  Fail(fmt::format("\"{}\" is not one of {}", text, fmt::join(members.names, ", ")));
}

void Cell::Fail(std::string_view reason) const {
  throw TableError(fmt::format("{}: {}", place, reason));
}

}  // namespace Ostrel
