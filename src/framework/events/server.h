#pragma once

#include <concepts>
#include <optional>

#include "engine/core/action.h"

namespace Ostrel::Framework {

class IBaseEvent {};

// An event is an empty class of its own derived from this, with the arguments it carries.
template <class... Args>
class BaseEvent : public IBaseEvent, public Signal<Args...> {};

// The one object of each event class, kept for the whole process.
class Server {
 public:
  template <std::derived_from<IBaseEvent> T>
  static T& Get() {
    return eventHubs<T> ? *eventHubs<T> : eventHubs<T>.emplace();
  }

  // Whether anyone has asked for the event yet.
  template <std::derived_from<IBaseEvent> T>
  static bool HadListener() {
    return eventHubs<T>.has_value();
  }

 private:
  template <class T>
  static inline std::optional<T> eventHubs;
};

// The topmost screen may have changed.
class OnCheckShowButtonNoAds : public BaseEvent<> {};
class OnOpacityMaskChanged : public BaseEvent<bool> {};
class OnVideoLoaded : public BaseEvent<bool> {};

}  // namespace Ostrel::Framework
