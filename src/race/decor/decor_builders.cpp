/*
 * Assembles each kind of decor from a shared frame: three trigger zones along the road, a group
 * that holds them, and one decor component that the group drives. Models go under the site's body,
 * which is the object the decor shows and hides. Motion is written as pose functions of time and
 * handed to animator states, which start on a flag or by name. Those flags and names must match
 * the strings that the decor component uses. The waving figure is the exception: it is registered
 * as a template and spawned under the camera.
 */
#include "race/decor/decor_builders.h"

#include "engine/render/particles.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "data/keys.h"
#include "race/decor/decor_models.h"
#include "race/decor/trap_decor.h"
#include "race/layers.h"
#include "race/traps/piece_site.h"

namespace Ostrel {
namespace {

constexpr char kWavingFigureTemplate[] = "Decor/WavingFigure";
// Through so wide a lens, anything smaller is gone before it is noticed.
constexpr float kFigureScale = 1.45f;

template <class Zone>
Zone& AddZone(PieceSite& site, const char* tag, float along) {
  // Zones hang under the root and not the body, because hiding the decor switches the body off and
  // the zones must outlast that.
  Object& object = site.root.AddChild(tag);
  object.layer = Layer::Zone;
  object.tag = tag;
  object.SetPosition(site.RoadAt(along).position);
  // Tall and wide enough for a car in the air.
  object.Add<Collider>(Geometry::Box({site.plan.roadWidth + 8, 24, 2}), Collider::Kind::Trigger);
  Zone& zone = object.Add<Zone>();
  zone.size = 1 / site.plan.size;
  zone.Refresh();
  return zone;
}

// Where the three zones lie along the road, from the decor.
struct Zones {
  // Negative is before the decor: -135, -95, 45 shows it 135 ahead of the car's arrival, starts it
  // at 95 and hides it 45 past.
  float show, activate, hide;
};

template <class Piece, class Group = TrapDecor>
Piece& AddGroup(PieceSite& site, const Zones& zones) {
  Group& group = site.Found<Group>();
  group.trapComponent_Show = AddZone<TrapComponent_Show>(site, Tagkeys::Show, zones.show);
  group.trapComponent_Activate =
      AddZone<TrapComponent_Activate>(site, Tagkeys::Activate, zones.activate);
  group.trapComponent_Hide = AddZone<TrapComponent_Hide>(site, Tagkeys::Hide, zones.hide);
  Piece& piece = site.root.AddChild("Decor").Add<Piece>();
  piece.objRender = site.body;
  group.decorBases = {piece};
  return piece;
}

// -1 on the left of the road and 1 on the right.
float RoadSide(const PieceSite& site) { return site.plan.offset < 0 ? -1 : 1; }

// A place near the decor's that follows the road's bends; `outward` is away from the road.
Vec3 Beside(const PieceSite& site, float along, float outward, float above) {
  // With outward 3, an offset of 12 becomes 15 and an offset of -12 becomes -15. Callers use the
  // result as a local position under the body.
  return site.OnRoad(along, site.plan.offset + outward * RoadSide(site), site.plan.height + above);
}

Object& AddPoint(Object& parent, const char* name, const Vec3& at) {
  Object& point = parent.AddChild(name);
  point.SetLocalPosition(at);
  return point;
}

// Goes off whenever its object is shown.
void AddPoof(Object& parent) {
  AddPoint(parent, "Poof", kUp * 2.2f)
      .Add<ParticleSystem>(ParticleStyle{.shape = ParticleShape::Puff,
                                         .burst = 9,
                                         .lifetime = {0.3f, 0.55f},
                                         .speed = {6, 12},
                                         .spread = {0, 180},
                                         .size = {2, 3},
                                         .growth = 1.4f,
                                         .drag = 5});
}

// From 0 up to 1 and down again as `share` goes from 0 to 1.
float Arc(float share) { return 4 * share * (1 - share); }

// A fox on its cloud that bobs, and turns a somersault while `flag` is set.
Animator& AddClone(Object& parent, const Vec3& at, const std::string& flag) {
  // The animator sits on the cloud but poses only the fox, so DecorCloneTechnique can slide the
  // whole clone to its point while the fox bobs.
  Object& clone = AddPart(parent, "Clone", DecorModels::Cloud(), at).GetObject();
  Object& fox = AddPart(clone, "Fox", DecorModels::Fox()).GetObject();
  clone.SetLocalScale(kFigureScale);
  AddPoof(clone);
  const auto bob = [&fox](float time) {
    fox.SetLocalPosition(kUp * (0.6f * Arc(time / 0.5f)));
    fox.SetLocalRotation(kNoRotation);
  };
  const auto jump = [&fox](float time) {
    // The turn is about a point 2.5 above the feet, not about the feet. Halfway through, the fox
    // is upside down with that point at 7.5 and its feet at 10; at both ends the offset is zero,
    // so it lands where it began.
    const Vec3 middle = kUp * 2.5f;
    const Quat turn = AngleAxis(360 * SmoothStep(time / 1.1f), kForward);
    fox.SetLocalPosition(kUp * (5 * Arc(time / 1.1f)) + middle - turn * middle);
    fox.SetLocalRotation(turn);
  };
  Animator& animator = clone.Add<Animator>();
  animator.AddState({.name = "Bob",
                     .duration = 0.5f,
                     .loops = true,
                     .pose = {fox, bob},
                     .transitions = {{"Jump", flag}}});
  animator.AddState({.name = "Jump", .duration = 1.1f, .pose = {fox, jump}});
  return animator;
}

Animator& AddPopUp(Object& barrel, const std::string& state, float delay) {
  constexpr float kSeconds = 2.5f;
  Object& fox = AddPart(barrel, "Fox", DecorModels::Fox()).GetObject();
  const auto pop = [&fox, delay](float time) {
    // A rise over 0.3 seconds after the delay is multiplied by a fall over the last 0.3. With a
    // delay of 0.2 the fox comes up from 0.2 to 0.5, overshoots a little, stays until 2.2 and is
    // down at 2.5. The sway is scaled by the same value, so it dies away with it.
    const float out = Eased(Ease::OutBack, (time - delay) / 0.3f) *
                      (1 - SmoothStep((time - kSeconds) / 0.3f + 1));
    fox.SetLocalPosition(kUp * Mix(0.5f, DecorModels::kBarrelHeight - 0.6f, out));
    fox.SetLocalScale(Mix(0.4f, 1.1f, out));
    fox.SetLocalEulerAngles({0, 0, 12 * out * std::sin(time * 9)});
  };
  // Puts the fox down in the barrel before any state has posed it.
  pop(0);
  Animator& animator = fox.Add<Animator>();
  animator.AddState({.name = "Hidden", .pose = {fox, pop}});
  animator.AddState({.name = state, .duration = kSeconds, .pose = {fox, pop}});
  return animator;
}

// Dives in from one side, weaves ahead of the player's car and climbs away on the other.
Spline FlightPath(const PieceSite& site) {
  // Along the road, across it, above it, and the roll.
  constexpr std::array<Vec4, 7> kWaypoints{{{-125, 26, 24, 0},
                                            {-85, 11, 13, 35},
                                            {-40, -5, 10, -20},
                                            {5, -6, 10, -30},
                                            {50, 6, 11, 25},
                                            {100, -8, 18, 25},
                                            {160, -50, 55, 0}}};
  std::vector<SplinePoint> points;
  for (const Vec4& way : kWaypoints) {
    // The sideways distance counts from the road's center, not from the decor as in Beside. The
    // first waypoint is 125 before the decor and 26 out on its side; the last is 50 out on the
    // other side. On the left of the road both the distance and the roll change sign.
    const SplineSample road = site.RoadAt(way.x);
    const Vec3 place = road.position + road.Right() * (way.y * RoadSide(site)) + road.up * way.z;
    points.push_back({place, AngleAxis(way.w * RoadSide(site), road.forward) * road.up});
  }
  return Spline(std::move(points));
}

void BuildWavingFigure(Object& root) {
  // In the camera's space: out of the picture at any field of view, and then near its right edge.
  constexpr Vec3 kOutside{5.2f, 3, 3.5f}, kInside{1.4f, 1.95f, 3.5f};
  root.SetLocalPosition(kOutside);
  root.SetLocalEulerAngles({-14, 12, 0});
  root.SetLocalScale(0.22f);
  AddPart(root, "Cloud", DecorModels::Cloud());
  Object& fox = AddPart(root, "Fox", DecorModels::WavingFox()).GetObject();
  // Mirrors the whole fox, so the loose arm added below waves on the opposite side from where it
  // was modelled.
  fox.SetLocalScale({-1, 1, 1});
  Object& arm = AddPart(fox, "Arm", DecorModels::FoxArm(), DecorModels::kFoxShoulder).GetObject();

  arm.SetLocalScale(1.4f);

  auto& figure = root.Add<DecorNinjaWavingFigure>();
  const auto wave = [&fox, &arm](float time) {
    // Two swings a second take the arm between -88 and -44 degrees, while the body rocks 4 degrees
    // the other way.
    const float swing = std::sin(2 * kPi * time / 0.5f);
    arm.SetLocalEulerAngles({0, 0, -66 + 22 * swing});
    fox.SetLocalEulerAngles({0, 0, -4 * swing});
  };
  figure.animator = fox.Add<Animator>();
  figure.animator->AddState({.name = "Still", .transitions = {{"Wave", figure.animationName}}});
  figure.animator->AddState({.name = "Wave", .duration = 0.5f, .loops = true, .pose = {fox, wave}});
  // DecorNinjaWavingFigure plays this forward to enter and backward to leave; its 0.7 seconds fit
  // in the one second allowed for leaving.
  figure.tweenAnimations = {root.Add<TweenAnimation>(
      [=](Object& self) { return Tweens::MoveLocal(self, kInside, 0.7f).SetEase(Ease::OutBack); })};
}

// Leaps out of the water at `from` and back in at `to`, again and again once it has been told to.
Animator& AddDolphin(Object& parent, const Vec3& from, const Vec3& to, float height, float delay) {
  // The delay plus the leap must fit in the cycle, or the loop would cut the leap short. The
  // longest delay used is 0.5, which ends at 2.2.
  constexpr float kLeapSeconds = 1.7f, kCycleSeconds = 2.3f;
  Object& dolphin = AddPart(parent, "Dolphin", DecorModels::Dolphin()).GetObject();
  dolphin.Add<ParticleSystem>(
      ParticleStyle{.shape = ParticleShape::Disc,
                    .rate = 16,
                    .lifetime = {0.4f, 0.7f},
                    .speed = {1, 3},
                    .spread = {100, 180},
                    .box = {1, 1, 4},
                    .size = {0.2f, 0.45f},
                    .acceleration = {0, -14, 0},
                    .colors = {Color::Hex(0xE8F8FF), Color::Hex(0xA8E4FF, 0)}});
  const auto leap = [&dolphin, from, to, height, delay](float time) {
    const float share = Clamp01((time - delay) / kLeapSeconds);
    // The leap begins and ends 2 below its two points, so a height of 11 peaks at 9 above the line
    // between them.
    dolphin.SetLocalPosition(Mix(from, to, share) + kUp * (height * Arc(share) - 2));
    // This is the slope of the curve above: the height's part is 4 times height at the start, 0 at
    // the top and minus 4 times at the end, so the nose follows the path.
    dolphin.SetLocalRotation(LookRotation(to - from + kUp * (height * (4 - 8 * share))));
    // The size is zero at both ends, which hides the dolphin between leaps, and full once about 3%
    // of the leap is done.
    dolphin.SetLocalScale(1.6f * SmoothStep(Arc(share) * 8));
  };
  leap(0);
  Animator& animator = dolphin.Add<Animator>();
  animator.AddState(
      {.name = "Under", .pose = {dolphin, leap}, .transitions = {{"Leap", StringKeys::play}}});
  animator.AddState(
      {.name = "Leap", .duration = kCycleSeconds, .loops = true, .pose = {dolphin, leap}});
  return animator;
}

}  // namespace

void BuildClones(PieceSite& site) {
  auto& decor = AddGroup<DecorCloneTechnique>(site, {-135, -95, 45});
  // The lone figure stands there from the start; the Show zone then splits it.
  decor.activeOnStart = true;
  const std::array<Vec3, 4> places{Beside(site, 0, 0, 5), Beside(site, -3, 0, 4),
                                   Beside(site, 0, -6, 15), Beside(site, 3, 8, 10)};
  for (const Vec3& at : places) {
    decor.points.emplace_back(AddPoint(site.body, "Point", at));
    decor.animators.emplace_back(AddClone(site.body, at, decor.jumping));
    // The first place belongs to the original figure, which leaves no log. The other three get one
    // exactly where their clone ends up.
    if (decor.points.size() == 1) continue;
    Object& wood = AddPart(site.body, "Log", DecorModels::Log(), at).GetObject();
    wood.SetLocalScale(kFigureScale);
    AddPoof(wood);
    decor.woods.emplace_back(wood);
  }
}

void BuildPopUps(PieceSite& site) {
  auto& decor = AddGroup<DecorNinjaAppear>(site, {-170, -95, 60});
  for (int i = 0; i < 3; ++i) {
    // Barrels climb away from the road: 0, 7.5 and 15 outward at heights 3, 7 and 11, popping
    // after 0.2, 0.45 and 0.7 seconds.
    const Vec3 at = Beside(site, i * -2.0f, i * 7.5f, 3 + i * 4.0f);
    Object& barrel = AddPart(site.body, "Barrel", DecorModels::Barrel(), at).GetObject();
    barrel.SetLocalScale(kFigureScale);
    decor.animators.emplace_back(AddPopUp(barrel, decor.animName, 0.2f + 0.25f * i));
  }
}

void BuildFlyer(PieceSite& site) {
  // The path begins at -125, so a plane started at -140 appears 15 ahead of the car.
  auto& decor = AddGroup<DecorFly>(site, {-142, -140, 120});
  Object& path = site.root.AddChild("Path");
  // The flight path's points come from the road in world space, so their object must not move or
  // turn them.
  path.SetPose(kZero, kNoRotation);
  decor.pathFollower =
      AddPart(site.body, "Plane", DecorModels::Plane()).GetObject().Add<SplineFollower>();
  decor.pathFollower->spline = path.Add<SplinePath>(FlightPath(site));
  decor.pathFollower->speed = 68 * site.plan.speed;
  decor.pathFollower->Restart();
}

void BuildWaver(PieceSite& site) {
  // The figure rides with the camera, so the zones only time it. A hide zone 4 past the start
  // would cut off its 4.5 seconds.
  auto& decor = AddGroup<DecorNinjaWaving>(site, {-4, 0, 4});
  decor.figureTemplate = kWavingFigureTemplate;
  decor.spawnCacheOnStart = true;
  // It leaves by itself.
  site.root.Require<TrapDecor>().useTriggerHide = false;
}

void BuildDolphins(PieceSite& site) {
  AddGroup<DecorBase, TrapDecor_Dolphin>(site, {-150, -110, 70});
  auto& group = site.root.Require<TrapDecor_Dolphin>();
  // High enough to be seen over the wall, however far below the water lies.
  const float height = (std::max(-site.plan.height, 0.0f) + 11) / site.plan.size;
  for (int i = 0; i < 3; ++i) {
    // Slantwise, since from straight behind a dolphin is only a blob.
    const float start = -30 + 17.0f * i;
    // The starts are -30, -13 and 4. Each dolphin leaps from 24 outside the decor's line to 3
    // inside it, and each next one goes higher and a quarter second later.
    group.trapAnimators.emplace_back(AddDolphin(site.body, Beside(site, start, 24, 0),
                                                Beside(site, start + 14, -3, 0), height + 2.5f * i,
                                                0.25f * i));
  }
}

// Must run before the first frame of a waving decor, which spawns the figure by this name.
void RegisterDecorTemplates() { Templates::Register(kWavingFigureTemplate, BuildWavingFigure); }

}  // namespace Ostrel
