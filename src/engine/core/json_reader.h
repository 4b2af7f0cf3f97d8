#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Ostrel {

// Reads a file that must be right. Whatever is missing, of the wrong type or out of range throws a
// JsonError such as "map_3.json: stretches[2].length: expected a number from 1 to 2000".
//
//   const float length = stretch["length"].Number(1, 2000);
//   const float turn = stretch["turn"].Or(0).Number(-360, 360);
class JsonReader {
 public:
  JsonReader(Json document, std::string fileName);
  static JsonReader Parse(std::string_view text, std::string fileName);

  // A missing member fails only once it is read.
  JsonReader operator[](std::string_view name) const;
  bool Exists() const { return value != nullptr; }
  bool Has(std::string_view name) const { return value && value->Find(name); }
  // This value, or `fallback` where it is missing.
  JsonReader Or(Json fallback) const;

  bool Bool() const;
  int Integer(int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;
  float Number(float min = -kLargest, float max = kLargest) const;
  std::string String() const;
  Vec2 Vector2(float min = -kLargest, float max = kLargest) const;
  Vec3 Vector3(float min = -kLargest, float max = kLargest) const;
  // "#RRGGBB" or "#RRGGBBAA".
  Color HexColor() const;
  // The position of the text among `names`.
  int OneOf(std::span<const std::string_view> names) const;

  std::vector<JsonReader> Items(std::size_t min = 0, std::size_t max = 100'000) const;
  // No items where the list is missing.
  std::vector<JsonReader> ItemsIfAny(std::size_t max = 100'000) const;
  std::vector<std::string> MemberNames() const;
  // Refuses a member with any other name, which is most often a typing slip.
  void AllowOnly(std::span<const std::string_view> names) const;
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  const Json& Value() const;
  // The file and the place in it.
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  static constexpr float kLargest = 1e9f;

  JsonReader At(const Json* child, std::string childPath) const;

  // Shares the ownership of the whole document.
  std::shared_ptr<const Json> value;
  std::string fileName;
  std::string path;
};

}  // namespace Ostrel
