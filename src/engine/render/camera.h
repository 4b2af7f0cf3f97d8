#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/gpu/texture.h"
#include "engine/scene/object.h"

namespace Ostrel {

class Light;
class Renderable;

// What a camera can see.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> planes;
};

// Looks along its object's forward axis. Cameras draw in rising `depth`; one that is wholly covered
// by a later one costs nothing.
class Camera : public Component {
 public:
  enum class Backdrop {
    // The atmosphere's sky, or `background` if it has none.
    Sky,
    Color,
    // What the cameras before it drew.
    Keep,
  };

  // The active screen camera with `isMain` set that draws last, or null.
  static Camera* Main();

  // From the bottom of the picture to the top, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;
  int depth = 0;
  bool isMain = false;
  LayerMask layers = kAllLayers;
  // For a long lens: what is on these layers is drawn in the detail of a third of its distance.
  LayerMask closeUpLayers = 0;
  Backdrop backdrop = Backdrop::Sky;
  Color background = kBlack;
  // For a camera that fills the screen.
  bool smoothEdges = true;
  // Drawn into in place of the screen.
  std::shared_ptr<RenderTexture> target;
  // For a stage that is lit apart from the rest of the scene.
  std::optional<Atmosphere> atmosphere;
  Ref<Light> light;
  // While something is kept in sight, what may give way (`Renderable::givesWay`) is left out of the
  // picture once it has stood within `sightMargin` of the line from the lens to `sightPoint` on
  // that object, which is in the object's own frame. It stays out until the next call, or a part
  // that the line has swept past would pop back in between the lens and what it keeps in sight.
  // Null keeps nothing in sight.
  void KeepInSight(Ref<Object> target);
  Object* KeptInSight() const { return keptInSight.Get(); }
  Vec3 sightPoint = kZero;
  float sightMargin = 0.5f;

  bool FillsScreen() const { return !target && backdrop != Backdrop::Keep; }
  // A deeper camera fills the screen, so nothing of this one shows.
  bool IsCovered() const;
  Vec2i PixelSize() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // In pixels from the bottom left; z is how far the point lies ahead of the camera.
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class Renderer;

  Ref<Object> keptInSight;
  std::vector<Ref<const Renderable>> givenWay;
};

}  // namespace Ostrel
