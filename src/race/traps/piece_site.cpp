#include "race/traps/piece_site.h"

#include "engine/animation/animator.h"
#include "data/keys.h"
#include "race/layers.h"
#include "race/traps/trap_models.h"

namespace Ostrel {
namespace {

// About five seconds ahead, where the largest piece is a dozen pixels high.
constexpr float kDrawDistance = 300;
// Clear of the road's flat strips, which cut the corners of its curve.
constexpr float kMarkHeight = 0.09f;
constexpr float kSweepHeight = 3;
constexpr float kSweepOverhang = 12;

}  // namespace

PieceSite::PieceSite(Object& root, const SplinePath& road, const PiecePlan& plan,
                     const PieceKind& kind)
    : plan(plan), root(root), body(root.AddChild("Body")), road(road), kind(kind) {}

void PieceSite::Settle(TrapBase& added) {
  trap = added;
  added.objRender = added.tfRotation = body;
  added.size = plan.size;
  added.left_right = plan.offset;
  added.up_down = plan.height;
  root.SetPosition(RoadAt(0).position);
  added.TrapBase::Refresh();
}

Vec3 PieceSite::OnRoad(float along, float across, float above) const {
  const SplineSample at = RoadAt(along);
  return root.PointToLocal(at.position + at.Right() * across + at.up * above);
}

float PieceSite::EdgeX(float side, float margin) const {
  return (side * (plan.roadWidth / 2 + margin) - plan.offset) / plan.size;
}

void PieceSite::Finish() {
  // From the middle of the road again: from far aside, another part of it might be the nearest.
  root.SetPosition(RoadAt(0).position);
  trap->Refresh();
  const auto claim = [this](float left, float right) {
    AddSweep(left, right);
    AddWarningSign((left + right) / 2);
    AddWarningMarks(plan.offset + left * plan.size, plan.offset + right * plan.size);
  };
  if (kind.opening > 0) {
    claim(-kind.width / 2, -kind.opening / 2);
    claim(kind.opening / 2, kind.width / 2);
  } else if (kind.IsHarmful()) {
    claim(-kind.width / 2, kind.width / 2);
  }
  if (fixed.TriangleCount() > 0) AddPart(root, "Frame", fixed.Build());
}

// A scan that saw only where a moving part is now would send a car to where it will be.
void PieceSite::AddSweep(float left, float right) {
  // Nor may it take a crack beside the trap, or the air beyond the road's edge, for a way through.
  const float narrowest = kSafeLaneWidth / plan.size - 1e-3f;
  if (left - EdgeX(-1, 0) < narrowest) left = std::min(left, EdgeX(-1, kSweepOverhang));
  if (EdgeX(1, 0) - right < narrowest) right = std::max(right, EdgeX(1, kSweepOverhang));
  Object& sweep = trap->objRender->AddChild("Sweep");
  sweep.layer = Layer::Trap;
  sweep.Add<Collider>(Geometry::Box({right - left, kSweepHeight, kind.length},
                                    {(left + right) / 2, kSweepHeight / 2, 0}),
                      Collider::Kind::Trigger);
}

// Two seconds away the trap itself is a dozen pixels wide, so a sign hovers over its lane.
void PieceSite::AddWarningSign(float x) {
  constexpr float kHeight = 13.2f, kInset = 1.5f;
  x = std::clamp(x, EdgeX(-1, -kInset), EdgeX(1, -kInset));
  fixed.Push({{x, kHeight, -2.2f}});
  Trim::WarningSign(fixed, kZero, 3.4f);
  fixed.Use(Trim::kMarkRed).Polygon({{-1.5f, -2.1f}, {1.5f, -2.1f}, {0, -3.4f}}).Pop();
}

// Bands of slanted stripes across the lanes that the trap reaches, longer as it comes nearer.
void PieceSite::AddWarningMarks(float left, float right) {
  constexpr std::array<Vec2, 3> kBands{{{-24, 1.6f}, {-15, 2.4f}, {-6, 3.2f}}};
  const float edge = plan.roadWidth / 2 - 0.3f;
  left = std::max(left, -edge);
  right = std::min(right, edge);
  if (left >= right) return;
  for (const Vec2& band : kBands) {
    const float near = band.x - kind.length * plan.size / 2;
    Trim::Stripes(fixed, right - left, Trim::kMarkRed, Trim::kMarkWhite, [&](float x, float y) {
      return OnRoad(near + y * band.y, left + x, kMarkHeight);
    });
  }
}

MeshRenderer& AddPart(Object& parent, const char* name, MeshPtr mesh, const Vec3& at) {
  Object& part = parent.AddChild(name);
  part.SetLocalPosition(at);
  MeshRenderer& renderer = part.Add<MeshRenderer>(std::move(mesh), Material::Glossy());
  renderer.maxDistance = kDrawDistance;
  renderer.givesWay = true;
  return renderer;
}

Collider& AddHarm(Object& parent, Geometry geometry) {
  Object& harm = parent.AddChild("Harm");
  harm.layer = Layer::Trap;
  harm.tag = Tagkeys::Trap;
  return harm.Add<Collider>(std::move(geometry));
}

void AddCycle(Object& object, float seconds, float phase,
              std::function<void(Object&, float)> pose) {
  const auto poseAt = [&object, seconds, phase, pose = std::move(pose)](float time) {
    pose(object, Repeat(time / seconds + phase, 1));
  };
  poseAt(0);
  object.Add<Animator>().AddState(
      {.name = "Cycle", .duration = seconds, .loops = true, .pose = {object, poseAt}});
}

}  // namespace Ostrel
