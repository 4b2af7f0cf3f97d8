#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "framework/effects/animator_event.h"
#include "race/traps/trap_base.h"

// Traps that rest and move in turn. Times are in seconds.
namespace Ostrel {

// Moves a barrier to `tfOff` after `timeOff`, then to `tfOn` after `timeOn`, for ever.
class Trap_4_Barrier_1 : public TrapBase {
 public:
  Ref<Object> tfBarrier;
  Ref<Object> tfOff;
  Ref<Object> tfOn;
  bool turnOnUpDown = true;
  float timeOff = 2;
  float timeOn = 2;
  float duration = 0.4f;
  float startDelay = 0;

  void OnFirstFrame() override;

 private:
  void Off(bool first);
  void On();
  void MoveTo(const Object& goal, float delay, Action<> then);

  // One tween serves every move, so that a running race allocates nothing.
  Tween move;
  Vec3 from;
  Vec3 to;
};

// Flips a flag of its animator some time after each animation event: off after event 0, and on
// after any other. It starts on.
class ContainerTrap : public TrapBase {
 public:
  Ref<Animator> animator;
  Ref<Framework::AnimatorEvent> animatorEvent;

  void OnFirstFrame() override;
  void OnFrame() override;

 protected:
  struct Stage {
    const std::string& flag;
    float waitBefore;
    float animatorSpeed;
  };

  virtual Stage StageFor(bool on) const = 0;

 private:
  void OnEventInt(int id);
  void Enter(bool on);

  std::optional<double> due;
  bool next = false;
};

// One container that is lifted and dropped.
class Trap_6_Container_1 : public ContainerTrap {
 public:
  float fallSpeed = 1;
  float idleSpeed = 1;
  float timeIdle = 0;
  float timeFall = 0;
  std::string IsIdle = "IsIdle";

 private:
  Stage StageFor(bool on) const override {
    return on ? Stage{IsIdle, timeIdle, idleSpeed} : Stage{IsIdle, timeFall, fallSpeed};
  }
};

// Two containers that drop in turn.
class Trap_7_Container_2 : public ContainerTrap {
 public:
  float container_1Speed = 1;
  float container_2Speed = 1;
  float timeFall_1 = 0;
  float timeFall_2 = 0;
  std::string IsContainer_1 = "IsContainer_1";

 private:
  // Each stage runs at the speed of the other container, the one that it lifts.
  Stage StageFor(bool on) const override {
    return on ? Stage{IsContainer_1, timeFall_1, container_2Speed}
              : Stage{IsContainer_1, timeFall_2, container_1Speed};
  }
};

// Starts an animation after a delay of real time.
class Trap_Idle_DelayTime : public TrapBase {
 public:
  Ref<Animator> animator;
  std::string animationName;
  float delayTime = 0;

  void OnFirstFrame() override;
};

}  // namespace Ostrel
