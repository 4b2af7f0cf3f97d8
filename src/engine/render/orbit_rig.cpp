/*
 * Keeps a camera on an orbit round a followed object. Active rigs sit in a list that the OrbitRigs
 * system updates in the CameraRig phase. An update blends the orbit for the current elevation,
 * lets `anchor` and `frame` lag after the target, places and aims the camera from them, and adds
 * the wobble last.
 */
#include "engine/render/orbit_rig.h"

#include "engine/scene/world.h"

namespace Ostrel {
namespace {

// Holds bare pointers, so a rig has to leave the list when it is deactivated. The list must not
// change while Run is looping over it.
class OrbitRigs : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::CameraRig) return;
    for (OrbitRig* rig : active) rig->Update(Time::Delta());
  }

  std::vector<OrbitRig*> active;
};

// The share of a lag that is made up in `seconds`.
float CatchUp(float damping, float seconds) {
  // `damping` is the time in which all but 1% of a lag is made up. With a damping of 1, half a
  // second leaves 10%, and another half leaves 1%, the same as one full second, so the frame rate
  // doesn't matter.
  return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1;
}

Vec3 CatchUp(const Vec3& damping, float seconds) {
  return {CatchUp(damping.x, seconds), CatchUp(damping.y, seconds), CatchUp(damping.z, seconds)};
}

// Waves that share no beat, so the wobble never seems to repeat. Roughly from -1 to 1.
Vec3 Wobble(double time, double phase) {
  const auto wave = [&](double rate) {
    return static_cast<float>(0.6 * std::sin(time * rate + phase) +
                              0.4 * std::sin(time * rate * 2.31 + phase * 3));
  };
  return {wave(37), wave(43), wave(29)};
}

Orbit Blend(const Orbit& a, const Orbit& b, float t) {
  return {Mix(a.height, b.height, t),
          Mix(a.radius, b.radius, t),
          Mix(a.aimOffset, b.aimOffset, t),
          {Mix(a.damping.pitch, b.damping.pitch, t), Mix(a.damping.yaw, b.damping.yaw, t),
           Mix(a.damping.roll, b.damping.roll, t), Mix(a.damping.position, b.damping.position, t)},
          {Mix(a.noise.amplitudeGain, b.noise.amplitudeGain, t),
           Mix(a.noise.frequencyGain, b.noise.frequencyGain, t)}};
}

}  // namespace

void OrbitRig::OnActivated() {
  World::Use<OrbitRigs>().active.push_back(this);
  Snap();
  if (!camera) return;
  // Starts from the camera's own pose, which Update keeps as long as there is nothing to follow or
  // look at.
  position = camera->GetObject().Position();
  rotation = camera->GetObject().Rotation();
}

void OrbitRig::OnDeactivated() { std::erase(World::Use<OrbitRigs>().active, this); }

Orbit OrbitRig::CurrentOrbit() const {
  // An elevation of 0.5 is the middle orbit; 0.75 gives 0.5, halfway to the top, and 0.1 gives
  // -0.8, most of the way to the bottom.
  const float side = Clamp01(elevation) * 2 - 1;
  return Blend(orbits[kMiddle], orbits[side > 0 ? kTop : kBottom], std::abs(side));
}

void OrbitRig::Track(const OrbitDamping& damping, float seconds) {
  // A new target is taken over at once, without lag. This relies on Update setting `followed` only
  // after this call.
  if (followed != follow) {
    anchor = follow->Position();
    frame = follow->Rotation();
    return;
  }
  // The lag is taken in the rig's own axes, where it is small and has no pole to trip over.
  const Vec3 lag = EulerAngles(glm::inverse(frame) * follow->Rotation());
  // Folds angles to the short way round, so that 350 counts as -10.
  const Vec3 turn{DeltaAngle(0, lag.x), DeltaAngle(0, lag.y), DeltaAngle(0, lag.z)};
  // Normalised each time, or rounding errors would pile up over many frames.
  frame = glm::normalize(
      frame * Euler(turn * CatchUp({damping.pitch, damping.yaw, damping.roll}, seconds)));
  // The distance is measured in the axes of the frame just turned, so the turn has to come first.
  const Vec3 way = glm::inverse(frame) * (follow->Position() - anchor);
  anchor += frame * (way * CatchUp(damping.position, seconds));
}

void OrbitRig::Update(float seconds) {
  if (!camera) return;
  const Orbit orbit = CurrentOrbit();
  if (follow) {
    Track(orbit.damping, seconds);
    // With no heading and a scale of 1, a height of 2 and a radius of 5 put the camera 2 above the
    // anchor and 5 behind it.
    position =
        anchor + frame * (AngleAxis(heading, kUp) * Vec3(0, orbit.height, -orbit.radius) * scale);
  }
  // Set even when null, so a target that is dropped and taken up again counts as new.
  followed = follow;
  if (lookAt) {
    const Vec3 aim = lookAt->Position() + (follow ? frame : lookAt->Rotation()) * orbit.aimOffset;
    rotation = LookRotation(aim - position, frame * kUp);
  }
  // Adding up scaled steps means a change of frequency alters the speed of the wobble without
  // making it jump.
  noiseTime += seconds * orbit.noise.frequencyGain;
  const float gain = orbit.noise.amplitudeGain;
  // The wobble goes only into the camera's pose. `position` and `rotation` stay free of it, so it
  // can't build up from frame to frame.
  camera->GetObject().SetPose(position + rotation * Wobble(noiseTime, 1) * (0.1f * gain),
                              rotation * Euler(Wobble(noiseTime, 2) * gain));
  camera->fieldOfView = fieldOfView;
}

}  // namespace Ostrel
