/*
 * Lays a grid of height nodes round the road, picks the tiles that can come into view, and shapes,
 * lowers and joins their nodes in the constructor. After that the nodes are only read, by the
 * height queries and by AddTo, which turns each tile into land and water faces at two levels of
 * detail. Faces and queries split a cell along the same diagonal, so a prop placed by height
 * stands on the finest land as drawn.
 */
#include "race/track/scenery/terrain.h"

#include "race/track/road.h"
#include "race/track/scenery/noise.h"

namespace Ostrel {
namespace {

constexpr float kTile = Chunks::kTile;
constexpr int kTileCells = 12;
constexpr float kCell = kTile / kTileCells;
constexpr float kAnchorSpacing = 20;
constexpr float kDepthUnderRoad = 1.3f;

Vec2 FromAbove(const Vec3& point) { return {point.x, point.z}; }

template <class Visit>
void ForEachPoint(Vec2i first, Vec2i last, int stride, const Visit& visit) {
  for (int y = first.y; y <= last.y; y += stride) {
    for (int x = first.x; x <= last.x; x += stride) visit(Vec2i(x, y));
  }
}

}  // namespace

Terrain::Terrain(const Road& road, const CameraPath& camera)
    : road(road), theme(*road.Plan().theme) {
  Bounds bounds;
  for (float distance = 0; distance < road.Length(); distance += kAnchorSpacing) {
    const RoadSection section = road.At(distance);
    const float heading = Radians(section.heading);
    anchors.push_back({FromAbove(section.position),
                       {std::cos(heading), -std::sin(heading)},
                       section.floor,
                       road.StretchOf(section).style.land});
    bounds.Include(section.position);
  }
  // Starts at a whole tile, with room for the fog's far end round the road.
  origin = glm::floor((FromAbove(bounds.min) - theme.fog.end) / kTile) * kTile;
  // Rounded up to whole tiles but counted in cells; there is one more node than cells in each
  // direction.
  size = Vec2i(glm::ceil((FromAbove(bounds.max) + theme.fog.end - origin) / kTile)) * kTileCells;
  nodes.resize(static_cast<std::size_t>(size.x + 1) * static_cast<std::size_t>(size.y + 1));

  // The order matters: lowering works on heights that Shape has set, and FillBetween must average
  // heights that are already lowered. Shaping later would undo the room made for the road.
  ChooseTiles(camera);
  for (const Tile& tile : tiles) Shape(tile);
  MakeWayForRoad();
  for (const Tile& tile : tiles) FillBetween(tile);
}

void Terrain::ChooseTiles(const CameraPath& camera) {
  ForEachPoint({0, 0}, size - 1, kTileCells, [&](Vec2i first) {
    const Vec2 middle = PlaceOf(first) + kTile / 2;
    // Distance from the tile's edge to an anchor along the larger axis; negative when the anchor
    // lies inside the tile.
    const auto gap = [&](const Anchor& anchor) {
      const Vec2 apart = glm::abs(anchor.position - middle);
      return std::max(apart.x, apart.y) - kTile / 2;
    };
    const Anchor& nearest = *std::ranges::min_element(anchors, {}, gap);
    // The radius is about half the tile's diagonal, measured at the height of the nearest road
    // floor.
    Sight sight = camera.SightOf({middle.x, nearest.floor, middle.y}, kTile * 0.7f, theme.fog.end);
    if (!sight.IsEmpty()) tiles.push_back({first, gap(nearest) < 44 ? 1 : 2, std::move(sight)});
  });
}

void Terrain::Shape(const Tile& tile) {
  ForEachPoint(tile.first, tile.first + kTileCells, tile.stride, [&](Vec2i point) {
    // Neighbouring tiles share the nodes on their common edge, which are worked out just once.
    if (!NodeAt(point).known) NodeAt(point) = NaturalNode(PlaceOf(point));
  });
}

Terrain::Node Terrain::NaturalNode(Vec2 position) const {
  float nearest = 1e12f, weights = 0, floor = 0, land = 0;
  for (const Anchor& anchor : anchors) {
    const Vec2 away = position - anchor.position;
    const float squared = glm::dot(away, away);
    // The sixth power of distance makes near anchors rule: the weight is about 296 at the anchor
    // and 0.001 at 100 units. The added 150 keeps it finite at distance 0.
    const float closeness = 1000 / (squared + 150);
    const float weight = closeness * closeness * closeness;
    nearest = std::min(nearest, squared);
    weights += weight;
    floor += weight * anchor.floor;
    // Takes the height asked for on the side of the road where the point lies: x on the left, y on
    // the right.
    land += weight * (glm::dot(away, anchor.right) < 0 ? anchor.land.x : anchor.land.y);
  }
  floor /= weights;
  land /= weights;

  const std::uint64_t seed = road.Plan().seed;
  const float distance = std::sqrt(nearest);
  const float swell = SmoothNoise(position / 130.0f, seed);
  const float bumps = SmoothNoise(position / 37.0f, seed + 1);
  // Rising land starts 22 units from the nearest anchor and spreads over the next 60, while
  // falling land starts at 8 and spreads over 44.
  const float side = land > 0 ? SmoothStep((distance - 22) / 60) : SmoothStep((distance - 8) / 44);
  // Hills fade where the land falls away: a `land` of -7 halves them and -14 removes them.
  const float hills = theme.ground.hills * (swell * swell + 0.22f * bumps) *
                      SmoothStep((distance - 24) / 130) * Clamp01(1 + land / 14);
  return {floor - kDepthUnderRoad + land * side * (0.7f + 0.3f * swell + 0.3f * bumps) + hills -
              bumps * 1.2f,
          floor, true};
}

// Lowers every corner of the cells under the road to below the road abreast of it.
void Terrain::MakeWayForRoad() {
  for (const RoadSection& section : road.Sections()) {
    const Vec2 center = FromAbove(section.position);
    // A road near the vertical has hardly any direction from above, and normalizing it could
    // divide by zero. With a zero `forward`, `along` is 0 and the round reach alone decides.
    const bool steep = std::abs(section.forward.y) > 0.6f;
    const Vec2 forward = steep ? Vec2(0) : glm::normalize(FromAbove(section.forward));
    const float reach = section.halfWidth + kCell * 1.3f;
    const Vec2i cell((center - origin) / kCell);
    ForEachPoint(cell - 2, cell + 3, 1, [&](Vec2i point) {
      const Vec2 away = PlaceOf(point) - center;
      const float along = glm::dot(away, forward);
      if (glm::length(away) > reach || std::abs(along) > Road::kStep * 1.5f) return;
      // Follows the slope of the road: with the lowest edge at 20, 4 units ahead and a forward.y
      // of 0.5, the land may reach 20 + 2 - 1.3 = 20.7.
      const float ceiling = section.LowestEdge() + along * section.forward.y - kDepthUnderRoad;
      // Taking the lower value makes the order of the sections irrelevant, and the lowest road
      // wins where two cross.
      NodeAt(point).height = std::min(NodeAt(point).height, ceiling);
    });
  }
}

// Puts the points that a coarse tile skips on its faces, so that a finer neighbour joins it.
void Terrain::FillBetween(const Tile& tile) {
  if (tile.stride == 1) return;
  ForEachPoint(tile.first, tile.first + kTileCells, 1, [&](Vec2i point) {
    // Tiles begin at even nodes, so an odd coordinate marks a skipped one. Node (3, 4) becomes the
    // mean of (2, 4) and (4, 4), and (3, 3) that of (2, 2) and (4, 4), along the diagonal on which
    // AddFaces splits a cell. Only even nodes are read and their own mean leaves them as they are,
    // so this can work in place.
    const Vec2i odd = point % 2;
    const Node a = NodeAt(point - odd), b = NodeAt(point + odd);
    NodeAt(point) = {(a.height + b.height) / 2, (a.floor + b.floor) / 2, true};
  });
}

// Finds which of the cell's two triangles holds the place and blends its corners. At (0.75, 0.25)
// within a cell, the cell's node, the one beside it and the far one weigh 0.25, 0.5 and 0.25.
// Places off the grid take the height of its border.
float Terrain::HeightAt(const Vec3& position) const {
  const Vec2 place = glm::clamp((FromAbove(position) - origin) / kCell, Vec2(0), Vec2(size));
  const Vec2i cell(place);
  const Vec2 within = place - Vec2(cell);
  const Vec2i corner = cell + (within.x > within.y ? Vec2i(1, 0) : Vec2i(0, 1));
  const float most = std::max(within.x, within.y), least = std::min(within.x, within.y);
  return NodeAt(cell).height * (1 - most) + NodeAt(corner).height * (most - least) +
         NodeAt(cell + 1).height * least;
}

Vec3 Terrain::NormalAt(const Vec3& position) const {
  // The slope comes from the change in height over one unit to the right and one forward.
  const float here = HeightAt(position);
  return glm::normalize(
      Vec3(here - HeightAt(position + kRight), 1, here - HeightAt(position + kForward)));
}

void Terrain::AddTo(Chunks& chunks) const {
  for (const Tile& tile : tiles) {
    Chunks::Pair& meshes = chunks.TileAt(PointAt(tile.first + kTileCells / 2));
    AddFaces(meshes.nearer, tile, tile.stride);
    // Steps are 1, 2 or 4 cells. Each divides the 12 cells of a tile, so the faces end exactly at
    // its edge; a new stride must keep to that.
    AddFaces(meshes.farther, tile, 2 * tile.stride);
  }
}

void Terrain::AddFaces(BakedMesh& mesh, const Tile& tile, int step) const {
  ForEachPoint(tile.first, tile.first + kTileCells - 1, step, [&](Vec2i cell) {
    const Vec2i ahead = cell + Vec2i(0, step), aside = cell + Vec2i(step, 0);
    AddWater(mesh, tile, cell, ahead, cell + step);
    AddWater(mesh, tile, cell, cell + step, aside);
    AddLand(mesh, tile, cell, ahead, cell + step);
    AddLand(mesh, tile, cell, cell + step, aside);
  });
}

void Terrain::AddLand(BakedMesh& mesh, const Tile& tile, Vec2i a, Vec2i b, Vec2i c) const {
  const Vec3 pa = PointAt(a), pb = PointAt(b), pc = PointAt(c);
  const float water = road.Plan().water;
  // Skipped only when wholly under water. A face that crosses the surface is drawn as land and
  // also gets water.
  if (std::max({pa.y, pb.y, pc.y}) < water) return;

  const GroundStyle& style = theme.ground;
  const std::uint64_t seed = road.Plan().seed;
  // 1 on flat ground, falling as the face gets steeper.
  const float level = glm::normalize(glm::cross(pb - pa, pc - pa)).y;
  const float grain = GridNoise(a + b + c, seed);
  const float patch = SmoothNoise(FromAbove(pa + pb + pc) / 150.0f, seed + 2) + (grain - 0.5f) / 3;
  const auto corner = [&](Vec2i point, const Vec3& at) {
    // Each blend covers the ones before it, so the shore wins over cliffs and cliffs over height.
    // The cliff's share is 0 at a slope of about 33 degrees and 1 at about 44; the shore's colour
    // holds up to 1 above the water and is gone at 5.
    Color color = Lerp(style.low, style.patch, (patch - 0.3f) / 0.4f);
    color = Lerp(color, style.high, (at.y - NodeAt(point).floor - 8) / 50);
    color = Lerp(color, style.cliff, (0.84f - level) / 0.12f);
    color = Lerp(style.shore, color, (at.y - water - 1) / 4);
    return BakedMesh::Corner{at, color.Shade(0.96f + 0.08f * grain)};
  };
  mesh.AddFace({corner(a, pa), corner(b, pb), corner(c, pc)}, tile.sight);
}

void Terrain::AddWater(BakedMesh& mesh, const Tile& tile, Vec2i a, Vec2i b, Vec2i c) const {
  const float water = road.Plan().water;
  if (std::min({NodeAt(a).height, NodeAt(b).height, NodeAt(c).height}) >= water) return;

  const float glint = GridNoise(a + b + c, road.Plan().seed);
  const auto corner = [&](Vec2i point) {
    const Vec3 bed = PointAt(point);
    const float depth = water - bed.y;
    // Foam at 2 above the water, shallow at 2 below it and deep at 18 below; where land meets
    // water the colour is halfway from foam to shallow.
    const Color color = Lerp(Lerp(theme.water.foam, theme.water.shallow, (depth + 2) / 4),
                             theme.water.deep, (depth - 2) / 16);
    return BakedMesh::Corner{{bed.x, water, bed.z}, Mix(color, theme.water.shallow, glint * 0.22f)};
  };
  mesh.AddFace({corner(a), corner(b), corner(c)}, tile.sight, 1);
}

Vec2 Terrain::PlaceOf(Vec2i point) const { return origin + Vec2(point) * kCell; }

Vec3 Terrain::PointAt(Vec2i point) const {
  const Vec2 place = PlaceOf(point);
  return {place.x, NodeAt(point).height, place.y};
}

Terrain::Node& Terrain::NodeAt(Vec2i point) { return nodes[IndexOf(point)]; }
const Terrain::Node& Terrain::NodeAt(Vec2i point) const { return nodes[IndexOf(point)]; }

std::size_t Terrain::IndexOf(Vec2i point) const {
  // Points beyond the grid read its border, which HeightAt relies on when it asks for the node
  // past the last cell.
  point = glm::clamp(point, Vec2i(0), size);
  const auto row = static_cast<std::size_t>(point.y), column = static_cast<std::size_t>(point.x);
  return row * static_cast<std::size_t>(size.x + 1) + column;
}

}  // namespace Ostrel
