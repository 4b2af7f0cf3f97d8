#include "race/track/road_colliders.h"

#include "engine/physics/collider.h"
#include "race/layers.h"

namespace Ostrel {
namespace {

// Well above the wall that is drawn, so that a car in the air is kept in too.
constexpr float kWallHeight = 5;
// The surface runs on under the walls and past an open edge, as the drawn road does.
constexpr float kLedge = 0.8f;
// Cars revive nowhere within 50 of a plate, so these keep a run-up of 150 to the lip free.
constexpr std::array kRunUpPlates{5.0f, 100.0f};
constexpr float kWaterMargin = 200;
constexpr float kWaterDepth = 10;

// Adds two rows of points and the triangles between them, unless the first row is there already.
void AddBand(CollisionMesh& mesh, std::span<const Vec3> near, std::span<const Vec3> far) {
  const bool joins = mesh.vertices.size() >= near.size() &&
                     std::ranges::equal(near, std::span(mesh.vertices).last(near.size()));
  if (!joins) mesh.vertices.insert(mesh.vertices.end(), near.begin(), near.end());
  const auto width = static_cast<std::uint32_t>(near.size());
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size()) - width;
  mesh.vertices.insert(mesh.vertices.end(), far.begin(), far.end());
  for (std::uint32_t i = first; i + 1 < first + width; ++i) {
    mesh.indices.insert(mesh.indices.end(), {i, i + width, i + width + 1, i, i + width + 1, i + 1});
  }
}

Vec3 SurfacePoint(const RoadSection& section, float share) {
  return section.At(share * (section.halfWidth + kLedge));
}

// Where the road twists, its surface leans forward on one side and back on the other.
Vec3 SurfaceNormal(std::span<const RoadSection> sections, std::size_t index, float share) {
  const std::size_t before = index > 0 && sections[index - 1].solid ? index - 1 : index;
  const std::size_t after =
      index + 1 < sections.size() && sections[index].solid ? index + 1 : index;
  const Vec3 along = SurfacePoint(sections[after], share) - SurfacePoint(sections[before], share);
  return Normalized(glm::cross(along, sections[index].right));
}

CollisionMesh SurfaceMesh(const Road& road) {
  const auto sections = road.Sections();
  CollisionMesh mesh;
  std::vector<Vec3> near, far, normals;
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    if (!sections[i].solid) continue;
    const int strips = TwistStrips(sections[i], sections[i + 1]);
    near.clear();
    far.clear();
    normals.clear();
    for (const std::size_t row : {i, i + 1}) {
      for (int strip = 0; strip <= strips; ++strip) {
        const float share = 2.0f * static_cast<float>(strip) / static_cast<float>(strips) - 1;
        (row == i ? near : far).push_back(SurfacePoint(sections[row], share));
        normals.push_back(SurfaceNormal(sections, row, share));
      }
    }
    AddBand(mesh, near, far);
    const auto added = static_cast<std::ptrdiff_t>(mesh.vertices.size() - mesh.normals.size());
    mesh.normals.insert(mesh.normals.end(), normals.end() - added, normals.end());
  }
  return mesh;
}

// Walls run on unseen across the gap of a jump and reach up to the line of flight.
void AddWall(CollisionMesh& mesh, const Road& road, float side) {
  const auto post = [&](const RoadSection& section) {
    const float across = side * section.halfWidth;
    const Vec3 drop = road.GetSpline().AtDistance(section.distance).position - section.position;
    std::array points{section.At(across, -0.5f), section.At(across, kWallHeight) + drop};
    if (side < 0) std::swap(points[0], points[1]);
    return points;
  };
  const auto sections = road.Sections();
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    if (road.StretchOf(sections[i]).style.HasWall(side)) {
      AddBand(mesh, post(sections[i]), post(sections[i + 1]));
    }
  }
}

Collider& AddCollider(Object& parent, std::string name, int layer, Geometry geometry) {
  Object& object = parent.AddChild(std::move(name));
  object.layer = layer;
  return object.Add<Collider>(std::move(geometry));
}

// A car that falls in is wrecked at once, before the camera can follow it under.
void AddWater(Object& parent, const Road& road) {
  Vec3 low(0), high(0);
  for (const RoadSection& section : road.Sections()) {
    low = glm::min(low, section.position - kWaterMargin);
    high = glm::max(high, section.position + kWaterMargin);
  }
  high.y = road.Plan().water;
  low.y = high.y - kWaterDepth;
  Object& water = parent.AddChild("Water");
  water.layer = Layer::OutOfRoad;
  water.Add<Collider>(Geometry::Box(high - low, (low + high) / 2.0f), Collider::Kind::Trigger);
}

void AddRunUps(Object& parent, const Road& road) {
  const auto& stretches = road.Plan().stretches;
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    if (stretches[i].shape != Stretch::Shape::Jump) continue;
    for (const float before : kRunUpPlates) {
      const RoadSection section = road.At(road.StartOf(i) + Stretch::kRampLength - before);
      AddCollider(parent, "RunUp", Layer::RunUp, Geometry::Box({60, 30, 1}))
          .GetObject()
          .SetPose(section.position, section.Rotation());
    }
  }
}

}  // namespace

void BuildRoadColliders(Object& parent, const Road& road) {
  AddCollider(parent, "Surface", Layer::Road, Geometry::Mesh(SurfaceMesh(road)));
  CollisionMesh walls;
  AddWall(walls, road, -1);
  AddWall(walls, road, 1);
  AddCollider(parent, "Walls", Layer::Wall, Geometry::Mesh(std::move(walls))).SetSurface(0);
  AddWater(parent, road);
  AddRunUps(parent, road);
}

}  // namespace Ostrel
