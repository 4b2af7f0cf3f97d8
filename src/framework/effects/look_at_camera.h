#pragma once

#include "engine/scene/object.h"

namespace Ostrel::Framework {

// When a billboard turns to the camera.
class BillboardBase : public Component {
 public:
  virtual void LookAtCamera() = 0;
  // Counts a frame, and tells whether it is one on which to turn.
  bool AcceptUpdate();

  bool activeOnActivated = true;
  bool activeOnStart = true;
  bool isUpdate = true;
  int countTimesForUpdate = 0;
  // How many frames it skips between two turns.
  int maxTimesForUpdate = 10;

 protected:
  void OnActivated() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;
};

// Points its forward axis back at the main camera, upside down and mirrored so that it reads right.
class LookAtCamera3D : public BillboardBase {
 public:
  void LookAtCamera() override;
};

// Takes the orientation of the camera that was the main one at its first frame.
class LookAtCamera3DPlus : public BillboardBase {
 public:
  void LookAtCamera() override;
  void ResetCamera() { GetObject().SetLocalRotation(kNoRotation); }

 private:
  void OnFirstFrame() override;

  Ref<Object> cameraTransform;
};

}  // namespace Ostrel::Framework
