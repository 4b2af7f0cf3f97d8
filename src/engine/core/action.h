#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace Ostrel {

// A callback that names its owner. Calling one that is empty, or whose owner is gone, does nothing.
//
//   Action<int> a{*this, &Counter::Show};
//   Action<> b{*this, [this] { Show(0); }};
//   Action<> c = [] { Log::Info("captures nothing, so it needs no owner"); };
//
// Two actions are equal when they bind the same method to the same object, or one is a copy of the
// other. Methods, and lambdas with a few plain captures, are stored without allocating.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <std::derived_from<Tracked> T, class Signature, class Class>
  Action(T& owner, Signature Class::*method) : owner(owner.GetLifetime()) {
    Store(Method<Signature, Class>{&owner, method});
  }

  template <std::invocable<Args...> Function>
  Action(const Tracked& owner, Function function) : owner(owner.GetLifetime()) {
    Store(std::move(function));
  }

  template <std::convertible_to<void (*)(Args...)> Function>
  Action(Function function) {
    Store(static_cast<void (*)(Args...)>(function));
  }

  // For a function whose captures are held by value or are sure to outlive the action.
  template <std::invocable<Args...> Function>
  static Action Unowned(Function function) {
    Action action;
    action.Store(std::move(function));
    return action;
  }

  explicit operator bool() const { return call && (!owner.IsBound() || owner.IsAlive()); }
  bool operator==(const Action&) const = default;

  void operator()(Args... args) const {
    if (!*this) return;
    // The function may overwrite or destroy the action it was called through.
    const Action running = *this;
    running.call(running, std::forward<Args>(args)...);
  }

 private:
  template <class Signature, class Class>
  struct Method {
    Class* target;
    Signature Class::*method;
    void operator()(Args... args) const { (target->*method)(std::forward<Args>(args)...); }
  };

  template <class Function>
  void Store(Function function) {
    if constexpr (std::is_trivially_copyable_v<Function> && sizeof(Function) <= sizeof(small) &&
                  alignof(Function) <= alignof(void*)) {
      std::construct_at(reinterpret_cast<Function*>(small.data()), function);
      call = [](const Action& self, Args... args) {
        const auto* stored = std::launder(reinterpret_cast<const Function*>(self.small.data()));
        (*stored)(std::forward<Args>(args)...);
      };
    } else {
      large = std::make_shared<const Function>(std::move(function));
      call = [](const Action& self, Args... args) {
        (*static_cast<const Function*>(self.large.get()))(std::forward<Args>(args)...);
      };
    }
  }

  void (*call)(const Action&, Args...) = nullptr;
  Lifetime owner;
  alignas(void*) std::array<std::byte, 4 * sizeof(void*)> small{};
  std::shared_ptr<const void> large;
};

// An ordered list of listeners. A listener ends with its owner, removed or not.
template <class... Args>
class Signal {
 public:
  using Listener = Action<Args...>;

  // A listener added twice is called twice.
  void AddListener(Listener listener) {
    List next = Living();
    next.push_back(std::move(listener));
    listeners = std::make_shared<const List>(std::move(next));
  }

  // Removes the last-added equal listener, if there is one.
  void RemoveListener(const Listener& listener) {
    List next = Living();
    const auto last = std::find(next.rbegin(), next.rend(), listener);
    if (last == next.rend()) return;
    next.erase(std::next(last).base());
    listeners = std::make_shared<const List>(std::move(next));
  }

  void RemoveAllListeners() { listeners.reset(); }

  bool HasListener(const Listener& listener) const {
    return listeners &&
           std::find(listeners->begin(), listeners->end(), listener) != listeners->end();
  }

  // Calls the listeners there are now, in the order of adding, whatever they do to the list.
  void Dispatch(Args... args) const {
    if (const auto current = listeners) {
      for (const Listener& listener : *current) listener(args...);
    }
  }

 private:
  using List = std::vector<Listener>;

  List Living() const {
    List living = listeners ? *listeners : List();
    std::erase_if(living, [](const Listener& listener) { return !listener; });
    return living;
  }

  std::shared_ptr<const List> listeners;
};

}  // namespace Ostrel
