/*
 * Adds the solid parts that sit on or in the body to a mesh the caller owns. Most functions first
 * measure their part against the smallest size of the detail level and leave if it is too small,
 * then turn the design into rings or a profile for the builder to loft or lathe. At Showroom that
 * size is zero, so nothing is dropped for being small. Parts off the centre line are described for
 * one side and mirrored.
 */
#include "car_model/shape/bodywork.h"

namespace Ostrel {
namespace {

// Something on the centre line is built once, anything else on both sides.
void OnBothSides(MeshBuilder& mesh, bool isCentred, const MeshBuilder::Steps& steps) {
  if (isCentred) return steps();
  mesh.Mirrored(steps);
}

// Bends an ellipse toward a box. With `square` at 0 the power is 1 and the ring is an ellipse; at
// 1 the power is 0.25, and a point at 45 degrees moves out from 71% to 92% of both radii.
std::vector<Vec3> PodRing(const PodDesign& pod, const PodDesign::Section& section, int sides) {
  const float power = Mix(1.0f, 0.25f, pod.square);
  const Vec2 centre{pod.x, (section.bottom + section.top) / 2};
  // With no point on an axis the ring would fall short of its size.
  const float fill = std::pow(std::cos(kPi / sides), -power);
  // With four sides and a power of 1, each point sits at 0.707 of the radii; a fill of 1.414
  // brings it back out to the full half width and height.
  const Vec2 radii = Vec2(section.halfWidth, (section.top - section.bottom) / 2) * fill;
  std::vector<Vec3> ring;
  for (int i = 0; i < sides; ++i) {
    // The half step puts a flat edge at the top and not a point.
    const float angle = 2 * kPi * (i + 0.5f) / sides;
    const Vec2 round{std::sin(angle), std::cos(angle)};
    // The sign is taken apart because a negative number has no real fractional power.
    const Vec2 squared = glm::sign(round) * glm::pow(glm::abs(round), Vec2(power));
    ring.emplace_back(centre + radii * squared, section.z);
  }
  return ring;
}

// From the back to the middle of the face, which is the last segment.
std::vector<Vec2> BarrelProfile(const BarrelDesign& barrel, Detail detail) {
  // Points are radius and distance along the barrel, with the face near 0 and the back at minus
  // the length. AddBarrel finds the face by position, so every profile must end with its segment.
  const float radius = barrel.radius, bore = radius * barrel.bore, back = -barrel.length;
  const Vec2 rim{radius, -0.3f * (radius - bore)};
  if (detail == Detail::Showroom) {
    return {
        {0, back},           {radius, back}, rim, {(radius + bore) / 2, 0}, {bore, -0.1f * radius},
        {0, -0.05f * radius}};
  }
  // The race is seen from behind, where a lamp that looks ahead shows only its back.
  if (barrel.on == Facing::Nose) return {{0, back * 1.3f}, {radius, 0}, {0, 0}};
  // At this distance the back is left open, which saves a ring of triangles.
  if (detail == Detail::Far) return {{radius, back}, {bore, 0}, {0, 0}};
  return {{radius, back}, rim, {bore, 0}, {0, 0}};
}

// Wide barrels get as many sides as a wheel, as their corners would show. Narrow ones at the tail
// get two extra: eight at Near, where others have six.
int BarrelSides(const BarrelDesign& barrel, Detail detail) {
  const Fineness fineness = FinenessOf(detail);
  if (barrel.radius > 0.3f) return fineness.wheelSides;
  return fineness.roundSides + (barrel.on == Facing::Tail ? 2 : 0);
}

}  // namespace

void AddPod(MeshBuilder& mesh, const PodDesign& pod, Detail detail) {
  const Fineness fineness = FinenessOf(detail);
  std::vector<std::vector<Vec3>> rings;
  Bounds extent;
  for (const PodDesign::Section& section : pod.sections) {
    rings.push_back(PodRing(pod, section, fineness.roundSides));
    for (const Vec3& point : rings.back()) extent.Include(point);
  }
  // Measures the diagonal of one side's pod: under 0.2 it is dropped at Near, under 1.2 at Far.
  if (glm::length(extent.Size()) < fineness.smallest * 2.5f) return;
  const auto skin = [&](int, int) { return pod.finish; };
  OnBothSides(mesh, pod.x == 0,
              [&] { mesh.Use(pod.mouth).Smooth(62).Loft(rings, {.surfaceAt = skin}); });
}

// The outline is drawn from the side, its x running along the car and its y up. `plate.x` holds
// the two places across the car between which it is stretched.
void AddPlate(MeshBuilder& mesh, const PlateDesign& plate, Detail detail) {
  const auto ring = [&](float x) {
    std::vector<Vec3> points;
    points.reserve(plate.outline.size());
    for (const Vec2& point : plate.outline) points.emplace_back(x, point.y, point.x);
    return points;
  };
  Bounds extent;
  for (const Vec3& point : ring(plate.x.x)) extent.Include(point);
  // Both rings have the same outline, so one point of the second is enough to add the thickness.
  extent.Include(ring(plate.x.y).front());
  if (glm::length(extent.Size()) < FinenessOf(detail).smallest * 1.5f) return;
  // A plate from -0.6 to 0.6 spans the car and is built once; one from 0.5 to 0.55 is mirrored.
  OnBothSides(mesh, plate.x.x == -plate.x.y, [&] {
    mesh.Use(plate.finish).Smooth(35).Loft({ring(plate.x.x), ring(plate.x.y)});
  });
}

void AddTube(MeshBuilder& mesh, const TubeDesign& tube, Detail detail) {
  const Fineness fineness = FinenessOf(detail);
  // The limit on the radius is 0.01 at Near and 0.06 at Far.
  if (tube.radius < fineness.smallest / 8) return;
  mesh.Use(tube.finish).Smooth(100).Mirrored([&] {
    mesh.Tube(tube.points, tube.radius, tube.radius, fineness.tubeSides);
  });
}

void AddBarrel(MeshBuilder& mesh, const BarrelDesign& barrel, float z, Detail detail) {
  const bool isTailLamp = barrel.face.emission > 0 && barrel.on == Facing::Tail;
  // Tail lamps are kept at any size, so that a car far ahead can still be seen by them.
  if (barrel.radius * 2 < FinenessOf(detail).smallest && !isTailLamp) return;
  const std::vector<Vec2> profile = BarrelProfile(barrel, detail);
  const int faceSegment = static_cast<int>(profile.size()) - 2;
  const int sides = BarrelSides(barrel, detail);
  // The lathe turns its profile about the upright axis; a quarter turn lays the barrel down,
  // facing ahead on the nose and backward otherwise.
  const Placement placement{.at = {barrel.at, z},
                            .turn = {barrel.on == Facing::Nose ? 90 : -90, 0, 0}};
  OnBothSides(mesh, barrel.at.x == 0, [&] {
    mesh.Push(placement).Smooth(50);
    mesh.Lathe(profile, sides, [&](int segment, int) {
      return segment == faceSegment ? barrel.face : barrel.finish;
    });
    mesh.Pop();
  });
}

void AddMirrors(MeshBuilder& mesh, const Vec3& at, Detail detail) {
  if (detail == Detail::Far) return;
  const int sides = FinenessOf(detail).roundSides;
  std::vector<Vec2> profile{{0, -0.12f}, {1, 0.05f}, {0, 0.05f}};
  if (detail == Detail::Showroom) {
    profile = {{0, -0.1f}, {0.6f, -0.08f}, {0.95f, -0.02f}, {1, 0.05f}, {0.85f, 0.05f}, {0, 0.05f}};
  }
  // Only the showroom profile has a glass segment, its last. At Near, -1 matches no segment and
  // the whole mirror is painted.
  const int glass = detail == Detail::Showroom ? static_cast<int>(profile.size()) - 2 : -1;
  mesh.Smooth(60).Mirrored([&] {
    // The profile has a radius of 1, so the scale sets the real size: an oval 0.3 wide and 0.17
    // high, with its flat side to the rear.
    mesh.Push({.at = at, .turn = {-90, 0, 0}, .scale = {0.15f, 1, 0.085f}});
    mesh.Lathe(profile, sides,
               [&](int segment, int) { return segment == glass ? kSteel : kBodyPaint; });
    mesh.Pop();
  });
  // The stalk stays outside the mirrored steps because AddTube mirrors by itself.
  AddTube(mesh, {kBlackTrim, 0.03f, {at, at + Vec3(-0.26f, -0.19f, 0.02f)}}, detail);
}

void AddDriver(MeshBuilder& mesh, const Vec3& helmet, Detail detail) {
  constexpr float kRadius = 0.23f;
  const int sides = FinenessOf(detail).roundSides;
  std::vector<std::vector<Vec3>> rings;
  constexpr float kLatitudes[] = {-60, -20, 22, 58, 90};
  for (const float latitude : kLatitudes) {
    auto& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      // At latitude 90 all points fall on one spot; using kUp itself keeps them exactly equal.
      const Vec3 way = Euler(-latitude, 360.0f * side / sides, 0) * kForward;
      ring.push_back(helmet + (latitude == 90 ? kUp : way) * kRadius);
    }
  }
  const auto surfaceAt = [&](int row, int side) {
    const bool facesForward = std::cos(2 * kPi * (side + 0.5f) / sides) > 0.2f;
    // Row 1 runs from latitude -20 to 22 and holds the visor. With six sides, the two panels
    // centred 30 degrees off straight ahead pass the test and become glass.
    if (row == 1) return facesForward ? kGlass : kBodyPaint;
    return Glossy(0xF4F6FA);
  };
  mesh.Smooth(80).Loft(rings, {.caps = false, .surfaceAt = surfaceAt});
  if (detail == Detail::Far) return;
  // The shoulders reach up to 0.15 below the helmet's centre, past its open lower ring at 0.2.
  mesh.Use(Matte(0x39415A))
      .Ellipsoid(helmet + Vec3(0, -0.45f, -0.03f), {0.34f, 0.3f, 0.22f}, sides);
}

}  // namespace Ostrel
