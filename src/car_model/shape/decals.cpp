/*
 * Lays flat decal outlines onto a car's curved skin. AddDecals ranks the decals in layers, picks
 * the mesh each one lands on and drops the small ones; AddDecal then cuts every suitable triangle
 * of that mesh to the outline and lifts what is left off the surface. Outlines, bounds and
 * triangles are all compared in the plane that Flatten chooses for a facing, so they must share
 * its axes. FindSurface goes the other way, from a point in that plane back to the skin.
 */
#include "engine/render/outline.h"
#include "car_model/shape/bodywork.h"

namespace Ostrel {
namespace {

// Each layer floats this far over the last, enough for the depth buffer at racing distances.
constexpr float kLayerGap = 0.007f;

// The facing's number is the index, so this table has to keep the order of the Facing values.
Vec3 Outward(Facing facing) {
  constexpr Vec3 kDirections[] = {kForward, kBack, kRight, kUp, kUp};
  return kDirections[static_cast<int>(facing)];
}

// Drops the axis that the facing looks along: x and y stay for the ends, z and y for the side, x
// and z for anything seen from above.
Vec2 Flatten(Facing facing, const Vec3& point) {
  if (facing == Facing::Nose || facing == Facing::Tail) return {point.x, point.y};
  return facing == Facing::Side ? Vec2(point.z, point.y) : Vec2(point.x, point.z);
}

// Twice the area of the triangle; positive where `point` lies left of the way from a to b.
float LeftOf(const Vec2& a, const Vec2& b, const Vec2& point) {
  return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
  const auto vertices = mesh.Vertices();
  const auto indices = mesh.Indices();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    visit(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
  }
}

Bounds Extent(const DecalDesign& decal) {
  Bounds extent;
  for (const Vec2& point : decal.outline) extent.Include({point, 0});
  return extent;
}

// Boxes that merely touch do not overlap: with x from 0 to 1 and from 1 to 2, the test 1 < 1
// fails. Decals laid edge to edge can therefore share a layer.
bool Overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Keeps the part of `patch` that lies left of the edge from a to b.
std::vector<Vertex> Clip(const std::vector<Vertex>& patch, Facing facing, Vec2 a, Vec2 b) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < patch.size(); ++i) {
    const Vertex &from = patch[i], &to = patch[(i + 1) % patch.size()];
    const float fromSide = LeftOf(a, b, Flatten(facing, from.position));
    const float toSide = LeftOf(a, b, Flatten(facing, to.position));
    // A corner exactly on the edge is kept here, and its zero product then skips the crossing, so
    // it is not added twice.
    if (fromSide >= 0) kept.push_back(from);
    if (fromSide * toSide >= 0) continue;
    // The signs differ here, so the divisor cannot be zero. Sides of 3 and -1 give t = 0.75, three
    // quarters of the way to `to`.
    const float t = fromSide / (fromSide - toSide);
    Vertex& crossing = kept.emplace_back(from);
    crossing.position = Mix(from.position, to.position, t);
    crossing.normal = Mix(from.normal, to.normal, t);
  }
  return kept;
}

// Whether a face of the skin takes decals from that side. Only the right half is asked.
bool Receives(const CarDesign& car, Facing facing, const Vertex& a, const Vertex& b,
              const Vertex& c) {
  const Vec3 centre = (a.position + b.position + c.position) / 3.0f;
  const Vec3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
  // Faces within about two degrees of edge-on are refused too, since an outline would smear along
  // them.
  if (centre.x < 0 || glm::dot(normal, Outward(facing)) < 0.03f) return false;
  // Glass takes no roof decals. The detour through a Vertex puts kGlass into the form in which a
  // corner holds its finish.
  if (facing == Facing::Roof) return a.finish != Vertex({}, {}, kGlass).finish;
  const bool isEnd = facing == Facing::Nose || facing == Facing::Tail;
  // A face that looks forward or back between the axles is not part of an end, so the centre must
  // lie beyond the axle.
  return !isEnd || glm::dot(centre, Outward(facing)) > car.wheels.axle;
}

void AddDecal(MeshBuilder& mesh, const CarDesign& car, const DecalDesign& decal, const Mesh& skin,
              float lift) {
  std::vector<Vec2> outline = decal.outline;
  // Clip keeps what is left of an edge, so the outline has to run counterclockwise; the other way
  // round, nothing would survive.
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  const Bounds extent = Extent(decal);
  ForEachTriangle(skin, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    Bounds face;
    for (const Vertex* corner : {&a, &b, &c})
      face.Include({Flatten(decal.on, corner->position), 0});
    if (!Overlap(extent, face) || !Receives(car, decal.on, a, b, c)) return;
    std::vector<Vertex> patch{a, b, c};
    // Each edge cuts the whole patch, so the result is right for convex outlines only. The winding
    // of the skin's triangle does not matter, and a patch that runs empty stays empty.
    for (std::size_t i = 0; i < outline.size(); ++i) {
      patch = Clip(patch, decal.on, outline[i], outline[(i + 1) % outline.size()]);
    }
    if (patch.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
    for (const Vertex& corner : patch) {
      mesh.AddVertex({corner.position + corner.normal * lift, corner.normal, decal.finish});
    }
    // The clipped patch is convex, so a fan from its first corner fills it: five corners give
    // three triangles.
    for (std::uint32_t i = 1; i + 1 < patch.size(); ++i) {
      mesh.AddTriangle(first, first + i, first + i + 1);
    }
  });
}

}  // namespace

void AddDecals(MeshBuilder& mesh, const CarDesign& car, const Mesh& skin, const Mesh* cabin,
               Detail detail) {
  // Runs parallel to car.decals. A decal that is skipped below still gets its entry, which keeps
  // the indices matched and the layers the same at every detail.
  std::vector<int> layers;
  for (const DecalDesign& decal : car.decals) {
    const Bounds extent = Extent(decal);
    // Lamps and grilles lie over a stripe that runs down from the bonnet or the boot.
    int layer = decal.on == Facing::Nose || decal.on == Facing::Tail ? 2 : 1;
    for (std::size_t below = 0; below < layers.size(); ++below) {
      const DecalDesign& other = car.decals[below];
      if (other.on == decal.on && Overlap(Extent(other), extent)) {
        // Later decals lie over earlier ones. Three that overlap on the roof get layers 1, 2 and
        // 3, while one that stands apart stays at 1.
        layer = std::max(layer, layers[below] + 1);
      }
    }
    layers.push_back(layer);

    const Mesh* target = decal.on == Facing::Roof ? cabin : &skin;
    const float size = std::sqrt(std::abs(SignedArea(decal.outline)));
    const bool isLamp = decal.finish.emission > 0 && decal.on == Facing::Tail;
    // Roof decals are dropped when there is no cabin. Glowing decals on the tail stay at any size,
    // so that they still show from afar.
    if (!target || (size < FinenessOf(detail).smallest && !isLamp)) continue;
    // Depth is coarser far away, so the gap triples: layer 2 floats 0.014 up close and 0.042 at
    // Far.
    const float lift = kLayerGap * layer * (detail == Detail::Far ? 3 : 1);
    mesh.Mirrored([&] { AddDecal(mesh, car, decal, *target, lift); });
  }
}

std::optional<Vec3> FindSurface(const Mesh& mesh, Facing from, const Vec2& at) {
  // Rounding can put a point on a shared edge just outside both triangles; the tolerance lets it
  // still hit one.
  constexpr float kEdgeTolerance = -1e-4f;
  std::optional<Vec3> outermost;
  ForEachTriangle(mesh, [&](const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 p = Flatten(from, a.position), q = Flatten(from, b.position);
    const Vec2 r = Flatten(from, c.position);
    const float area = LeftOf(p, q, r);
    // A triangle seen edge-on has next to no area to divide by.
    if (std::abs(area) < 1e-7f) return;
    // Dividing by the signed area makes the weights positive inside for either winding, and they
    // add up to one.
    const Vec3 weights = Vec3(LeftOf(q, r, at), LeftOf(r, p, at), LeftOf(p, q, at)) / area;
    if (std::min({weights.x, weights.y, weights.z}) < kEdgeTolerance) return;
    const Vec3 point = a.position * weights.x + b.position * weights.y + c.position * weights.z;
    // All triangles over the point compete, whichever way they face, and the one furthest out
    // wins. Without a hit the result stays empty.
    if (!outermost || glm::dot(point - *outermost, Outward(from)) > 0) outermost = point;
  });
  return outermost;
}

}  // namespace Ostrel
