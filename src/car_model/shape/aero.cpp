/*
 * Builds the meshes of a car's front and rear parts, fitted to the mounts that its body left. The
 * main shapes are lofted from cross-sections listed from the centre line outwards on the right,
 * which AcrossTheCar completes with the left half. BuildFront starts with the splitter, whose
 * outer corner places the fences. BuildRear makes either a ducktail that grows out of the deck or
 * a wing on posts. In these coordinates z grows towards the nose, and plate outlines are given as
 * z and y.
 */
#include "car_model/shape/bodywork.h"
#include "car_model/shape/car_body.h"

namespace Ostrel {
namespace {

using Ring = std::vector<Vec3>;

// The same rings for the left half, put before those of the right.
std::vector<Ring> AcrossTheCar(std::vector<Ring> right) {
  // Runs from the outermost ring inwards and leaves out the first, which lies on the centre line
  // and would otherwise be there twice. Rings at x 0, 1 and 2 become -2, -1, 0, 1, 2. There must
  // be at least one ring, and the first must be at x 0.
  std::vector<Ring> rings(right.rbegin(), right.rend() - 1);
  for (Ring& ring : rings) {
    for (Vec3& point : ring) point.x = -point.x;
  }
  rings.insert(rings.end(), right.begin(), right.end());
  return rings;
}

// The slab under the nose. Returns the outer corner of its top.
Vec3 AddSplitter(MeshBuilder& mesh, const FrontDesign& front, const CarDesign& car,
                 const Ring& chin) {
  // The slab is level at the height of the chin's middle point, whatever the chin does further
  // out.
  const float bottom = chin.front().y - 0.04f, top = bottom + front.thickness;
  // Limited by both measures, so that a thin or short splitter keeps some of its flat face. A
  // thickness of 0.1 and a reach of 0.2 give min(0.03, 0.12) = 0.03.
  const float chamfer = std::min(front.thickness * 0.3f, front.reach * 0.6f);
  std::vector<Ring> rings;
  for (const Vec3& point : chin) {
    const float x = point.x * 1.04f, edge = point.z + front.reach;
    // The slab runs 0.6 back from its edge, but stops at the rearmost place the car allows for a
    // front.
    const float back = std::max(edge - 0.6f, RearmostOfFront(car));
    rings.push_back({{x, top, back},
                     {x, top, edge - chamfer - 0.03f},
                     {x, top - chamfer, edge},
                     {x, bottom, edge - chamfer / 2},
                     {x, bottom, back}});
  }
  const auto surfaceAt = [&](int, int side) {
    // Side n lies between points n and n + 1 of a ring, so 1 and 2 are the two slopes that meet at
    // the leading edge.
    return side == 1 || side == 2 ? front.edge : front.finish;
  };
  mesh.Use(front.finish).Smooth(50).Loft(AcrossTheCar(rings), {.surfaceAt = surfaceAt});
  // Point 1 is where the flat top ends and the chamfer begins.
  return rings.back()[1];
}

void AddFences(MeshBuilder& mesh, const FrontDesign& front, const CarDesign& car,
               const Vec3& corner, Detail detail) {
  const float back = std::max(corner.z - 0.55f, RearmostOfFront(car));
  // The corner is on top of the splitter, so taking off the thickness puts the foot level with its
  // underside.
  const float foot = corner.y - front.thickness, top = corner.y + front.fence;
  const Vec2 sides{corner.x - 0.01f, corner.x + 0.035f};
  const float tip = corner.z + 0.06f;
  AddPlate(mesh,
           {front.edge,
            sides,
            {{back, foot}, {tip, foot}, {tip - 0.06f, Mix(foot, top, 0.6f)}, {back, top}}},
           detail);
  for (int i = 1; i <= front.winglets; ++i) {
    // The 0.3 keeps the highest winglet below the top of the fence: with two on a fence of 0.42
    // they rise to about 0.18 and 0.37.
    const float rise = front.fence * i / (front.winglets + 0.3f);
    const Vec2 trailing{Mix(tip, back, 0.75f), corner.y + rise};
    // Half the rise of the trailing edge, so a winglet climbs towards the back.
    const Vec2 leading{tip - 0.03f * i, corner.y + rise * 0.5f};
    // The inner end moves outwards with each level, from 0.47 to 0.64 of the corner's x, which
    // makes the upper winglets shorter.
    const Vec2 across{corner.x * (0.3f + 0.17f * i), corner.x};
    AddPlate(mesh,
             {i % 2 == 1 ? front.finish : front.edge,
              across,
              {trailing, leading, trailing - Vec2(0, 0.05f)}},
             detail);
  }
}

void AddLampBar(MeshBuilder& mesh, const FrontDesign& front, const Ring& chin, Detail detail) {
  // Leaves room for the outermost lamp. Two lamps give 0.70, while the second is centred at 0.17 +
  // 0.33 = 0.5 and reaches 0.65 with its radius.
  const float halfWidth = 0.06f + 0.32f * front.lamps;
  const float z = chin.front().z + std::max(front.reach - 0.1f, 0.04f);
  const float foot = chin.front().y, bar = foot + 0.42f;
  // The chin can lie at a different z further out, so the foot of the bar takes its depth from the
  // chin point closest to it in x.
  const auto nearest =
      std::ranges::min(chin, {}, [&](const Vec3& point) { return std::abs(point.x - halfWidth); });
  const Vec3 root{halfWidth, foot, nearest.z + front.reach - 0.12f};
  AddTube(mesh,
          {front.edge,
           0.055f,
           {{0, bar, z}, {halfWidth - 0.1f, bar, z}, {halfWidth, bar - 0.1f, z}, root}},
          detail);
  for (int i = 0; i < front.lamps; ++i) {
    const BarrelDesign lamp{.on = Facing::Nose,
                            .finish = kBlackTrim,
                            .face = Glowing(0xFFE58A),
                            .at = {0.17f + 0.33f * i, bar},
                            .radius = 0.15f,
                            .length = 0.16f,
                            .bore = 0.82f};
    AddBarrel(mesh, lamp, z + 0.14f, detail);
  }
}

void AddDucktail(MeshBuilder& mesh, const RearDesign& rear, const Mounts& mounts) {
  std::vector<Ring> rings;
  // The rear and front points of the deck are pairs, so both lists must be equally long and in the
  // same order.
  for (std::size_t i = 0; i < mounts.deckRear.size(); ++i) {
    const Vec3 &back = mounts.deckRear[i], &front = mounts.deckFront[i];
    // The lip stays nearly level where the deck under it falls away.
    const float lip = Mix(back.y, mounts.deckRear.front().y, 0.5f) + rear.plate;
    const Vec3 tip{back.x, lip, back.z - rear.chord * 0.5f};
    // The ends that meet the deck are sunk slightly below it, by 0.01 in front and 0.04 behind, so
    // that no gap shows.
    rings.push_back({front + kDown * 0.01f, tip + Vec3(0, 0, 0.02f), tip + kDown * 0.05f,
                     back + kDown * 0.04f});
  }
  // Side 1 is the narrow face at the tip of the lip.
  const auto surfaceAt = [&](int, int side) { return side == 1 ? rear.edge : rear.finish; };
  mesh.Use(rear.finish).Smooth(30).Loft(AcrossTheCar(rings), {.surfaceAt = surfaceAt});
}

// An aerofoil across the car, whose trailing edge is at `edge` and whose tips sweep back a little.
void AddBlade(MeshBuilder& mesh, const RearDesign& rear, const Vec3& edge, float chord) {
  std::vector<Ring> rings;
  for (const float across : {0.0f, 1.0f}) {
    // The centre section is moved 0.08 forward and the tip is not, which gives the sweep.
    const Vec3 at{edge.x * across, edge.y, edge.z + 0.08f * (1 - across)};
    rings.push_back({at, at + Vec3(0, -0.045f, 0), at + Vec3(0, -0.15f, chord * 0.6f),
                     at + Vec3(0, -0.1f, chord), at + Vec3(0, -0.07f, chord * 0.5f)});
  }
  const auto surfaceAt = [&](int, int side) { return side == 0 ? rear.edge : rear.finish; };
  mesh.Use(rear.finish).Smooth(40).Loft(AcrossTheCar(rings), {.surfaceAt = surfaceAt});
}

void AddWing(MeshBuilder& mesh, const RearDesign& rear, const CarDesign& car, const Mounts& mounts,
             Detail detail) {
  // The posts of a hoop stand on the outermost deck point, other posts on the middle one: with
  // five points, index 4 or 2.
  const std::size_t leg = rear.hoop ? mounts.deckRear.size() - 1 : mounts.deckRear.size() / 2;
  const Vec3 &back = mounts.deckRear[leg], &front = mounts.deckFront[leg];
  // Measured from the highest point of the deck's rear edge, so the blade clears a deck that isn't
  // level.
  const float deck = std::ranges::max(mounts.deckRear, {}, &Vec3::y).y;
  // A hoop's blade ends just outside its posts. Where the car asks for clearance, the blade takes
  // the car's own span instead.
  const bool standsOnTips = rear.hoop && car.mounts.rearClearance == 0;
  const Vec3 edge{standsOnTips ? back.x + 0.06f : car.mounts.rearSpan,
                  deck + std::max(rear.lift, car.mounts.rearClearance),
                  back.z - rear.chord * 0.55f};

  constexpr float kDeckGap = 0.2f;
  for (int level = 0; level < rear.decks; ++level) {
    // Each further blade is 0.2 higher, 0.06 further back and a quarter of the first chord
    // shorter: a chord of 0.6 is followed by 0.45.
    AddBlade(mesh, rear, edge + Vec3(0, kDeckGap, -0.06f) * static_cast<float>(level),
             rear.chord * (1 - 0.25f * level));
  }
  const float thickness = rear.hoop ? 0.06f : 0.025f;
  const float under = edge.y - 0.1f, heel = rear.hoop ? back.z : back.z + 0.12f;
  // The deck's height at the heel is read off the line between its rear and front points, because
  // an ordinary post starts 0.12 ahead of the rear one. Both feet go 0.05 into the deck.
  const std::vector<Vec2> post{
      {heel, Mix(back.y, front.y, InverseLerp(back.z, front.z, heel)) - 0.05f},
      {front.z, front.y - 0.05f},
      {edge.z + rear.chord * 0.9f, under},
      {edge.z + (rear.hoop ? 0.02f : rear.chord * 0.4f), rear.hoop ? edge.y - 0.01f : under}};
  // Posts and end plates are kept at every distance, or the blade would hang in the air.
  detail = std::max(detail, Detail::Near);
  AddPlate(mesh,
           {rear.hoop ? rear.finish : kBlackTrim, {back.x - thickness, back.x + thickness}, post},
           detail);
  if (rear.plate == 0) return;
  // Measured from the topmost blade. Two decks and a plate of 0.52 span from 0.27 above the lower
  // blade's edge to 0.25 below it, which covers both.
  const float top = edge.y + kDeckGap * (rear.decks - 1) + 0.07f, bottom = top - rear.plate;
  const float tail = edge.z - 0.08f, nose = edge.z + rear.chord + 0.06f;
  AddPlate(
      mesh,
      {rear.edge,
       {edge.x - 0.01f, edge.x + 0.04f},
       {{tail - 0.04f, top}, {tail + 0.06f, bottom}, {nose, bottom}, {nose - 0.1f, top - 0.08f}}},
      detail);
}

}  // namespace

MeshPtr BuildFront(const FrontDesign& front, const CarDesign& car, const Mounts& mounts,
                   Detail detail) {
  MeshBuilder mesh;
  const Vec3 corner = AddSplitter(mesh, front, car, mounts.chin);
  if (front.fence > 0) AddFences(mesh, front, car, corner, detail);
  if (front.lamps > 0) AddLampBar(mesh, front, mounts.chin, detail);
  return mesh.Build();
}

MeshPtr BuildRear(const RearDesign& rear, const CarDesign& car, const Mounts& mounts,
                  Detail detail) {
  MeshBuilder mesh;
  // A car without a deck to speak of carries even a ducktail as a wing.
  if (rear.lift == 0 && car.mounts.rearClearance == 0) {
    AddDucktail(mesh, rear, mounts);
  } else {
    AddWing(mesh, rear, car, mounts, detail);
  }
  return mesh.Build();
}

}  // namespace Ostrel
