#include "engine/core/json.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <unordered_map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Ostrel {
namespace {

using Library = nlohmann::ordered_json;

constexpr std::size_t kMaxDepth = 64;

// A string that is not UTF-8, or that holds half of a surrogate pair. It still ends at its quote,
// so the text around it can be read.
class BadTextError : public JsonError {
 public:
  using JsonError::JsonError;
};

// Of the library's reasons, those that lie in the text of a string.
bool IsBadText(std::string_view reason) {
  return reason.find("ill-formed UTF-8") != std::string_view::npos ||
         reason.find("invalid string: surrogate") != std::string_view::npos;
}

// Builds a Json from the parser's events, which keeps both the depth and the time of a parse
// bounded whatever the text holds.
class Builder final : public Library::json_sax_t {
 public:
  explicit Builder(std::size_t mostDepth) : mostDepth(mostDepth) {}

  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(std::int64_t number) override { return Add(number); }
  bool number_unsigned(std::uint64_t number) override {
    const bool fits = number <= std::numeric_limits<std::int64_t>::max();
    return fits ? Add(static_cast<std::int64_t>(number)) : Add(static_cast<double>(number));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(); }
  bool key(std::string& name) override {
    open.back().members.push_back({std::move(name), {}});
    return true;
  }
  bool end_object() override { return Add(Close().members); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_array() override { return Add(Close().items); }
  bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
    // The library opens its messages with an id in brackets, which helps no one, and ends them by
    // quoting the text, which may hold a secret.
    std::string_view message = error.what();
    message = message.substr(0, message.find("; last read"));
    std::string reason(message.substr(message.find(' ') + 1, 200));
    if (dynamic_cast<const Library::out_of_range*>(&error)) throw JsonLimitError(reason);
    if (IsBadText(reason)) throw BadTextError(reason);
    throw JsonError(reason);
  }

 private:
  struct Container {
    Json::Array items;
    Json::Members members;
  };

  bool Open() {
    if (open.size() == mostDepth) throw JsonLimitError("nested too deeply");
    open.emplace_back();
    return true;
  }

  Container Close() {
    Container closed = std::move(open.back());
    open.pop_back();
    return closed;
  }

  bool Add(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().members.empty()) {
      open.back().items.push_back(std::move(value));
    } else {
      open.back().members.back().value = std::move(value);
    }
    return true;
  }

  std::size_t mostDepth;
  std::vector<Container> open;
};

Json ParseWithin(std::string_view text, std::size_t mostDepth) {
  Builder builder(mostDepth);
  Library::sax_parse(text, &builder);
  return std::move(builder.result);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSpace = " \t\n\r";
constexpr std::string_view kScalarEnd = ",]} \t\n\r";

void SkipSpace(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
}

bool TakeMark(std::string_view& text, char mark) {
  SkipSpace(text);
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(1);
  return true;
}

void ExpectMark(std::string_view& text, char mark) {
  if (!TakeMark(text, mark)) throw JsonError(fmt::format("'{}' expected", mark));
}

// Of the string that `text` opens, quotes included. Its escapes are left for the parser to check.
std::size_t StringLength(std::string_view text) {
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] == '\\') {
      ++at;
    } else if (text[at] == '"') {
      return at + 1;
    }
  }
  throw JsonError("a string is cut short");
}

// Of the array or object that `text` opens, found by its brackets alone.
std::size_t ContainerLength(std::string_view text) {
  std::size_t depth = 0;
  for (std::size_t at = 0; at < text.size();) {
    const char mark = text[at];
    if (mark == '"') {
      at += StringLength(text.substr(at));
      continue;
    }
    if (mark == '[' || mark == '{') ++depth;
    if ((mark == ']' || mark == '}') && --depth == 0) return at + 1;
    ++at;
  }
  throw JsonError("an array or object is cut short");
}

// A number, true, false or null runs to the next mark or space.
std::size_t ValueLength(std::string_view text) {
  if (text.starts_with('"')) return StringLength(text);
  if (text.starts_with('[') || text.starts_with('{')) return ContainerLength(text);
  return std::min(text.find_first_of(kScalarEnd), text.size());
}

// The text of the value that opens `text`, taken off it unread, for the parser to read alone.
std::string_view TakeValue(std::string_view& text) {
  SkipSpace(text);
  const std::size_t length = ValueLength(text);
  const std::string_view value = text.substr(0, length);
  text.remove_prefix(length);
  return value;
}

Library ToLibrary(const Json& json);

// The library finds a member by looking at every one before it, which would make writing a large
// object take the square of its size. Of members with the same name the first place and the last
// value count, as they would there.
Library ObjectOf(const Json::Members& members) {
  Library object = Library::object();
  auto& slots = static_cast<Library::object_t::Container&>(object.get_ref<Library::object_t&>());
  slots.reserve(members.size());
  std::unordered_map<std::string_view, std::size_t> places;
  places.reserve(members.size());
  for (const auto& [name, member] : members) {
    const auto [place, isNew] = places.try_emplace(name, slots.size());
    if (isNew) {
      slots.emplace_back(name, ToLibrary(member));
    } else {
      slots[place->second].second = ToLibrary(member);
    }
  }
  return object;
}

Library ToLibrary(const Json& json) {
  if (const auto flag = json.AsBool()) return *flag;
  if (const auto integer = json.AsInteger()) return *integer;
  if (const auto number = json.AsNumber()) return *number;
  if (const auto* text = json.AsString()) return *text;
  if (json.IsNull()) return nullptr;
  if (json.IsObject()) return ObjectOf(json.GetMembers());

  Library array = Library::array();
  for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
  return array;
}

double WidenByDigits(float number) {
  const std::string digits = fmt::format("{}", number);
  double wide = number;
  std::from_chars(digits.data(), digits.data() + digits.size(), wide);
  return wide;
}

template <class T, class Variant>
std::optional<T> Holding(const Variant& value) {
  const T* held = std::get_if<T>(&value);
  return held ? std::optional(*held) : std::nullopt;
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
  static const T kEmpty;
  const T* held = std::get_if<T>(&value);
  return held ? *held : kEmpty;
}

}  // namespace

Json::Json() = default;
Json::Json(bool flag) : value(flag) {}
Json::Json(int number) : value(std::int64_t{number}) {}
Json::Json(std::int64_t number) : value(number) {}
Json::Json(float number) : value(WidenByDigits(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Members members) : value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Written out: clang 16 crashes when it defaults this over a variant that holds Json itself.
bool Json::operator==(const Json& other) const { return value == other.value; }

Json Json::Parse(std::string_view text) { return ParseWithin(text, kMaxDepth); }

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// The whole text is parsed first, since nearly every object has no refused member, and is read
// again a member at a time only when it has.
Json::Members Json::ParseMembers(std::string_view text, std::vector<std::string>& refused) {
  try {
    Json whole = Parse(text);
    if (!whole.IsObject()) throw JsonError("not an object");
    return std::get<Members>(std::move(whole.value));
  } catch (const JsonLimitError&) {
  } catch (const BadTextError&) {
  }
  Members members;
  // The whole parse lets one pass at the start too.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ExpectMark(text, '{');
  do {
    SkipSpace(text);
    if (!text.starts_with('"')) throw JsonError("a name expected");
    const std::string_view written = TakeValue(text);
    ExpectMark(text, ':');
    const std::string_view value = TakeValue(text);
    // As it is written, should the name itself be bad text.
    std::string name(written.substr(1, written.size() - 2));
    try {
      name = *Parse(written).AsString();
      // The object takes a level, so that a member that is kept reads again inside it.
      Json read = ParseWithin(value, kMaxDepth - 1);
      members.push_back({std::move(name), std::move(read)});
    } catch (const JsonLimitError&) {
      refused.push_back(std::move(name));
    } catch (const BadTextError&) {
      refused.push_back(std::move(name));
    }
  } while (TakeMark(text, ','));
  ExpectMark(text, '}');
  SkipSpace(text);
  if (!text.empty()) throw JsonError("more after the object");
  return members;
}

std::string Json::Dump(int indent) const {
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value); }

std::optional<bool> Json::AsBool() const { return Holding<bool>(value); }
std::optional<std::int64_t> Json::AsInteger() const { return Holding<std::int64_t>(value); }

std::optional<double> Json::AsNumber() const {
  if (const auto integer = AsInteger()) return static_cast<double>(*integer);
  return Holding<double>(value);
}

const std::string* Json::AsString() const { return std::get_if<std::string>(&value); }
const Json::Array& Json::Items() const { return HeldOrEmpty<Array>(value); }
const Json::Members& Json::GetMembers() const { return HeldOrEmpty<Members>(value); }

const Json* Json::Find(std::string_view name) const {
  const Members& members = GetMembers();
  for (auto member = members.rbegin(); member != members.rend(); ++member) {
    if (member->name == name) return &member->value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

Json& Json::Set(std::string_view name, Json member) {
  if (!IsObject()) value.emplace<Members>();
  if (const Json* existing = Find(name)) {
    const_cast<Json&>(*existing) = std::move(member);
  } else {
    std::get<Members>(value).push_back({std::string(name), std::move(member)});
  }
  return *this;
}

Json& Json::Push(Json item) {
  if (!IsArray()) value.emplace<Array>();
  std::get<Array>(value).push_back(std::move(item));
  return *this;
}

}  // namespace Ostrel
