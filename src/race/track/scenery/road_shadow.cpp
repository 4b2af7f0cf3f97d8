#include <array>

#include "race/track/scenery/road_surface.h"

namespace Ostrel {
namespace {

// Above the deck and its flecks, below the paint.
constexpr float kShadowLift = 0.045f;
constexpr float kSmallestArea = 0.05f;
// A shadow is only laid on road that is about level.
constexpr float kLevelEnough = 0.9f;

// A convex patch of road, each corner as (across, along).
struct Patch {
  // The part on which `side` times coordinate `axis` is at most `limit`.
  Patch Clipped(int axis, float side, float limit) const {
    Patch kept;
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % count];
      const float a = limit - side * from[axis], b = limit - side * to[axis];
      if (a >= 0) kept.Add(from);
      if ((a < 0) != (b < 0)) kept.Add(Mix(from, to, a / (a - b)));
    }
    return kept;
  }

  void Add(Vec2 corner) {
    if (count < corners.size()) corners[count++] = corner;
  }

  // Positive when it runs clockwise from above.
  float Area() const {
    float twice = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % count];
      twice += (from.x + to.x) * (from.y - to.y);
    }
    return twice / 2;
  }

  std::array<Vec2, 8> corners;
  std::size_t count = 0;
};

// Where the light that passes `point` meets the road near `distance`, as (across, along).
Vec2 Project(const Road& road, const Vec3& light, const Vec3& point, float distance) {
  Vec2 place(0, distance);
  for (int pass = 0; pass < 2; ++pass) {
    const RoadSection section = road.At(place.y);
    const Vec3 away = point - section.position;
    const float fall = std::max(-glm::dot(light, section.up), 0.2f);
    const Vec3 onRoad = away + light * (std::max(glm::dot(away, section.up), 0.0f) / fall);
    place = {glm::dot(onRoad, section.right), section.distance + glm::dot(onRoad, section.forward)};
  }
  return place;
}

bool TakesShadow(const Road& road, const RoadSection& from, const RoadSection& to) {
  return from.solid && !road.StretchOf(from).tunnel && from.up.y > kLevelEnough &&
         TwistStrips(from, to) == 1;
}

void Lay(Chunks& chunks, const Road& road, const RoadSection& section, const Patch& patch) {
  const Theme& theme = *road.Plan().theme;
  const Vec3 shade = theme.road.surface.Rgb() * Mix(theme.light.ambient.sky.Rgb(), kOne, 0.3f);
  const auto corner = [&](std::size_t i) {
    const Vec2 place = patch.corners[i];
    return BakedMesh::Corner{road.At(place.y).At(place.x, kShadowLift),
                             {shade.r, shade.g, shade.b}};
  };
  BakedMesh& mesh = chunks.At(section.distance, Chunks::Reach::Close);
  const Sight above{{section.At(0, Road::kHeadroom)}};
  for (std::size_t i = 1; i + 1 < patch.count; ++i) {
    mesh.AddFace({corner(0), corner(i), corner(i + 1)}, above, 1);
  }
}

// Cuts a triangle down to the road's width, and at every section, so that it follows the road.
void LayTriangle(Chunks& chunks, const Road& road, const Patch& triangle) {
  const float halfWidth = road.At(triangle.corners[0].y).halfWidth;
  const Patch patch = triangle.Clipped(0, 1, halfWidth).Clipped(0, -1, halfWidth);
  if (patch.Area() < kSmallestArea) return;
  const auto [first, last] =
      std::ranges::minmax(std::span(patch.corners).first(patch.count), {}, &Vec2::y);
  const auto sections = road.Sections();
  auto next = std::ranges::upper_bound(sections, first.y, {}, &RoadSection::distance);
  for (; next != sections.begin() && next != sections.end() && (next - 1)->distance < last.y;
       ++next) {
    const Patch piece = patch.Clipped(1, -1, -(next - 1)->distance).Clipped(1, 1, next->distance);
    if (TakesShadow(road, *(next - 1), *next)) Lay(chunks, road, *(next - 1), piece);
  }
}

}  // namespace

void AddShadowOnRoad(Chunks& chunks, const Road& road, const PropModel& model, const Mat4& pose,
                     float distance) {
  const Vec3 light = road.Plan().theme->light.direction;
  const Bounds bounds = model.bounds.Transformed(pose);
  const float across = Project(road, light, bounds.Center(), distance).x;
  if (std::abs(across) > glm::length(bounds.Size()) * 0.7f + road.At(distance).halfWidth) return;

  const bool mirrored = glm::determinant(Mat3(pose)) < 0;
  std::vector<Vec2> places;
  for (const Vertex& vertex : model.distant->Vertices()) {
    places.push_back(Project(road, light, pose * Vec4(vertex.position, 1), distance));
  }
  const auto indices = model.distant->Indices();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec2 a = places[indices[i]], b = places[indices[i + 1]], c = places[indices[i + 2]];
    LayTriangle(chunks, road, {{a, mirrored ? c : b, mirrored ? b : c}, 3});
  }
}

}  // namespace Ostrel
