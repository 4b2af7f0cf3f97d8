/*
 * Builds tweens that change an Object's position, scale or rotation, and kills or counts tweens
 * through the TweenRunner's list. Vectors go through Property, while rotations get a target of
 * their own that works from the starting rotation. Both hold the object by reference and make it
 * the tween's owner, so the tween stops playing once the object is gone.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_state.h"

namespace Ostrel::Tweens {
namespace {

template <class Get>
Tween VectorOf(Object& object, Get get, void (Object::*set)(const Vec3&), const Vec3& to,
               float seconds) {
  const auto read = [&object, get] { return (object.*get)(); };
  const auto write = [&object, set](const Vec3& value) { (object.*set)(value); };
  return Property(object, read, write, to, seconds);
}

// Hands `turn` the rotation that `get` gave at the start, and the progress.
template <class Get, class Turn>
Tween RotationOf(Object& object, Get get, Turn turn, float seconds) {
  struct Target final : TweenTarget {
    Target(Object& object, Get get, Turn turn) : object(object), get(get), turn(std::move(turn)) {}
    // Runs once, so a restart turns from this same rotation and not from where the object is by
    // then.
    void Begin() override { from = (object.*get)(); }
    void Apply(float progress) override { turn(from, progress); }
    void Rewind() override { Apply(0); }

    Object& object;
    Get get;
    Turn turn;
    Quat from = kNoRotation;
  };
  return Tween(object, seconds, std::make_unique<Target>(object, get, std::move(turn)));
}

// glm::slerp takes the shorter arc, so about one axis a turn from 0 to 270 degrees goes back by
// 90. Normalizing keeps rounding from spoiling the unit length.
Quat Between(const Quat& from, const Quat& to, float progress) {
  return glm::normalize(glm::slerp(from, to, progress));
}

}  // namespace

Tween Move(Object& object, const Vec3& to, float seconds) {
  return VectorOf(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween MoveLocal(Object& object, const Vec3& to, float seconds) {
  return VectorOf(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Scale(Object& object, const Vec3& to, float seconds) {
  return VectorOf(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Rotate(Object& object, const Quat& to, float seconds) {
  const auto turn = [&object, to](const Quat& from, float progress) {
    object.SetRotation(Between(from, to, progress));
  };
  return RotationOf(object, &Object::Rotation, turn, seconds);
}

Tween RotateLocal(Object& object, const Quat& to, float seconds) {
  const auto turn = [&object, to](const Quat& from, float progress) {
    object.SetLocalRotation(Between(from, to, progress));
  };
  return RotationOf(object, &Object::LocalRotation, turn, seconds);
}

// The angle itself grows with progress, so whole turns are kept: 720 degrees at progress 0.25 is
// 180. Multiplying on the right makes the axis the object's own.
Tween Spin(Object& object, const Vec3& localAxis, float degrees, float seconds) {
  const auto turn = [&object, localAxis, degrees](const Quat& from, float progress) {
    object.SetLocalRotation(from * AngleAxis(degrees * progress, localAxis));
  };
  return RotationOf(object, &Object::LocalRotation, turn, seconds);
}

// Only sets flags, so the list keeps its shape for a runner that may be walking it. Steps held by
// a sequence are not in the list and stop with the sequence.
void KillAllOf(const Tracked& owner) {
  for (const auto& tween : World::Use<TweenRunner>().tweens) {
    if (tween && tween->owner == owner.GetLifetime()) tween->killed = true;
  }
}

void KillAll() {
  for (const auto& tween : World::Use<TweenRunner>().tweens) {
    if (tween) tween->killed = true;
  }
}

// Counts a sequence as one, and includes paused tweens.
int AliveCount() {
  return static_cast<int>(
      std::ranges::count_if(World::Use<TweenRunner>().tweens,
                            [](const auto& tween) { return tween && tween->IsAlive(); }));
}

}  // namespace Ostrel::Tweens
