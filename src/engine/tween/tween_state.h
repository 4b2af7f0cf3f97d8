#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace Ostrel {

struct TweenState : Tracked {
  bool IsAlive() const { return !killed && owner.IsAlive(); }
  // With all its loops, without the delay.
  double Length() const;

  void Advance(float seconds);
  // Shows the moment `time`, and completes on reaching the end.
  void Seek(double time);
  // Shows the start without calling anyone.
  void Rewind();

  Lifetime owner;
  std::unique_ptr<TweenTarget> target;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  std::optional<Curve> curve;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Timeline timeline = Timeline::Game;
  bool keepWhenDone = false;
  Action<> onStart, onUpdate, onComplete;

  // Since the start of the delay.
  double elapsed = 0;
  double cycle = 0;
  // Counts restarts, so that a seek notices one made by a callback.
  unsigned run = 0;
  bool begun = false;
  bool playing = true;
  bool backwards = false;
  bool completed = false;
  bool killed = false;

 private:
  void Show(double cycleIndex, float fraction);
};

// Steps all tweens that are not part of a sequence. A dead tween is freed only at the end of the
// frame, because it may be the one whose callback is running.
class TweenRunner : public System {
 public:
  void Run(Phase phase) override;

  // Holds a null where a sequence has taken a tween over.
  std::vector<std::unique_ptr<TweenState>> tweens;
};

}  // namespace Ostrel
