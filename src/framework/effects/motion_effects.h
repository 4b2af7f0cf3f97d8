#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Ostrel::Framework {

// Turns by `speed` degrees a frame, however long the frame is.
class RotateEffect : public Component {
 public:
  enum class RotateType { X, Y, Z };

  float speed = 1;
  RotateType rotateType = RotateType::Z;

 private:
  void OnFrame() override;
};

// A spinner: clockwise, by `speed` degrees a frame.
class Loading : public Component {
 public:
  float speed = 10;

 private:
  void OnFrame() override { GetObject().Rotate(kForward, -speed); }
};

// Drives the chosen Euler angles at their speeds in degrees a second, and leaves the others.
class RotateConfigFx : public Component {
 public:
  float speedX = 50, speedY = 50, speedZ = 50;
  bool rotateX = false, rotateY = false, rotateZ = false;
  float x = 0, y = 0, z = 0;
  bool unTimeScale = false;

 private:
  void OnFrame() override;
};

// The same for Z alone, always on real time.
class RotateFx : public Component {
 public:
  float speed = 50;
  float z = 0;

 private:
  void OnFrame() override;
};

// Scales from one value to the other on each activation, on real time; with `loop`, to and fro.
class ScaleFx : public Component {
 public:
  bool loop = false;
  float duration = 1;
  float startScaleValue = 1;
  float endScaleValue = 1;

 private:
  void OnActivated() override { Restart(); }
  void OnFirstFrame() override { Restart(); }
  void Restart();
  void OmScale();
  void ScaleBack();

  Tween tween;
};

// Scrolls the texture of the mesh on its object by `offset` times `speed` a second.
class OffsetEffect : public Component {
 public:
  float speed = 1;
  Vec2 offset{0};
  Vec2 currentOffset{0};

 private:
  void OnCreate() override { mesh = GetObject().Require<MeshRenderer>(); }
  void OnFrame() override;

  Ref<MeshRenderer> mesh;
};

}  // namespace Ostrel::Framework
