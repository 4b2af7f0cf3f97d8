/*
 * Lays out-of-road boxes and revival slots along a road. A marker is moved, a projector finds its
 * point on the road, and a template is instantiated at a child of that point. CheckOutOfRoad
 * advances the marker itself, while RevivalInRoad leaves that to its caller. Bind and the parent
 * object must be set before anything is dropped, and each tool keeps what it dropped in a list for
 * showing, hiding and destroying.
 */
#include "track_tool/road_markers.h"

#include <numeric>

#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "race/layers.h"
#include "race/track/grid.h"

namespace Ostrel {
namespace {

constexpr float kSettleSeconds = 0.01f;
// The length of 10 equals the default moveSpeed, so boxes laid at that step meet end to end on a
// straight road.
constexpr Vec3 kCatchSize{44, 2, 10};
constexpr Vec3 kCatchCenter{0, -14, 0};
constexpr Vec3 kSlotSize{2.6f, 1.5f, 5};

// The mesh is one unit in size, so callers give the box its dimensions through its scale.
Object& AddVisibleBox(Object& parent, const Color& color) {
  Object& box = parent.AddChild("Box");
  box.Add<MeshRenderer>(MeshBuilder().Box(kZero, kOne).Build(), Material::Lit(color));
  return box;
}

// Works from the newest to the oldest and deactivates each object first, so that it is out of play
// whenever Destroy takes effect.
template <class Point>
void DestroyAll(std::vector<Ref<Point>>& points) {
  for (const Ref<Point>& point : points | std::views::reverse) {
    point->GetObject().SetActive(false);
    point->GetObject().Destroy();
  }
  points.clear();
}

}  // namespace

void CheckOutOfRoadPoint::Build(Object& root) {
  root.layer = Layer::OutOfRoad;
  auto& point = root.Add<CheckOutOfRoadPoint>();
  point.boxCollider =
      root.Add<Collider>(Geometry::Box(kCatchSize, kCatchCenter), Collider::Kind::Trigger);
  // The visible box is a child of its own, so hiding it leaves the trigger on root active.
  point.objBox = AddVisibleBox(root, Color::Hex(0xF0484F));
  point.HideBox();
}

void CheckOutOfRoadPoint::ShowBox() const {
  objBox->SetActive(true);
  objBox->SetLocalPosition(boxCollider->GetGeometry().center);
  objBox->SetLocalScale(boxCollider->GetGeometry().size);
}

// Slot 0 is the player's and slot i goes to enemy i - 1, so a grid of more than six places makes
// at() throw. Distances count from the first place: if that were 20 and the next 14, the second
// slot would lie at -6.
void RevivalPoint::Build(Object& root) {
  auto& point = root.Add<RevivalPoint>();
  for (std::size_t i = 0; i < kGrid.size(); ++i) {
    Object& slot = root.AddChild("Slot");
    slot.SetLocalPosition({kGrid[i].offset, 0, kGrid[i].distance - kGrid[0].distance});
    (i == 0 ? point.revivalPlayerSlot : point.revivalEnemies.at(i - 1)) = slot;
    point.arrBox.emplace_back(AddVisibleBox(slot, Color::Hex(i == 0 ? 0x009ECF : 0xFFC158)));
    point.arrBox.back()->SetLocalScale(kSlotSize);
  }
}

void RevivalPoint::SetBoxesActive(bool active) const {
  for (const Ref<Object>& box : arrBox) box->SetActive(active);
}

void RoadWalker::Bind(SplinePath& spline) {
  roadSpline = spline;
  player = GetObject().AddChild("Marker");
  Object& roadPoint = GetObject().AddChild("RoadPoint");
  targetOffset = roadPoint.AddChild("Offset");
  roadProjector = player->Add<SplineProjector>();
  roadProjector->Bind(spline, roadPoint);
}

Object& RoadWalker::Drop(const Templates::Builder& builder, Object& parent) const {
  Object& dropped = Templates::Instantiate("Point", builder, &parent);
  dropped.SetPose(targetOffset->Position(), targetOffset->Rotation());
  return dropped;
}

// The box takes the pose of the road point as the projector last left it. The move follows the
// tangent and can leave a curve, so after the wait the marker is pulled back onto the road, which
// keeps the error from growing with each step.
Routine CheckOutOfRoad::Step() {
  player->SetPosition(player->Position() + roadProjector->Result().forward * moveSpeed);
  lstCheckOutOfRoadPoints.emplace_back(
      Drop(checkOutOfRoadPointTemplate, *pointParent).Require<CheckOutOfRoadPoint>());
  co_await Wait(kSettleSeconds);
  PutMarkerOnRoad();
}

void CheckOutOfRoad::ShowBox() const {
  for (const auto& point : lstCheckOutOfRoadPoints) point->ShowBox();
}

void CheckOutOfRoad::HideBox() const {
  for (const auto& point : lstCheckOutOfRoadPoints) point->HideBox();
}

void CheckOutOfRoad::DestroyCheckPoint() {
  player->SetLocalPosition(kZero);
  // Bind does not apply offset; this does, so boxes laid before the first call lie without it.
  targetOffset->SetLocalPosition(offset);
  targetOffset->SetLocalRotation(kNoRotation);
  DestroyAll(lstCheckOutOfRoadPoints);
}

// Does not advance the marker, so a second call without moving it lays another point in the same
// place.
void RevivalInRoad::SpawnRivivalPoint() {
  PutMarkerOnRoad();
  lstRevivalPoint.emplace_back(
      Drop(revivalPointTemplate, *revivalPointParent).Require<RevivalPoint>());
}

void RevivalInRoad::ShowBox() const {
  for (const auto& point : lstRevivalPoint) point->SetBoxesActive(true);
}

void RevivalInRoad::HideBox() const {
  for (const auto& point : lstRevivalPoint) point->SetBoxesActive(false);
}

void RevivalInRoad::DestroyRevivalPoint() {
  // This is the world's origin, whereas CheckOutOfRoad returns its marker to the origin of its own
  // object.
  player->SetPosition(kZero);
  DestroyAll(lstRevivalPoint);
}

void DrawMarkerDebug::OnFirstFrame() {
  // Read once, so changing turnOn, radius or color after the first frame has no effect.
  if (!turnOn) return;
  GetObject().Add<MeshRenderer>(MeshBuilder().Sphere(kZero, radius, 8).Build(),
                                Material::Unlit(color));
}

void ForceData::AddForce(const Vec3& force) {
  lstForce.push_back(force);
  // Drops at most one force per call, the oldest: with a length of 100, the 101st force pushes out
  // the first.
  if (std::ssize(lstForce) > length) lstForce.pop_front();
}

void ForceData::SlowDownOldForce() {
  for (Vec3& force : lstForce) force = Lerp(force, kZero, smoothSlowDownOldForce * Time::kStep);
}

// Gives a direction without strength: (3, 0, 0) and (0, 4, 0) sum to (3, 4, 0) and give (0.6, 0.8,
// 0).
Vec3 ForceData::GetForce() const {
  return Normalized(std::accumulate(lstForce.begin(), lstForce.end(), kZero));
}

}  // namespace Ostrel
