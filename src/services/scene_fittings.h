#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Small components that adjust the object they are put on. No scene needs them with the local ads.
namespace Ostrel {

class Camera;
namespace ui {
class Image;
}

// Gives a dimming layer the opacity that suits a phone's screen, and leaves its hue.
class MaskConfig : public Component {
 public:
  Ref<ui::Image> img;
  float alpha_Android = 0.87f;

 private:
  void OnCreate() override;
};

// Draws the camera on its object early while this is active, so that a native ad can lie over it.
class NativeAdsChangeDepth : public Component {
 public:
  int depth_1 = -1;
  int depth_2 = 5;

 private:
  void OnCreate() override;
  void OnActivated() override { SetDepth(depth_1); }
  void OnDeactivated() override { SetDepth(depth_2); }
  void SetDepth(int depth);

  Ref<Camera> cameraMain;
};

// Stretches a native ad's touch area, laid out for `screenSizeDefault`, to the real screen.
class UpdateSizeNativeCollider : public Component {
 public:
  Vec2 screenSizeDefault{1920, 1080};

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Vec3 sizeDefault = kOne;
};

}  // namespace Ostrel
