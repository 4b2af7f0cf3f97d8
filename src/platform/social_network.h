#pragma once

#include "engine/core/action.h"

namespace Ostrel {

class SocialNetwork : public Tracked {
 public:
  virtual ~SocialNetwork() = default;

  // `onFinished` comes whether it worked or not. `onGameShown` is told false while a dialog of the
  // network hides the game, and true afterwards.
  virtual void Initialize(Action<> onFinished, Action<bool> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ReportActivation() = 0;
};

}  // namespace Ostrel
