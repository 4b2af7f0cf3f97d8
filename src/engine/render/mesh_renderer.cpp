/*
 * Draws one mesh at an object, swapping in a coarser one as the camera moves away. Submit picks
 * the mesh from the distance it is given, while bounds and line tests always use the full mesh.
 * The second half makes soft ground patches: shadow and glow share one white mesh whose alpha
 * fades outward, and differ only in material.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/object.h"

namespace Ostrel {
namespace {

// Clear of the ground's own unevenness.
constexpr float kPatchHeight = 0.04f;

// Between a disc and a square, one unit across, fading from the middle to nothing at the rim.
MeshPtr BuildSoftPatch() {
  constexpr int kSides = 16;
  // Radius and opacity.
  constexpr std::array<Vec2, 4> kRings{{{0.28f, 1}, {0.36f, 0.66f}, {0.43f, 0.2f}, {0.5f, 0}}};
  MeshBuilder mesh;
  const std::uint32_t center = mesh.AddVertex({kZero, kUp, {}});
  for (const Vec2& ring : kRings) {
    const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
    for (std::uint32_t side = 0; side < kSides; ++side) {
      // The half step puts the first point at 11.25 degrees, so the patch has flat sides, not
      // corners, on its axes.
      const Vec3 round = AngleAxis(360.0f * (side + 0.5f) / kSides, kUp) * kForward;
      // A power below 1 lifts small components more than large ones and so pushes points towards
      // the corners: 0.195 becomes about 0.346, but 0.981 only 0.987. The sign is put back
      // afterwards because pow needs a base that isn't negative.
      const Vec3 squarish = glm::sign(round) * glm::pow(glm::abs(round), Vec3(0.65f));
      mesh.AddVertex({Vec3(squarish.x, 0, squarish.z) * ring.x, kUp, {kWhite.WithAlpha(ring.y)}});
      // `next` may name a vertex that is added only in a later turn of the loop; AddTriangle just
      // records the number. After side 15 it wraps to the ring's first vertex.
      const std::uint32_t here = first + side, next = first + (side + 1) % kSides;
      if (first == center + 1) {
        mesh.AddTriangle(center, here, next);
      } else {
        // Subtracting kSides gives the same side on the ring inside this one.
        mesh.AddTriangle(here - kSides, here, next).AddTriangle(here - kSides, next, next - kSides);
      }
    }
  }
  return mesh.Build();
}

MeshRenderer& AddPatch(Object& patch, const Vec2& size, Material material) {
  // Built on the first call and shared by every patch after that.
  static const MeshPtr kMesh = BuildSoftPatch();
  patch.SetLocalPosition(kUp * kPatchHeight);
  patch.SetLocalScale({size.x, 1, size.y});
  material.decal = true;
  return patch.Add<MeshRenderer>(kMesh, std::move(material));
}

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh, Material material)
    : material(std::move(material)), mesh(std::move(mesh)) {}

void MeshRenderer::SetMesh(MeshPtr value) {
  mesh = std::move(value);
  standIns.clear();
}

void MeshRenderer::AddStandIn(float distance, MeshPtr coarser) {
  standIns.push_back({distance, std::move(coarser)});
}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(GetObject().Matrix()) : Bounds{};
}

bool MeshRenderer::MeetsLine(const Vec3& from, const Vec3& to, float margin) const {
  // The bounds are tested first, so the triangles are looked at only when the line comes near.
  return mesh && WorldBounds().MeetsLine(from, to, margin) &&
         mesh->MeetsLine(GetObject().Matrix(), from, to, margin);
}

void MeshRenderer::Submit(DrawList& list, float distance) const {
  const Mesh* chosen = mesh.get();
  for (const StandIn& standIn : standIns) {
    if (distance >= standIn.distance) chosen = standIn.mesh.get();
  }
  if (chosen) list.AddMesh(*chosen, material, GetObject().Matrix(), distance);
}

void MeshRenderer::UnloadIfIdleSince(long frame) const {
  if (mesh) mesh->UnloadIfIdleSince(frame);
  for (const StandIn& standIn : standIns) {
    if (standIn.mesh) standIn.mesh->UnloadIfIdleSince(frame);
  }
}

MeshRenderer& AddBlobShadow(Object& parent, const Vec2& size, float opacity) {
  return AddPatch(parent.AddChild("Shadow"), size,
                  Material::Transparent(kBlack.WithAlpha(opacity)));
}

MeshRenderer& AddGroundGlow(Object& parent, const Vec2& size, const Color& color) {
  return AddPatch(parent.AddChild("Glow"), size, Material::Glow(color));
}

}  // namespace Ostrel
