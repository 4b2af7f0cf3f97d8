#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Ostrel {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Valid JSON that holds more than a Json does: a number beyond a double, or nesting too deep.
class JsonLimitError : public JsonError {
 public:
  using JsonError::JsonError;
};

// A JSON value whose objects keep their members in order. Reading is lenient: asking for the wrong
// type gives nothing. For files that must be right, see JsonReader.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Members = std::vector<Member>;

  Json();
  Json(bool flag);
  Json(int number);
  Json(std::int64_t number);
  // Written with the fewest digits that read back as the same float.
  Json(float number);
  Json(double number);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Members members);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Throws JsonError, which tells the line and column. Nesting deeper than 64 is refused.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // The members of an object, where one whose value Parse refuses as beyond its limits, or for
  // text that is not UTF-8, is left out and its name added to `refused`, so that it costs no more
  // than itself. Throws JsonError for a text that is no whole object.
  static Members ParseMembers(std::string_view text, std::vector<std::string>& refused);
  // On one line, or indented by that many spaces. Bytes that are not UTF-8 are replaced.
  std::string Dump(int indent = -1) const;

  bool IsNull() const;
  bool IsArray() const;
  bool IsObject() const;

  std::optional<bool> AsBool() const;
  // Only a number written without a fraction or an exponent, and within range.
  std::optional<std::int64_t> AsInteger() const;
  std::optional<double> AsNumber() const;
  const std::string* AsString() const;

  // Empty for a value of another type.
  const Array& Items() const;
  const Members& GetMembers() const;
  // Null where there is no such member. Of members with the same name the last counts.
  const Json* Find(std::string_view name) const;
  // The null value where there is no such member.
  const Json& operator[](std::string_view name) const;

  // Replaces or appends a member; a value of another type first becomes an empty object. It looks
  // through the members for the name, so a large object is better made whole, from Members.
  Json& Set(std::string_view name, Json member);
  // Appends an item; a value of another type first becomes an empty array.
  Json& Push(Json item);

  bool operator==(const Json&) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

struct Json::Member {
  std::string name;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace Ostrel
