/*
 * Builds the traps that stand, spin or slide on the road, one function for each kind of piece.
 * Before it adds any shape, a builder has Found attach the trap's class and set the root on the
 * road. Still shapes then go into `fixed`, while moving parts hang under `body`. Harm boxes are
 * separate from the meshes, and one that hangs on a moving part travels with it. Pace and starting
 * point come from the plan's speed and phase.
 */
#include "race/traps/piece_site.h"
#include "race/traps/rotating_traps.h"
#include "race/traps/timed_traps.h"
#include "race/traps/trap_builders.h"
#include "race/traps/trap_models.h"

namespace Ostrel {
namespace {

using namespace Trim;

// Centred at half its height, the box has its foot at y = 0, and stretching the parent in Y leaves
// it there.
Geometry StandingBox(const Vec3& size, float x = 0) {
  return Geometry::Box(size, {x, size.y / 2, 0});
}

void AddPost(PieceSite& site, float x, float height, float radius) {
  Post(site.fixed, {x, 0, 0}, height, radius);
  AddHarm(site.body, StandingBox({radius * 1.6f, height, radius * 1.6f}, x));
}

// The slot or rail that something runs in, too low to touch a car.
void AddTrack(MeshBuilder& mesh, float width, float depth) {
  // The steel ends at y = 0.15 and the tar at 0.18, so the two never share a plane.
  mesh.Use(kBareSteel).Box({0, 0.05f, 0}, {width, 0.2f, depth});
  mesh.Use(kTar).Box({0, 0.08f, 0}, {width - 0.4f, 0.2f, depth * 0.4f});
}

// The harm box hangs on the carriage, not on the blade, so it neither spins nor takes on the
// blade's scale. Radius 3 puts the axle at 2.16 and makes the box 5.1 wide and 4.56 high. Moving
// the returned carriage moves blade and harm together.
template <class Trap>
Object& AddSaw(PieceSite& site, float radius) {
  Trap& trap = site.Found<Trap>();
  Object& carriage = site.body.AddChild("Carriage");
  const float axle = radius * 0.72f;
  trap.tfRotate = AddPart(carriage, "Blade", TrapModels::SawBlade(), kUp * axle).GetObject();
  trap.tfRotate->SetLocalScale(radius);
  trap.Speed = 320 * site.plan.speed;
  AddHarm(carriage, StandingBox({radius * 1.7f, axle + radius * 0.8f, 0.6f}));
  return carriage;
}

void AddBarrier(PieceSite& site, MeshPtr mesh, const Vec3& size, const Vec3& on, const Vec3& off,
                float rest, float move) {
  auto& trap = site.Found<Trap_4_Barrier_1>();
  trap.tfBarrier = AddPart(site.body, "Barrier", std::move(mesh), on).GetObject();
  AddHarm(*trap.tfBarrier, StandingBox(size));
  // Both marks are children of the body, not of the barrier, so they stay put while it moves.
  trap.tfOn = site.body.AddChild("On");
  trap.tfOn->SetLocalPosition(on);
  trap.tfOff = site.body.AddChild("Off");
  trap.tfOff->SetLocalPosition(off);
  trap.timeOn = trap.timeOff = rest / site.plan.speed;
  trap.duration = move / site.plan.speed;
  // A full phase is worth two rests and two moves. Rest 1.1, move 0.4 and speed 1 make 3 s, so
  // phase 0.5 delays the start by 1.5 s.
  trap.startDelay = site.plan.phase * 2 * (trap.timeOn + trap.duration);
}

}  // namespace

void BuildBlock(PieceSite& site) {
  site.Found<Trap_Idle>();
  MeshBuilder& mesh = site.fixed;
  mesh.Use(kIron).BevelledBox({0, 0.25f, 0}, {5, 0.7f, 2.2f}, 0.2f);
  mesh.Use(kRed).BevelledBox({0, 2.3f, 0}, {4.8f, 3.6f, 1.5f}, 0.28f);
  StripedPanel(mesh, {0, 3.3f, -0.78f}, {4.1f, 0.9f});
  for (int i = -1; i <= 1; ++i) Spike(mesh, {i * 1.5f, 1.2f, -0.7f}, kBack * 1.2f, 0.45f);
  mesh.Mirrored([&] {
    Spike(mesh, {0.75f, 2.2f, -0.7f}, kBack * 1.2f, 0.45f);
    Lamp(mesh, {1.9f, 4.1f, 0});
  });
  AddHarm(site.body, StandingBox({4.7f, 4, 2}));
}

void BuildTyres(PieceSite& site) {
  site.Found<Trap_Decor>();
  MeshBuilder& mesh = site.fixed;
  const auto stack = [&](const Vec3& foot, int count) {
    std::vector<Vec2> profile;
    for (int i = 0; i < count; ++i)
      profile.insert(profile.end(), {{0.85f, i * 0.9f}, {1.15f, i * 0.9f + 0.45f}});
    const float top = count * 0.9f;
    // Closes the top with a flat rim and a hollow 0.8 deep. On the stack of five the hollow runs
    // from 4.5 down to 3.7, and the lamp at 4.2 sits in it.
    profile.insert(profile.end(), {{0.85f, top}, {0.5f, top}, {0, top - 0.8f}});
    mesh.Push({foot})
        .Smooth(80)
        .Lathe(profile, 8,
               [&](int band, int) {
                 // Each tyre takes two bands. With three tyres, bands 0 to 5 are their sides, band
                 // 6 is the rim, which `min` keeps in the top tyre's colour, and band 7 is the
                 // dark hollow.
                 return band > count * 2                         ? kTar
                        : std::min(band / 2, count - 1) % 2 == 0 ? kRed
                                                                 : kWhitePaint;
               })
        .Pop()
        .Flat();
  };
  stack({-1.35f, 0, -0.6f}, 3);
  stack({1.35f, 0, -0.6f}, 4);
  stack({-0.1f, 0, 1.1f}, 5);
  Lamp(mesh, {-0.1f, 4.2f, 1.1f}, 0.55f);
  AddHarm(site.body, StandingBox({4.7f, 3.5f, 3}));
}

void BuildPillar(PieceSite& site) {
  site.Found<Trap_Idle>();
  MeshBuilder& mesh = site.fixed;
  Post(mesh, kZero, 7.5f, 1);
  for (int level = 0; level < 3; ++level) {
    // Spikes stand 60 degrees apart in a ring, so a turn of 30 puts the middle ring's spikes over
    // the gaps of the lowest.
    mesh.Push({.at = {0, 1.2f + level * 2.8f, 0}, .turn = {0, level * 30, 0}});
    mesh.Around(kUp, 6, [&] { Spike(mesh, kBack * 0.8f, kBack * 0.8f, 0.36f); }).Pop();
  }
  AddHarm(site.body, StandingBox({2.4f, 7.5f, 2.4f}));
}

void BuildSaw(PieceSite& site) {
  AddSaw<Trap_Saw>(site, 3);
  AddTrack(site.fixed, 6, 1.6f);
  site.fixed.Push({{0, 0, 0.6f}})
      .Use(kIron)
      .Extrude({{-1.4f, 0}, {1.4f, 0}, {0.4f, 2.6f}, {-0.4f, 2.6f}}, 0.6f)
      .Pop();
}

void BuildSlidingSaw(PieceSite& site) {
  Object& carriage = AddSaw<Trap_5_Saw>(site, 2.3f);
  AddTrack(site.fixed, 8.5f, 1.4f);
  AddCycle(carriage, 2.6f / site.plan.speed, site.plan.phase,
           [side = site.Side()](Object& self, float cycle) {
             self.SetLocalPosition(kRight * (side * 1.95f * std::sin(2 * kPi * cycle)));
           });
}

void BuildSpinner(PieceSite& site) {
  auto& trap = site.Found<Trap_Rotate>();
  AddPost(site, 0, 6, 0.7f);
  site.fixed.Use(kIron)
      .Disc(kUp * 0.1f, kUp, 3.5f, 16)
      .Use(kDarkRed)
      .Disc(kUp * 0.13f, kUp, 3.1f, 16);
  trap.tfRotate = AddPart(site.body, "Bars", TrapModels::SpinnerBars()).GetObject();
  // Tipping the part by -90 about X points its forward axis up, and that is the axis Trap_Rotate
  // spins it about. The harm box, centred one unit along that axis, therefore rides one unit above
  // the road.
  trap.tfRotate->SetLocalEulerAngles({-90, 0, site.plan.phase * 180});
  trap.Speed = 150 * site.plan.speed * site.Side();
  AddHarm(*trap.tfRotate, Geometry::Box({6.6f, 1.2f, 1.3f}, kForward));
}

void BuildMallet(PieceSite& site) {
  constexpr float kScale = 1.15f;
  auto& trap = site.Found<Trap_1_HammerRotate>();
  AddPost(site, 0, 6.5f, 0.8f);
  trap.tfRotate = AddPart(site.body, "Arm", TrapModels::Hammer()).GetObject();
  trap.tfRotate->SetLocalScale(kScale);
  trap.up_down_Local = 1.6f;
  trap.vertical_Local = -90;
  trap.rotationDefault_Local = site.plan.phase * 360;
  trap.Speed = 140 * site.plan.speed * site.Side();
  // As children of the arm, both boxes are scaled by kScale too, so their sizes are given
  // unscaled.
  AddHarm(*trap.tfRotate, Geometry::Box(TrapModels::kHammerHead, kDown * TrapModels::kHammerReach));
  AddHarm(*trap.tfRotate, Geometry::Box({0.6f, 3, 0.9f}, kDown * 1.5f));
}

void BuildBarrier(PieceSite& site) {
  constexpr float kPostHeight = 9.5f;
  AddBarrier(site, TrapModels::Gate(), TrapModels::kGate, kZero, kUp * 5.2f, 1.1f, 0.4f);
  AddTrack(site.fixed, 6, 1.2f);
  for (const float x : {-3.1f, 3.1f}) AddPost(site, x, kPostHeight, 0.42f);
}

void BuildSlider(PieceSite& site) {
  // A mirrored piece swaps the two ends, and so starts from the other side.
  const Vec3 end = kRight * (2.2f * site.Side());
  AddBarrier(site, TrapModels::Ram(), TrapModels::kRam, -end, end, 0.6f, 0.7f);
  AddTrack(site.fixed, 8.5f, 1.6f);
}

void BuildSpikes(PieceSite& site) {
  static constexpr float kSunk = 0.04f;
  auto& trap = site.Found<Trap_Idle_DelayTime>();
  site.fixed.Use(kIron).Box({0, 0.03f, 0}, {5.6f, 0.2f, 4});
  for (const float x : {-2.7f, 2.7f}) AddPost(site, x, 5.2f, 0.3f);
  Object& bed = AddPart(site.body, "Spikes", TrapModels::SpikeBed(), kUp * 0.02f).GetObject();
  // The box shrinks and grows with the bed, so sunken spikes have almost no height to hit.
  AddHarm(bed, StandingBox(TrapModels::kSpikeBed * Vec3(0.95f, 0.8f, 0.9f)));

  const float seconds = 2.6f / site.plan.speed;
  const auto stab = [&bed, seconds](float time) {
    const float cycle = time / seconds;
    // At speed 1 a cycle lasts 2.6 s: the spikes stay out until 1.17 s, are down by 1.61 s, and
    // shoot up again from 2.34 s, slightly past full height. Both ends of the cycle give 1, which
    // hides the loop.
    const float out = 1 - SmoothStep(InverseLerp(0.45f, 0.62f, cycle)) +
                      Eased(Ease::OutBack, InverseLerp(0.9f, 1, cycle));
    bed.SetLocalScale({1, Mix(kSunk, 1.0f, out), 1});
  };
  trap.animator = bed.Add<Animator>();
  trap.animator->AddState({.name = "Out"});
  trap.animator->AddState(
      {.name = "Stab", .duration = seconds, .loops = true, .pose = {bed, stab}});
  trap.animationName = "Stab";
  trap.delayTime = site.plan.phase * seconds;
}

}  // namespace Ostrel
