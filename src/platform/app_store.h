#pragma once

#include <string>

#include "engine/core/action.h"

namespace Ostrel {

struct UpdateAnswer {
  bool succeeded = false;
  bool updateAvailable = false;
};

struct ReviewAnswer {
  // The name of the store's error code; empty when all went well.
  std::string error;
  // What a request gives and a launch needs.
  std::string ticket;
};

// The store that the game came from. It answers on the main thread, in a later frame.
class AppStore {
 public:
  virtual ~AppStore() = default;

  virtual void CheckForUpdate(Action<const UpdateAnswer&> onAnswer) = 0;

  virtual void RequestReview(Action<const ReviewAnswer&> onAnswer) = 0;
  // The store decides whether the player sees a dialog, and never tells what they answered.
  virtual void LaunchReview(const std::string& ticket, Action<const ReviewAnswer&> onEnded) = 0;
};

}  // namespace Ostrel
