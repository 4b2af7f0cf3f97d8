#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/action.h"

namespace Ostrel {

// Carries work from any thread to the start of the next frame. Make the action on the main thread,
// where its owner lives; another thread may then copy and post it.
class MainThreadQueue {
 public:
  void Post(Action<> action) {
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
  }

  std::vector<Action<>> TakeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(actions, {});
  }

 private:
  std::mutex mutex;
  std::vector<Action<>> actions;
};

}  // namespace Ostrel
