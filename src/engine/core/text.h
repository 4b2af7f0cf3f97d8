#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel {

// Without the white space at either end.
inline std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

// Only ASCII letters change, whatever the locale.
inline std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& letter : lowered) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return lowered;
}

// Nothing for a text that is not wholly a number, or is one too large for the type. A whole number
// may be given a base.
template <class Number, class... Base>
std::optional<Number> NumberFrom(std::string_view text, Base... base) {
  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number, base...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace Ostrel
