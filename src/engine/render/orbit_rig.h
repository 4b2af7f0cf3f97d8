#pragma once

#include <array>

#include "engine/render/camera.h"

namespace Ostrel {

// Shakes a camera smoothly. At a gain of 1 it moves about 0.1 units and 1 degree.
struct CameraNoise {
  float amplitudeGain = 0;
  float frequencyGain = 1;
};

// Each is the time in seconds in which the rig makes up 99 % of a lag; 0 follows rigidly.
struct OrbitDamping {
  float pitch = 0;
  float yaw = 0;
  float roll = 0;
  // Along the target's right, up and forward axes.
  Vec3 position{0};
};

// A circle round the follow target, in the target's own axes, with how the camera behaves on it.
struct Orbit {
  float height = 0;
  float radius = 1;
  // The point looked at, from the look-at target in its own axes.
  Vec3 aimOffset{0};
  OrbitDamping damping;
  CameraNoise noise;
};

// While active, holds a camera behind a target and turns with it, also upside down. It runs after
// every OnLateFrame, and snaps into place when it is activated or gets a new target.
class OrbitRig : public Component {
 public:
  enum Level { kTop, kMiddle, kBottom };

  // The camera must not hang below the targets.
  Ref<Camera> camera;
  // With nothing to follow the camera stays where it is; with nothing to look at it does not turn.
  Ref<Object> follow;
  Ref<Object> lookAt;
  float fieldOfView = 60;
  std::array<Orbit, 3> orbits{{{9, 6}, {5, 10}, {1, 8}}};
  // From 0 on the bottom orbit to 1 on the top one.
  float elevation = 0.5f;
  // Degrees round the target; 0 is straight behind.
  float heading = 0;
  // Scales every orbit.
  float scale = 1;

  // Drops the lag at the next update, as after a teleport.
  void Snap() { followed = nullptr; }
  void Update(float seconds);

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  Orbit CurrentOrbit() const;
  void Track(const OrbitDamping& damping, float seconds);

  Ref<Object> followed;
  // The follow target as the damping sees it.
  Vec3 anchor;
  Quat frame = kNoRotation;
  // The camera before it is shaken.
  Vec3 position;
  Quat rotation = kNoRotation;
  double noiseTime = 0;
};

}  // namespace Ostrel
