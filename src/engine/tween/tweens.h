#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Ostrel::Tweens {

// From what `get()` gives when the delay is over, to `to`. T is anything that Mix takes.
// Neither function is called once `owner` is gone, so both may capture it.
template <class T, class Get, class Set>
Tween Property(const Tracked& owner, Get get, Set set, T to, float seconds) {
  struct Target final : TweenTarget {
    Target(Get get, Set set, T to) : get(std::move(get)), set(std::move(set)), to(to) {}
    void Begin() override { from = get(); }
    void Apply(float progress) override { set(progress == 1 ? to : Mix(from, to, progress)); }
    void Rewind() override { set(from); }

    Get get;
    Set set;
    T from{}, to;
  };
  return Tween(owner, seconds, std::make_unique<Target>(std::move(get), std::move(set), to));
}

// Hands `set` each value on the way.
template <class T, class Set>
Tween Value(const Tracked& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
  if constexpr (std::is_same_v<T, int>) {
    const auto blend = [from, to, set = std::move(set)](float progress) {
      set(ToInt(std::round(Mix<double>(from, to, progress))));
    };
    return Value(owner, 0.0f, 1.0f, seconds, blend);
  } else {
    const auto get = [from] { return from; };
    return Property(owner, get, std::move(set), to, seconds);
  }
}

// These belong to the object they move.
Tween Move(Object& object, const Vec3& to, float seconds);
Tween MoveLocal(Object& object, const Vec3& to, float seconds);
Tween Scale(Object& object, const Vec3& to, float seconds);
Tween Scale(Object& object, float to, float seconds);
// By the short way.
Tween Rotate(Object& object, const Quat& to, float seconds);
Tween RotateLocal(Object& object, const Quat& to, float seconds);
// About an axis of the object's own, by as many turns as it takes.
Tween Spin(Object& object, const Vec3& localAxis, float degrees, float seconds);

// Calls a method of `owner`, a lambda or an action after the time, unless the owner is gone by
// then. On real time, unless SetTimeline says otherwise.
template <class Owner, class Call>
Tween DelayedCall(Owner& owner, float seconds, Call call) {
  return Tween(owner, seconds).OnRealTime().OnComplete({owner, std::move(call)});
}

// Neither completes anything.
void KillAllOf(const Tracked& owner);
void KillAll();

int AliveCount();

}  // namespace Ostrel::Tweens
