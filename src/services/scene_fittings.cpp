/*
 * Sets a mask's alpha and a camera's depth outright, but scales a touch area from the size it had
 * on creation.
 */
#include "services/scene_fittings.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace Ostrel {

void MaskConfig::OnCreate() { img->color.a = alpha_Android; }

void NativeAdsChangeDepth::OnCreate() { cameraMain = GetObject().Get<Camera>(); }

void NativeAdsChangeDepth::SetDepth(int depth) {
  if (cameraMain) cameraMain->depth = depth;
}

void UpdateSizeNativeCollider::OnCreate() { sizeDefault = GetObject().LocalScale(); }

void UpdateSizeNativeCollider::OnFirstFrame() {
  // A 2400 by 1080 screen gives 1.25 by 1; the z scale stays.
  const Vec2 stretch = Vec2(World::ScreenSize()) / screenSizeDefault;
  GetObject().SetLocalScale(sizeDefault * Vec3(stretch, 1));
}

}  // namespace Ostrel
