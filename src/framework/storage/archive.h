#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace Ostrel::Framework {

// Carries a record to or from JSON, so that one list of members serves both ways:
//
//   void Wallet::Serialize(Archive& archive) { archive.Member("coin", coin); }
//
// Reading is lenient: a member that is missing or of the wrong type keeps the value it has.
// An enumeration is stored as its number, and needs a `MembersOf(value).Contains(number)`.
class Archive {
 public:
  template <class Record>
  static Json Write(Record& record) {
    Archive archive(nullptr);
    record.Serialize(archive);
    return std::move(archive.written);
  }

  template <class Record>
  static void Read(const Json& json, Record& record) {
    Archive archive(&json);
    record.Serialize(archive);
  }

  template <class T>
  void Member(std::string_view name, T& value) {
    if (source) {
      FromJson((*source)[name], value);
    } else {
      written.Set(name, ToJson(value));
    }
  }

 private:
  explicit Archive(const Json* source) : source(source) {}

  static void FromJson(const Json& json, bool& value);
  static void FromJson(const Json& json, int& value);
  static void FromJson(const Json& json, int64_t& value);
  static void FromJson(const Json& json, float& value);
  static void FromJson(const Json& json, std::string& value);
  static void FromJson(const Json& json, Color& value);

  // A bad item takes its default, since the items after it are known by their position.
  template <class T>
  static void FromJson(const Json& json, std::vector<T>& items) {
    if (!json.IsArray()) return;
    items.clear();
    items.reserve(json.Items().size());
    for (const Json& item : json.Items()) FromJson(item, items.emplace_back());
  }

  template <class T>
  static void FromJson(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      FromJson(json, number);
      if (MembersOf(value).Contains(number)) value = static_cast<T>(number);
    } else {
      Read(json, value);
    }
  }

  static Json ToJson(Color& value) { return Json::Array{value.r, value.g, value.b, value.a}; }

  template <class T>
  static Json ToJson(std::vector<T>& items) {
    Json::Array array;
    for (T& item : items) array.push_back(ToJson(item));
    return array;
  }

  template <class T>
  static Json ToJson(T& value) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else if constexpr (std::is_constructible_v<Json, T>) {
      return value;
    } else {
      return Write(value);
    }
  }

  const Json* source;  // Null while writing.
  Json written;
};

}  // namespace Ostrel::Framework
