/*
 * Works out an object's Look by climbing to its root canvas and composing placements on the way
 * back down. LookOf recurses through the parents until LookOfRoot starts the chain; LookOfChild
 * then adds each level's placement and lets the elements there alter the result. If the root gives
 * no Look, nothing below it gets one.
 */
#include "engine/ui/walk.h"

#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace Ostrel::ui {
namespace {

Box ScreenBox() { return {Vec2(0), Vec2(World::ScreenSize())}; }

// The rotated axes lose their depth here, so an object turned 60 degrees about Y comes out at half
// its width.
Affine LocalPlacement(const Object& object) {
  const Vec3& scale = object.LocalScale();
  const Quat& rotation = object.LocalRotation();
  return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y,
          Vec2(object.LocalPosition())};
}

Look Affected(Look look, const Object& object) {
  ForEachElement(object, [&look](const Element& element) { element.Affect(look); });
  return look;
}

// None if it is behind the camera, or another camera's picture hides its scene.
std::optional<Affine> SignPlacement(const Object& sign) {
  const Camera* camera = Camera::Main();
  if (!camera || camera->IsCovered()) return std::nullopt;
  const Vec3 origin = camera->WorldToScreen(sign.Position());
  if (origin.z < camera->nearClip) return std::nullopt;
  // The step is taken along the camera's up, not the sign's, and its length on screen serves both
  // axes. The sign therefore stays upright and undistorted, and its rotation and X scale have no
  // effect.
  const Vec3 unit = camera->GetObject().Up() * std::abs(sign.Scale().y);
  const float scale = camera->WorldToScreen(sign.Position() + unit).y - origin.y;
  return Affine{{scale, 0}, {0, scale}, Vec2(origin)};
}

std::optional<Look> LookOfRoot(const Canvas& canvas) {
  const float scale = canvas.PixelsPerUnit();
  const std::optional<Affine> toScreen =
      canvas.IsInWorld() ? SignPlacement(canvas.GetObject())
                         : Affine{{scale, 0}, {0, scale}, canvas.Area().Centre()};
  if (!toScreen) return std::nullopt;
  // A canvas in the world gets no touches, whatever its own takesTouch says.
  const Look look{.toScreen = *toScreen,
                  .clip = ScreenBox(),
                  .density = scale,
                  .takesTouch = canvas.takesTouch && !canvas.IsInWorld()};
  return Affected(look, canvas.GetObject());
}

}  // namespace

std::optional<Look> LookOf(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  if (canvas && !canvas->IsNested()) return LookOfRoot(*canvas);
  std::optional<Look> parent = object.Parent() ? LookOf(*object.Parent()) : std::nullopt;
  if (!parent) return std::nullopt;
  // A nested canvas is freed from the clip of its ancestors, but it can only withhold touch: if
  // one above refuses it, this one cannot grant it again.
  if (HasOwnCanvas(object)) {
    parent->clip = ScreenBox();
    parent->takesTouch &= canvas->takesTouch;
  }
  return LookOfChild(*parent, object);
}

Look LookOfChild(const Look& parent, const Object& child) {
  Look look = parent;
  // The placement is set before the elements run, so they see the child's own toScreen and not the
  // parent's.
  look.toScreen = parent.toScreen * LocalPlacement(child);
  return Affected(look, child);
}

bool HasOwnCanvas(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  return canvas && canvas->IsEnabled();
}

}  // namespace Ostrel::ui
