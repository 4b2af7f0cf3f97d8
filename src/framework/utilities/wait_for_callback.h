#pragma once

#include "engine/scene/routine.h"

namespace Ostrel::Framework {

// Lets a routine wait, without a time-out, for an operation that answers through a callback.
//
//   WaitForCallback<bool> pulled([&](Action<bool> done) { sheet.Read(done); });
//   co_await pulled.Answer();
template <class T>
class WaitForCallback : public Tracked {
 public:
  template <std::invocable<Action<T>> Operation>
  explicit WaitForCallback(const Operation& operation) {
    operation(Action<T>(*this, &WaitForCallback::Complete));
  }

  bool KeepWaiting() const { return !done; }
  const T& Result() const { return result; }

  auto Answer() const {
    return WaitUntil([this] { return done; });
  }

 private:
  void Complete(T value) {
    result = std::move(value);
    done = true;
  }

  bool done = false;
  T result{};
};

}  // namespace Ostrel::Framework
