/*
 * Wraps a shared std::map so that it can be read but not altered through this class. Lookups,
 * iteration and copying go straight to the map, while the mutators end in Refuse.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <stdexcept>

namespace Ostrel::Framework {

// A live view of a dictionary. Every attempt to change it throws std::logic_error.
template <class TKey, class TValue>
class ReadOnlyDictionary {
 public:
  using Dictionary = std::map<TKey, TValue>;
  using Pair = std::pair<TKey, TValue>;

  // A null pointer is replaced by an empty map, so the other methods dereference without a test.
  explicit ReadOnlyDictionary(std::shared_ptr<const Dictionary> wrapped)
      : dictionary(wrapped ? std::move(wrapped) : std::make_shared<const Dictionary>()) {}

  static constexpr bool IsReadOnly() { return true; }
  int Count() const { return static_cast<int>(dictionary->size()); }
  auto begin() const { return dictionary->begin(); }
  auto end() const { return dictionary->end(); }
  // Keys and Values are views that own nothing, so the map must outlive them.
  auto Keys() const { return std::views::keys(*dictionary); }
  auto Values() const { return std::views::values(*dictionary); }

  bool ContainsKey(const TKey& key) const { return dictionary->contains(key); }
  // A missing key yields an empty optional, which equals no value, so one comparison tests both
  // key and value.
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
  // Throws for a missing key.
  const TValue& operator[](const TKey& key) const { return dictionary->at(key); }

  // Returns a copy, which later changes to the map do not touch, unlike the reference from
  // operator[].
  std::optional<TValue> TryGetValue(const TKey& key) const {
    const auto entry = dictionary->find(key);
    return entry == end() ? std::nullopt : std::optional(entry->second);
  }

  void CopyTo(std::span<Pair> array, std::size_t index) const {
    // Subtracting after the first test avoids a sum that could overflow. With 5 places and index
    // 3, 2 are left, so a map of 3 entries throws before anything is written.
    if (index > array.size() || array.size() - index < dictionary->size()) {
      throw std::out_of_range("ReadOnlyDictionary::CopyTo");
    }
    std::ranges::copy(*dictionary, array.begin() + index);
  }

  void Add(const TKey&, const TValue&) { Refuse(); }
  void Add(const Pair&) { Refuse(); }
  void Set(const TKey&, const TValue&) { Refuse(); }
  void Remove(const TKey&) { Refuse(); }
  void Remove(const Pair&) { Refuse(); }
  void Clear() { Refuse(); }

 private:
  [[noreturn]] static void Refuse() { throw std::logic_error("This dictionary is read-only"); }

  // Const only through this pointer: another owner may still change the map, and the view shows
  // it.
  std::shared_ptr<const Dictionary> dictionary;
};

}  // namespace Ostrel::Framework
