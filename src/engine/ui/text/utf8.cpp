/*
 * Decodes UTF-8 one character per call, shortening the caller's view by the bytes it used.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace Ostrel::ui {

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kUnreadable;

  // The mask drops the length bits: 0xC3 has length 2 and leaves 3, and 0xA9 after it gives 3 << 6
  // | 0x29 = 0xE9.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays in the text, so the next call starts with it.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kUnreadable;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character <= 0x10FFFF ? character : kUnreadable;
}

}  // namespace Ostrel::ui
