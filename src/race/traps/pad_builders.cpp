/*
 * Builds the pads that cars drive over, for the bomb and the squid, and the window they crash
 * through. A pad pairs a trigger on the root with a picture under `body`, so the trap can hide the
 * picture and go on catching cars. The bomb that a car then carries, and its blast, are templates
 * found by name, so RegisterPadTemplates has to run before a car reaches a bomb pad. The window is
 * made of separate kinematic shards, which wait for TestWindow to set them free.
 */
#include "engine/render/outline.h"
#include "engine/scene/templates.h"
#include "framework/effects/delay_despawn.h"
#include "framework/effects/particle_styles.h"
#include "data/keys.h"
#include "race/layers.h"
#include "race/traps/loose_props.h"
#include "race/traps/pads.h"
#include "race/traps/piece_site.h"
#include "race/traps/popup_squid_attack.h"
#include "race/traps/trap_builders.h"
#include "race/traps/trap_models.h"

namespace Ostrel {
namespace {

using namespace Trim;

constexpr char kBombTemplate[] = "Statuses/Bomb";
constexpr char kBlastTemplate[] = "Effects/BombBlast";

// Beside what is drawn, not under it: a pad that has been used and vanished still catches every
// car that comes after.
TrapCollider& AddPadTrigger(PieceSite& site, float width) {
  Object& trigger = site.root.AddChild("Trigger");
  trigger.layer = Layer::Trap;
  // Centred at half its height, the box reaches from the road up to 3.
  trigger.Add<Collider>(Geometry::Box({width, 3, width}, kUp * 1.5f), Collider::Kind::Trigger);
  return trigger.Add<TrapCollider>();
}

Object& AddLitBomb(Object& parent) {
  Object& bomb = AddPart(parent, "Bomb", TrapModels::BombBall()).GetObject();
  Object& fuse = bomb.AddChild("Fuse");
  fuse.SetLocalPosition(TrapModels::kFuseTip);
  fuse.Add<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Streak,
                                         .glow = 0.5f,
                                         .rate = 30,
                                         .lifetime = {0.15f, 0.3f},
                                         .speed = {2, 4},
                                         .spread = {0, 180},
                                         .size = {0.1f, 0.16f},
                                         .stretch = 0.08f,
                                         .colors = {kWhite, kAmber.color, kRed.color.WithAlpha(0)},
                                         .followEmitter = true});
  return bomb;
}

void BuildBombStatus(Object& root) {
  root.Add<Bomb>().effTemplate = kBlastTemplate;
  AddCycle(AddLitBomb(root), 0.28f, 0, [](Object& self, float cycle) {
    self.SetLocalPosition({0, 0.45f, -0.9f});
    // Swings between 0 and 1, which takes the scale from 0.7 to 0.85 and the red channel from 1 to
    // 5.
    const float throb = 0.5f + 0.5f * std::sin(2 * kPi * cycle);
    self.SetLocalScale(Mix(0.7f, 0.85f, throb));
    self.Require<MeshRenderer>().material.color = {1 + 4 * throb, 1, 1};
  });
}

void BuildBlast(Object& root) {
  Framework::AddExplosion(root).GetObject().SetLocalScale(1.3f);
  root.Add<Framework::DelayDespawn>().poolKey = PoolKeys::hit_wall;
}

void AddShard(Object& window, const std::vector<Vec2>& corners, const Color& tint) {
  // Takes exactly three corners into account. The mesh is shifted by -middle and the part placed
  // at +middle, so the shard is drawn where the corners say but tumbles about its own centre.
  const Vec2 middle = (corners[0] + corners[1] + corners[2]) / 3.0f;
  Bounds extent;
  for (const Vec2& corner : corners) extent.Include({corner - middle, 0});
  MeshBuilder mesh;
  mesh.Push({Vec3(-middle, 0)}).Polygon(corners);
  // The mesh is already shifted, so adding middle.y restores the height in the pane: alpha runs
  // from 0.3 at the foot to 0.6 at height 5.
  mesh.Recolor(0, [&](Vec3 at, Color) { return tint.WithAlpha(0.3f + 0.06f * (at.y + middle.y)); });
  MeshRenderer& glass = AddPart(window, "Shard", mesh.Build(), {middle, 0});
  glass.material = Material::Transparent();
  glass.material.twoSided = true;
  Object& shard = glass.GetObject();
  shard.layer = Layer::Debris;
  RigidBody& body = shard.Add<RigidBody>();
  // Holds the shard in place until TestWindow clears the flag.
  body.SetKinematic(true);
  body.drag = 0.8f;
  // Half the triangle's extent, since a full box would stick out past its slanted sides. A shard 1
  // wide and 5 high gets a box of 0.5 by 2.5.
  shard.Add<Collider>(Geometry::Box({extent.Size().x / 2, extent.Size().y / 2, 0.3f}));
}

}  // namespace

void BuildBombPad(PieceSite& site) {
  auto& trap = site.Found<Trap_Bomb>();
  trap.bombTemplate = kBombTemplate;
  trap.trapCollider = AddPadTrigger(site, 2.8f);
  site.fixed.Use(kIron)
      .Disc(kUp * 0.09f, kUp, 1.9f, 14)
      .Use(kMarkRed)
      .Disc(kUp * 0.12f, kUp, 1.5f, 14);
  AddCycle(AddLitBomb(site.body), 1, site.plan.phase, [](Object& self, float cycle) {
    self.SetLocalScale(1.6f);
    // Half a sine wave makes a hop, from 1.7 up to 3 and back, with a sharp turn at the bottom
    // where the cycle restarts.
    self.SetLocalPosition(kUp * (1.7f + 1.3f * std::sin(kPi * cycle)));
  });
}

void BuildSquidPad(PieceSite& site) {
  auto& trap = site.Found<Trap_SquidAttack>();
  trap.trapCollider = AddPadTrigger(site, 3.2f);
  std::vector<Vec2> puddle = CircleOutline(2.3f, 20);
  // Gives the circle five lobes, with a radius between about 1.91 and 2.69. Each point moves along
  // its own ray, so its angle stays the same.
  for (Vec2& point : puddle) point *= 1 + 0.17f * std::sin(5 * std::atan2(point.y, point.x));
  // The outline is drawn in XY, and the turn of 90 about X lays it flat on the road.
  site.fixed.Push({.at = kUp * 0.1f, .turn = {90, 0, 0}})
      .Use(Color::Hex(0x3A1568), 0.6f, 0.5f)
      .Polygon(puddle)
      .Pop();
  AddCycle(AddPart(site.body, "Squid", TrapModels::Squid()).GetObject(), 0.9f, site.plan.phase,
           [](Object& self, float cycle) {
             // The squid gets thinner as it gets taller, and the other way round.
             const float stretch = 0.1f * std::sin(2 * kPi * cycle);
             self.SetLocalScale({1.1f - stretch, 1.15f + stretch, 1.1f - stretch});
           });
}

void BuildWindow(PieceSite& site) {
  constexpr int kColumns = 5;
  constexpr float kHeight = 5;
  site.Found<Trap_Idle>();
  // Measured from the road's edges, so the glass spans the road whatever the piece's offset and
  // size.
  const float left = site.EdgeX(-1, 0.3f), right = site.EdgeX(1, 0.3f);
  for (const float x : {left - 0.3f, right + 0.3f}) {
    site.fixed.Use(kBareSteel)
        .BevelledBox({x, kHeight / 2, 0}, {0.7f, kHeight + 1.2f, 0.8f}, 0.12f);
    site.fixed.Use(Color::Hex(0x4FE0FF), 0, 1).Box({x, kHeight / 2, -0.4f}, {0.25f, kHeight, 0.1f});
  }

  Object& pane = site.body.AddChild("Pane");
  pane.layer = Layer::Zone;
  // A little ahead of the glass, which is thus on its way when the bonnet gets there.
  pane.Add<Collider>(
      Geometry::Box({right - left, 2 * kHeight, 1}, {(left + right) / 2, kHeight, -2}),
      Collider::Kind::Trigger);
  auto& window = pane.Add<TestWindow>();
  window.mass = 110;
  window.direc = pane.AddChild("Direction");
  // Divided by the size, so that the target stays 42 ahead in the world on a piece of any scale.
  // With mass 110 a shard is pushed along the road with about 4620.
  window.direc->SetLocalPosition(Vec3((left + right) / 2, 9, 42) / site.plan.size);

  const auto x = [&](float column) { return Lerp(left, right, column / kColumns); };
  for (int i = 0; i < kColumns; ++i) {
    const Color tint = Color::Hex(i % 2 == 0 ? 0x8FE6FF : 0xB4F0FF);
    // Shards must be children of the pane, where TestWindow looks for bodies on its first frame.
    // Each column has one triangle standing on its base and one on its tip.
    AddShard(pane, {{x(i), 0}, {x(i + 1), 0}, {x(i + 0.5f), kHeight}}, tint);
    AddShard(pane, {{x(i - 0.5f), kHeight}, {x(i + 0.5f), kHeight}, {x(i), 0}}, tint.Shade(0.94f));
  }
  // Fills the half column that the loop leaves open at the right edge.
  AddShard(pane, {{x(kColumns - 0.5f), kHeight}, {right, kHeight}, {right, 0}},
           Color::Hex(0x8FE6FF));
}

void RegisterPadTemplates() {
  Templates::Register(kBombTemplate, BuildBombStatus);
  Templates::Register(kBlastTemplate, BuildBlast);
  PopupSquidAttack::RegisterTemplate();
}

}  // namespace Ostrel
