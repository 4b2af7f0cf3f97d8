/*
 * Turns objects to the camera. The base class picks the moments (activation, first frame, counted
 * late frames) and calls the derived class for the turn itself.
 */
#include "framework/effects/look_at_camera.h"

#include "engine/render/camera.h"

namespace Ostrel::Framework {

bool BillboardBase::AcceptUpdate() {
  const bool due = countTimesForUpdate <= 0;
  // With a maximum of 10, one call says yes, the next ten count 10 down to 0, and the twelfth says
  // yes again.
  countTimesForUpdate = due ? maxTimesForUpdate : countTimesForUpdate - 1;
  return due;
}

void BillboardBase::OnActivated() {
  if (activeOnActivated) LookAtCamera();
}

void BillboardBase::OnFirstFrame() {
  if (activeOnStart) LookAtCamera();
}

void BillboardBase::OnLateFrame() {
  if (isUpdate && AcceptUpdate()) LookAtCamera();
}

void LookAtCamera3D::LookAtCamera() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Quat view = camera->GetObject().Rotation();
  GetObject().SetRotation(LookRotation(view * kBack, view * kDown));
  const Vec3 scale = GetObject().LocalScale();
  // The absolute value keeps the height negative however often this runs; a bare minus would flip
  // it on each turn.
  GetObject().SetLocalScale({scale.x, -std::abs(scale.y), scale.z});
}

void LookAtCamera3DPlus::OnFirstFrame() {
  if (const Camera* camera = Camera::Main()) cameraTransform = camera->GetObject();
  BillboardBase::OnFirstFrame();
}

void LookAtCamera3DPlus::LookAtCamera() {
  if (cameraTransform) GetObject().SetRotation(cameraTransform->Rotation());
}

}  // namespace Ostrel::Framework
