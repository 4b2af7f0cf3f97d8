#pragma once

#include <memory>

#include "engine/core/action.h"
#include "engine/core/curve.h"
#include "engine/scene/time.h"
#include "engine/tween/ease.h"

namespace Ostrel {

struct TweenState;

enum class LoopType { Restart, Yoyo };

// What a tween changes.
class TweenTarget {
 public:
  virtual ~TweenTarget() = default;

  // Once, when the delay is over: the moment to read the starting value.
  virtual void Begin() {}
  // From 0 to 1, and beyond under an ease that overshoots.
  virtual void Apply(float progress) = 0;
  // Before playing from the start again.
  virtual void Rewind() {}
};

// Names a tween; see tweens.h for making one. A tween plays by itself, on game time with an
// ease-out quadratic, until it completes, is killed or its owner is destroyed. After that, and on
// an empty handle, every call here does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  // Without a target it only lets the time pass.
  Tween(const Tracked& owner, float seconds, std::unique_ptr<TweenTarget> target = nullptr);

  Tween SetEase(Ease ease) const;
  // The curve's time runs from 0 to 1.
  Tween SetEase(Curve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetTimeline(Timeline timeline) const;
  Tween OnRealTime() const { return SetTimeline(Timeline::Real); }
  // Lets it stay after completing, to be restarted or played backwards.
  Tween KeepWhenDone() const;
  Tween OnStart(Action<> action) const;
  Tween OnUpdate(Action<> action) const;
  Tween OnComplete(Action<> action) const;

  bool IsAlive() const;
  bool IsPlaying() const;
  float Delay() const;

  Tween Pause() const;
  void Play() const;
  // Back to the starting value at once, then through the delay and on.
  void Restart() const;
  // From where it is to its start, where it pauses.
  void PlayBackwards() const;
  // Jumps to the end and completes. An endless tween has no end and is left alone.
  void Complete() const;
  // Stops where it is, without completing.
  void Kill() const;

 protected:
  TweenState* State() const;

 private:
  friend class Sequence;

  Ref<TweenState> state;
};

// Tweens and calls laid out on one line of time. Fill it in the frame it is made, before setting
// it up as a tween. A tween that joins it keeps its delay, ease, loops and callbacks, and follows
// the sequence's timeline.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tracked& owner);

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action<> action) const;
};

}  // namespace Ostrel
