/*
 * Reads a JSON document strictly: a wrong type or range throws a JsonError that names the file and
 * the path to the value. A reader is a pointer into the shared document plus that path, and
 * indexing or `Items` derives readers for the parts. An absent member yields a reader without a
 * value, which becomes an error only when a typed read asks for it, so `Or` can supply a fallback
 * first.
 */
#include "engine/core/json_reader.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace Ostrel {

JsonReader::JsonReader(Json document, std::string fileName)
    : value(std::make_shared<const Json>(std::move(document))), fileName(std::move(fileName)) {}

JsonReader JsonReader::Parse(std::string_view text, std::string fileName) {
  Json document;
  try {
    document = Json::Parse(text);
  } catch (const JsonError& error) {
    // The parser knows no file name, so it is added here. What leaves is a plain JsonError, even
    // if a JsonLimitError came in.
    throw JsonError(fmt::format("{}: {}", fileName, error.what()));
  }
  return {std::move(document), std::move(fileName)};
}

JsonReader JsonReader::At(const Json* child, std::string childPath) const {
  JsonReader reader = *this;
  // Shares ownership of the whole document while pointing at the child, so a child reader may
  // outlive its parent. With a null `child` the reader tests as having no value.
  reader.value = std::shared_ptr<const Json>(value, child);
  reader.path = std::move(childPath);
  return reader;
}

JsonReader JsonReader::operator[](std::string_view name) const {
  // A missing value passes, so a chain such as `["a"]["b"]` without an "a" fails only when read,
  // and reports `a.b` as missing.
  if (value && !value->IsObject()) Fail("expected an object");
  return At(value ? value->Find(name) : nullptr,
            fmt::format("{}{}{}", path, path.empty() ? "" : ".", name));
}

JsonReader JsonReader::Or(Json fallback) const {
  JsonReader reader = *this;
  // Only an absent value is replaced. A null written in the file is a value and stays, to fail in
  // the typed read.
  if (!value) reader.value = std::make_shared<const Json>(std::move(fallback));
  return reader;
}

bool JsonReader::Bool() const {
  const auto flag = Value().AsBool();
  if (!flag) Fail("expected true or false");
  return *flag;
}

int JsonReader::Integer(int min, int max) const {
  const auto number = Value().AsInteger();
  // Compared in 64 bits before the cast, so 3000000000 is refused rather than wrapped. A number
  // written as 2.0 is not an integer here.
  if (!number || *number < min || *number > max) {
    Fail(fmt::format("expected a whole number from {} to {}", min, max));
  }
  return static_cast<int>(*number);
}

float JsonReader::Number(float min, float max) const {
  const auto number = Value().AsNumber();
  // Narrowed before the comparison, so that 0.1 in the file meets a bound of 0.1f.
  const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
  // A double beyond the range of a float must not be cast; the 0 merely stands in until the check
  // below fails.
  const float narrow = fits ? static_cast<float>(*number) : 0;
  if (!fits || narrow < min || narrow > max) {
    Fail(fmt::format("expected a number from {} to {}", min, max));
  }
  return narrow;
}

std::string JsonReader::String() const {
  const std::string* text = Value().AsString();
  if (!text) Fail("expected a text");
  return *text;
}

Vec2 JsonReader::Vector2(float min, float max) const {
  const auto items = Items(2, 2);
  return {items[0].Number(min, max), items[1].Number(min, max)};
}

Vec3 JsonReader::Vector3(float min, float max) const {
  const auto items = Items(3, 3);
  return {items[0].Number(min, max), items[1].Number(min, max), items[2].Number(min, max)};
}

Color JsonReader::HexColor() const {
  const std::string text = String();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The parse must end at the last character, which refuses a text such as `#12G456`, where it
  // stops at the G.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Fail("expected a colour such as \"#FFC158\"");
  }
  // With nine characters the last two digits are split off: `#FFC15880` gives 0xFFC158 and 128 /
  // 255, about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.0f);
}

int JsonReader::OneOf(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, String());
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  // The result is a position in `names`, so reordering that list changes what callers get.
  return static_cast<int>(found - names.begin());
}

std::vector<JsonReader> JsonReader::Items(std::size_t min, std::size_t max) const {
  if (!Value().IsArray()) Fail("expected a list");
  const Json::Array& items = value->Items();
  if (items.size() < min || items.size() > max) {
    Fail(min == max ? fmt::format("expected {} items", min)
                    : fmt::format("expected {} to {} items", min, max));
  }
  std::vector<JsonReader> readers;
  readers.reserve(items.size());
  for (const Json& item : items) {
    // The count of readers so far is the index of this item, so the first one gets `[0]`.
    readers.push_back(At(&item, fmt::format("{}[{}]", path, readers.size())));
  }
  return readers;
}

std::vector<JsonReader> JsonReader::ItemsIfAny(std::size_t max) const {
  // A missing list reads as an empty one, but a value of another type still fails.
  return Or(Json::Array()).Items(0, max);
}

std::vector<std::string> JsonReader::MemberNames() const {
  if (!Value().IsObject()) Fail("expected an object");
  std::vector<std::string> names;
  for (const Json::Member& member : value->GetMembers()) names.push_back(member.name);
  return names;
}

void JsonReader::AllowOnly(std::span<const std::string_view> names) const {
  // A missing object has no unknown members, so it passes; `MemberNames` would throw.
  if (!value) return;
  for (const std::string& name : MemberNames()) {
    if (std::ranges::find(names, name) == names.end()) {
      (*this)[name].Fail(fmt::format("unknown; expected one of {}", fmt::join(names, ", ")));
    }
  }
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> names) const {
  AllowOnly(std::span(names));
}

const Json& JsonReader::Value() const {
  // Typed reads come through here first, which is why they can use `value` afterwards without
  // testing it.
  if (!value) Fail("missing");
  return *value;
}

std::string JsonReader::Where() const {
  return path.empty() ? fileName : fmt::format("{}: {}", fileName, path);
}

// Must not return: callers go straight on to dereference the result they have just found empty.
void JsonReader::Fail(std::string_view reason) const {
  throw JsonError(fmt::format("{}: {}", Where(), reason));
}

}  // namespace Ostrel
