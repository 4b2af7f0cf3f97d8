#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderable.h"

namespace Ostrel {

// Draws a mesh at its object, in one draw call.
class MeshRenderer : public Renderable {
 public:
  explicit MeshRenderer(MeshPtr mesh = {}, Material material = {});

  Material material;

  const MeshPtr& GetMesh() const { return mesh; }
  // Also forgets the stand-ins of the mesh before.
  void SetMesh(MeshPtr value);
  // A coarser mesh for when the camera is `distance` or more away. Add them from near to far.
  void AddStandIn(float distance, MeshPtr coarser);

  Bounds WorldBounds() const override;
  // By the mesh's own triangles: a merged mesh's bounds take in much empty space.
  bool MeetsLine(const Vec3& from, const Vec3& to, float margin) const override;
  void Submit(DrawList& list, float distance) const override;
  void UnloadIfIdleSince(long frame) const override;

 private:
  struct StandIn {
    float distance;
    MeshPtr mesh;
  };

  MeshPtr mesh;
  std::vector<StandIn> standIns;
};

// A soft dark patch just above the XZ plane of a new child of `parent`.
MeshRenderer& AddBlobShadow(Object& parent, const Vec2& size, float opacity = 0.55f);
// The same as a pool of light.
MeshRenderer& AddGroundGlow(Object& parent, const Vec2& size, const Color& color);

}  // namespace Ostrel
