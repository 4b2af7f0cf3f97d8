#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace Ostrel {

// Tells whether something Tracked still exists, and is safe to ask long after it is gone.
class Lifetime {
 public:
  constexpr Lifetime() = default;

  bool IsAlive() const { return cell && *cell == generation; }
  // False for one that was never taken from anything.
  bool IsBound() const { return cell != nullptr; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  explicit Lifetime(const std::uint64_t* cell) : cell(cell), generation(*cell) {}

  const std::uint64_t* cell = nullptr;
  std::uint64_t generation = 0;
};

// Base of whatever a Ref can point at or an Action can name as its owner. Main thread only.
// A copy is a new thing, which the references to the original know nothing of.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  // Each keeps its own cell, so there is nothing to assign, from itself or from another.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked();

  Lifetime GetLifetime() const { return Lifetime(cell); }

 protected:
  // Empties every reference taken so far, ahead of the destructor.
  void Expire() { ++*cell; }

 private:
  std::uint64_t* cell;
};

class EmptyRefError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

// A pointer that reads as empty once its target is destroyed. Following an empty one throws
// EmptyRefError. T may be incomplete wherever a Ref is only stored, copied or tested.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U& target) : target(&target), lifetime(target.GetLifetime()) {}

  template <std::derived_from<T> U>
  Ref(U* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null when empty. The pointer is good until the end of the frame: use it, don't keep it.
  T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return lifetime.IsAlive(); }

  T* operator->() const {
    if (!lifetime.IsAlive()) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* target = nullptr;
  Lifetime lifetime;
};

template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;

}  // namespace Ostrel
