/*
 * Walks the road at even steps and tries to stand a pillar or a two-legged frame at each solid
 * section. The tilt of the section decides which is tried, and both depend on the same test of
 * where a leg may stand. What a section yields goes into one mesh, which is then added to the
 * chunks at two reaches with a single sight.
 */
#include "engine/render/mesh_builder.h"
#include "race/track/scenery/road_surface.h"

namespace Ostrel {
namespace {

constexpr float kSpacing = 28;
constexpr float kShortestPillar = 3;
// How far out the legs of a frame stand, in half widths: beyond both feet of a loop.
constexpr float kFrameSpread = 3.5f;

class Scaffold {
 public:
  Scaffold(Chunks& chunks, const Road& road, const Terrain& terrain)
      : chunks(chunks), road(road), terrain(terrain), color(road.Plan().theme->road.frame) {}

  void Support(const RoadSection& section) {
    MeshBuilder mesh;
    mesh.Use(color, 0, 0.25f);
    // With a unit `up`, its height is the cosine of the tilt: pillars serve up to about 99 degrees
    // and frames from about 152. A section at 120 degrees has -0.5 and gets neither.
    if (section.up.y > -0.15f) AddPillar(mesh, section);
    if (section.up.y < -0.88f) AddFrame(mesh, section);
    // Empty when the tilt asks for nothing or Footing refused a leg; there are then no bounds to
    // place.
    if (mesh.TriangleCount() == 0) return;
    const MeshPtr built = mesh.Build();
    const Bounds& bounds = built->LocalBounds();
    const Sight sight =
        chunks.SightOf(bounds.Center(), glm::length(bounds.Size()) / 2, Chunks::Reach::Distant);
    for (const auto reach : {Chunks::Reach::Middle, Chunks::Reach::Distant}) {
      chunks.At(section.distance, reach).AddModel(*built, Mat4(1), sight);
    }
  }

 private:
  // The foot of a leg down from `top`, unless another part of the road is in the way.
  std::optional<Vec3> Footing(const Vec3& top, const RoadSection& section) const {
    Vec3 foot(top.x, terrain.HeightAt(top) - 2, top.z);
    const float height = top.y - foot.y;
    // The foot is sunk 2 into the land, so a leg must show at least 3 above it. With the top at 10
    // and land at 8, the foot is at 6 and the height of 4 is too short.
    if (height < kShortestPillar + 2 || !road.IsClear(foot, 1.5f, height, section.distance)) {
      return std::nullopt;
    }
    return foot;
  }

  void AddPillar(MeshBuilder& mesh, const RoadSection& section) const {
    const Vec3 top = section.At(0, -2.8f);
    const auto foot = Footing(top, section);
    if (!foot) return;
    const float height = top.y - foot->y;
    // Only a nearly level deck, within about 18 degrees, gets the wide head.
    const float head = section.up.y > 0.95f ? 4.6f : 1.6f;
    mesh.Push({.at = *foot, .turn = {0, section.heading, 0}, .scale = {1, 1, 0.6f}});
    // Footing grants no height below 5, so the middle ring lies at least 2 up and the profile
    // keeps rising.
    mesh.Lathe({{2.6f, 0}, {1.7f, height - kShortestPillar}, {head, height + 0.8f}}, 4).Pop();
  }

  // Upside down, the road hangs from a beam between two legs.
  void AddFrame(MeshBuilder& mesh, const RoadSection& section) const {
    const Vec3 across = section.Aside(section.halfWidth * kFrameSpread) - section.position;
    // Here the section's own down points up in the world, so this lies above the hanging deck. The
    // last term clears the higher edge of a rolled deck: a right.y of 0.3 and a half width of 10
    // lift the beam by 1 + 3.
    const Vec3 middle =
        section.At(0, -2) + kUp * (1 + std::abs(section.right.y) * section.halfWidth);
    const auto left = Footing(middle - across, section), right = Footing(middle + across, section);
    // One leg cannot carry the beam, so the frame is built whole or not at all.
    if (!left || !right) return;
    mesh.Beam(middle - across, middle + across, 1.6f, 2);
    mesh.Cone(*left, middle - across + kUp, 1.9f, 1.1f, 4);
    mesh.Cone(*right, middle + across + kUp, 1.9f, 1.1f, 4);
  }

  Chunks& chunks;
  const Road& road;
  const Terrain& terrain;
  Color color;
};

}  // namespace

void AddRoadSupports(Chunks& chunks, const Road& road, const Terrain& terrain) {
  Scaffold scaffold(chunks, road, terrain);
  for (float distance = 0; distance < road.Length(); distance += kSpacing) {
    const RoadSection section = road.At(distance);
    if (section.solid) scaffold.Support(section);
  }
}

}  // namespace Ostrel
