#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Ostrel {

class DrawList;

// Base of the components that cameras draw, while active and on a layer that the camera sees.
class Renderable : public Component {
 public:
  // Not drawn, nor visible, farther than this from the camera.
  float maxDistance = 1e9f;
  // May be left out of a camera's picture where it hides what the camera keeps in sight. It is
  // still visible to the visibility calls.
  bool givesWay = false;

  // From now on the components of this object get OnVisibilityChanged, with drawing on or off.
  void ReportVisibility();
  // Whether some camera saw it in the last frame. Kept only after ReportVisibility.
  bool IsVisible() const { return visible; }

  // Empty when there is nothing to draw.
  virtual Bounds WorldBounds() const = 0;
  // Whether the line from `from` to `to` passes within `margin` of what it draws.
  virtual bool MeetsLine(const Vec3& from, const Vec3& to, float margin) const {
    return WorldBounds().MeetsLine(from, to, margin);
  }
  virtual void Submit(DrawList& list, float distance) const = 0;
  virtual void UnloadIfIdleSince(long /*frame*/) const {}

  void OnActivated() override;
  void OnDeactivated() override;

 private:
  friend class Renderer;

  void SetVisible(bool value);

  std::size_t slot = 0;
  bool reporting = false;
  bool seen = false;
  bool visible = false;
};

}  // namespace Ostrel
