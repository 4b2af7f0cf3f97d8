/*
 * Runs traps that wait and move in turn. When the barrier's tween ends it calls Off or On, which
 * starts the opposite move, so the cycle keeps itself going. A container waits on animation events
 * instead: an event sets a due time, and OnFrame enters the stage once it has come.
 */
#include "race/traps/timed_traps.h"

#include "engine/tween/tweens.h"

namespace Ostrel {

void Trap_4_Barrier_1::OnFirstFrame() {
  if (!turnOnUpDown) return;
  const auto place = [this](float way) { tfBarrier->SetPosition(Mix(from, to, way)); };
  move = Tweens::Value(*this, 0.0f, 1.0f, duration, place).KeepWhenDone();
  Off(true);
}

void Trap_4_Barrier_1::Off(bool first) {
  MoveTo(*tfOff, timeOff + (first ? startDelay : 0), {*this, &Trap_4_Barrier_1::On});
}

void Trap_4_Barrier_1::On() {
  MoveTo(*tfOn, timeOn, {*this, [this] { Off(false); }});
}

// Both ends are set before the restart, since the tween's callback reads them on every step.
void Trap_4_Barrier_1::MoveTo(const Object& goal, float delay, Action<> then) {
  from = tfBarrier->Position();
  to = goal.Position();
  move.SetDelay(delay).OnComplete(std::move(then)).Restart();
}

void ContainerTrap::OnFirstFrame() {
  animatorEvent->OnEventInt.AddListener({*this, &ContainerTrap::OnEventInt});
  Enter(true);
}

// The wait is counted by hand: a routine for each would allocate in mid-race.
void ContainerTrap::OnEventInt(int id) {
  next = id != 0;
  // The wait is that of the stage to come, and a newer event replaces a pending one.
  due = Time::Now() + StageFor(next).waitBefore;
}

void ContainerTrap::OnFrame() {
  if (!due || Time::Now() + Time::kTolerance < *due) return;
  due.reset();
  Enter(next);
}

void ContainerTrap::Enter(bool on) {
  const Stage stage = StageFor(on);
  animator->SetFlag(stage.flag, on);
  animator->speed = stage.animatorSpeed;
}

void Trap_Idle_DelayTime::OnFirstFrame() {
  Tweens::DelayedCall(*this, delayTime, [this] { animator->Play(animationName); });
}

}  // namespace Ostrel
