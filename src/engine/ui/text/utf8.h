#pragma once

#include <string_view>

namespace Ostrel::ui {

inline constexpr char32_t kUnreadable = 0xFFFD;

// Takes the first character off a text that is not empty. Malformed bytes read as kUnreadable.
char32_t TakeCharacter(std::string_view& text);

}  // namespace Ostrel::ui
