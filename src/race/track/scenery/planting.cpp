/*
 * Chooses where props stand along a road and adds them to the chunks, together with their shadows
 * on the road. One Planter does it all and remembers the ground that is taken and the places where
 * something spans the road. Gantries, signs and landmarks go first without asking; the belts that
 * follow give way to them. The random draws come from one stream seeded by the plan, so an extra
 * draw shifts those after it.
 */
#include "race/track/scenery/planting.h"

#include "engine/core/random.h"
#include "race/track/scenery/road_surface.h"

namespace Ostrel {
namespace {

// Props that span the road are drawn for this half width.
constexpr float kUsualHalfWidth = 7;
constexpr float kGantryClearing = 26;
constexpr float kHoopSpacing = 26;
constexpr float kChevronSpacing = 20;
// Degrees a unit from which a bend gets signs.
constexpr float kSharpBend = 0.3f;
// The upright part of the ground's normal: 0.72 is a slope of about 44 degrees.
constexpr float kSteepestFooting = 0.72f;

class Planter {
 public:
  Planter(Chunks& chunks, const Road& road, const Terrain& terrain)
      : chunks(chunks),
        road(road),
        terrain(terrain),
        theme(*road.Plan().theme),
        random(road.Plan().seed) {}

  void PlantGantries() {
    Span(Named("start_gantry"), road.At(road.StartLine()));
    Span(Named("finish_arch"), road.At(road.FinishLine()));
    for (const float line : {road.StartLine(), road.FinishLine()}) {
      // No tree may lean in front of the lettering.
      claims.push_back({road.At(line).position, kGantryClearing});
      // The second circle lies before the line, on the side from which cars see the lettering.
      claims.push_back({road.At(line - kGantryClearing).position, kGantryClearing});
      for (const float side : {-1.0f, 1.0f}) PlantGrandstand(road.At(line + kGantryClearing), side);
    }
  }

  void PlantStretch(std::size_t index) {
    const auto& stretches = road.Plan().stretches;
    const Stretch& stretch = stretches[index];
    const float start = road.StartOf(index);
    if (stretch.tunnel) {
      // Only the ends of a run of tunnels get a mouth: three in a row have one at the start of the
      // first and one at the end of the third. Both neighbours are read, so the first and last
      // stretches of a plan must not be tunnels.
      const Prop& mouth = Named("tunnel_mouth");
      if (!stretches[index - 1].tunnel) Span(mouth, road.At(start));
      if (!stretches[index + 1].tunnel) Span(mouth, road.At(road.StartOf(index + 1)));
    } else if (stretch.shape == Stretch::Shape::Loop ||
               stretch.shape == Stretch::Shape::Corkscrew) {
      PlantHoops(stretch, start);
    } else if (std::abs(stretch.turn) > stretch.length * kSharpBend) {
      PlantChevrons(stretch, start);
    }
    for (const Landmark& landmark : stretch.landmarks) PlantLandmark(landmark, start);
  }

  // Only along the stretches that have chosen `scenery`, or along all if that is empty.
  void PlantBelt(const Belt& belt, std::string_view scenery) {
    // The first slot is half a spacing in: a belt with one every 40 has slots at 20, 60 and 100.
    // `every` must be above zero or the loop would not end.
    for (float along = belt.every / 2; along < road.Length(); along += belt.every) {
      for (const float side : {-1.0f, 1.0f}) {
        // At most half a spacing either way, so a prop can reach the edge of its slot but not pass
        // into the next. A lined belt stays on the slots.
        const float shift = belt.lined ? 0 : random.Range(-0.5f, 0.5f) * belt.every;
        const RoadSection section = road.At(along + shift);
        if (!scenery.empty() && road.StretchOf(section).style.scenery != scenery) continue;
        const Prop& prop = *belt.props[random.Range(0, static_cast<int>(belt.props.size()))];
        if (belt.footing == Belt::Footing::Span || belt.footing == Belt::Footing::Edge) {
          PlantOnRoad(belt, prop, section, side);
        } else {
          PlantOffRoad(belt, prop, section, side);
        }
      }
    }
  }

 private:
  using Role = Chunks::Role;

  // Ground that a building or a landmark has taken.
  struct Claim {
    Vec3 center;
    float radius;
  };

  static const Prop& Named(const std::string& name) { return Props().at(name); }

  // Builds a prop once for each variant that comes up and picks the variant at random on each
  // call. The reference stays good while later models are added, since map nodes do not move.
  const PropModel& Model(const Prop& prop) {
    const std::pair key(&prop, random.Range(0, Palette::kVariants));
    auto found = models.find(key);
    if (found == models.end()) {
      found = models.emplace(key, prop.Build(theme.palette, key.second)).first;
    }
    return found->second;
  }

  float Any(Vec2 range) { return random.Range(range.x, range.y); }

  void Add(const PropModel& model, const Mat4& pose, float distance, Role role = Role::Scenery) {
    // A slight change of brightness from copy to copy keeps a row of the same prop from looking
    // uniform.
    chunks.AddProp(model, pose, distance, random.Range(0.94f, 1.06f), role);
    AddShadowOnRoad(chunks, road, model, pose, distance);
  }

  void Put(const PropModel& model, const Vec3& foot, float heading, const Vec3& scale,
           float distance, Role role = Role::Scenery) {
    Add(model, Compose(foot, AngleAxis(heading, kUp), scale), distance, role);
  }

  void Span(const Prop& prop, const RoadSection& section, float size = 1,
            Role role = Role::Scenery) {
    // Only the width follows the road: at a half width of 10.5 the prop is 1.5 times as wide and
    // no taller.
    const Vec3 scale = Vec3(section.halfWidth / kUsualHalfWidth, 1, 1) * size;
    Add(Model(prop), Compose(section.position, section.Rotation(), scale), section.distance, role);
    // PlantOnRoad reads this to keep belt props away from here, so whatever spans the road should
    // go through this method.
    spans.push_back(section.distance);
  }

  // The left edge gets the mirror image of the right.
  void Edge(const Prop& prop, const RoadSection& section, float side, float offset, float size) {
    const Vec3 foot = section.At(side * (section.halfWidth + offset));
    Add(Model(prop), Compose(foot, section.Rotation(), Vec3(side, 1, 1) * size), section.distance);
  }

  // None where the ground falls away beside the road.
  void PlantGrandstand(const RoadSection& section, float side) {
    constexpr float kHalfDepth = 9, kFoundation = 6;
    const Vec3 foot = section.Aside(side * (section.halfWidth + kHalfDepth + 2));
    // `foot` is level with the road, so this is how far the stand would hang above the ground.
    if (foot.y - terrain.HeightAt(foot) > kFoundation) return;
    Put(Model(Named("grandstand")), foot, section.heading + side * 90, kOne, section.distance);
    // Two circles side by side cover the long shape: 18 deep and 36 along the road.
    claims.push_back({foot - section.forward * kHalfDepth, kHalfDepth});
    claims.push_back({foot + section.forward * kHalfDepth, kHalfDepth});
  }

  void PlantHoops(const Stretch& stretch, float start) {
    // The two feet of a loop pass too close for hoops.
    const float margin = stretch.length * (stretch.shape == Stretch::Shape::Loop ? 0.27f : 0.12f);
    // The margin is left free at both ends. A loop 200 long has hoops at 54, 80, 106 and 132, as
    // the next would pass 146.
    for (float along = margin; along < stretch.length - margin; along += kHoopSpacing) {
      Span(Named("hoop"), road.At(start + along));
    }
  }

  void PlantChevrons(const Stretch& stretch, float start) {
    // A positive turn bends to the right, so its outside is the left.
    const float outside = stretch.turn > 0 ? -1 : 1;
    for (float along = stretch.length * 0.2f; along < stretch.length * 0.8f;
         along += kChevronSpacing) {
      Edge(Named("chevron"), road.At(start + along), outside, 0.7f, 1);
    }
  }

  void PlantLandmark(const Landmark& landmark, float start) {
    const RoadSection section = road.At(start + landmark.at);
    if (landmark.SpansRoad()) {
      Span(*landmark.prop, section, landmark.size, Role::Landmark);
      return;
    }
    Vec3 foot = section.Aside(landmark.offset);
    // A height of 0 means standing on the land, or on the water where that is higher. Other
    // heights count from the road.
    foot.y = landmark.height != 0 ? section.position.y + landmark.height
                                  : std::max(terrain.HeightAt(foot), road.Plan().water);
    const PropModel& model = Model(*landmark.prop);
    Put(model, foot, section.heading + landmark.turn, Vec3(landmark.size), section.distance,
        Role::Landmark);
    // One that does not stand on the ground leaves it free for trees.
    if (landmark.StandsOnGround()) claims.push_back({foot, model.footprint * landmark.size});
  }

  void PlantOnRoad(const Belt& belt, const Prop& prop, const RoadSection& section, float side) {
    const Stretch& stretch = road.StretchOf(section);
    if (stretch.shape != Stretch::Shape::Plain || stretch.tunnel) return;
    // Spans already planted keep a gap of 14 from belt props, edge props included.
    const auto crowds = [&](float other) { return std::abs(other - section.distance) < 14; };
    if (section.distance < road.StartLine() || std::ranges::any_of(spans, crowds)) return;
    // Props along an open edge would pass for a wall, and spans near the finish would hide it.
    if (belt.footing == Belt::Footing::Edge && stretch.style.HasWall(side)) {
      Edge(prop, section, side, Any(belt.offset) + 0.6f, Any(belt.size));
    } else if (belt.footing == Belt::Footing::Span && side > 0 &&
               section.distance < road.FinishLine() - 90) {
      // PlantBelt calls once for each side, and only the right side may span, or a slot could get
      // two.
      Span(prop, section, Any(belt.size));
    }
  }

  void PlantOffRoad(const Belt& belt, const Prop& prop, const RoadSection& section, float side) {
    const PropModel& model = Model(prop);
    const float size = Any(belt.size), radius = model.footprint * size;
    const float margin = road.StretchOf(section).tunnel ? 14 : 1.6f;
    // The radius is added so that the near side of the prop, not its middle, keeps the margin.
    // With a half width of 7, a margin of 1.6, a radius of 2 and an offset of 3 the middle is 13.6
    // out and the near side 4.6 past the edge.
    Vec3 foot = section.Aside(side * (section.halfWidth + margin + radius + Any(belt.offset)));
    // FindFooting has to run first, as it sets the height from which the check against the road
    // starts.
    if (!FindFooting(belt, section, foot) || IsClaimed(foot, radius)) return;
    // The lowest point of the model may lie above or below its foot, so the cylinder starts there.
    const Vec3 bottom = foot + kUp * (model.bounds.min.y * size);
    if (!road.IsClear(bottom, radius, model.bounds.Size().y * size)) return;

    // A belt with a turn faces its props by the road, with the left side as the mirror image of
    // the right. Others face anywhere.
    const float heading = belt.turn ? section.heading + side * *belt.turn : Any({0, 360});
    Put(model, foot, heading, Vec3(belt.turn ? side : 1, 1, 1) * size, section.distance);
    // Only turned props claim their ground; the rest may grow into each other. With the 0.7 in
    // IsClaimed, two turned props of radius 10 must be 8 + 7 = 15 apart.
    if (belt.turn) claims.push_back({foot, radius * 0.8f});
  }

  // Sets the height of `foot`. False if what belongs to the belt could not be there.
  bool FindFooting(const Belt& belt, const RoadSection& section, Vec3& foot) {
    // Water props need a depth of more than 3, those in the air more than 6 above land and water,
    // and the rest dry ground that is not too steep.
    const float land = terrain.HeightAt(foot), water = road.Plan().water;
    switch (belt.footing) {
      case Belt::Footing::Water:
        foot.y = water;
        return land < water - 3;
      case Belt::Footing::Air:
        foot.y = section.position.y + Any(belt.height);
        return foot.y > std::max(land, water) + 6;
      default:
        foot.y = land;
        return land > water + 0.6f && terrain.NormalAt(foot).y > kSteepestFooting;
    }
  }

  bool IsClaimed(const Vec3& foot, float radius) const {
    return std::ranges::any_of(claims, [&](const Claim& claim) {
      // Seen from above: the height of a claim plays no part.
      const Vec2 apart(foot.x - claim.center.x, foot.z - claim.center.z);
      const float reach = claim.radius + radius * 0.7f;
      return glm::dot(apart, apart) < reach * reach;
    });
  }

  Chunks& chunks;
  const Road& road;
  const Terrain& terrain;
  const Theme& theme;
  Random random;
  std::map<std::pair<const Prop*, int>, PropModel> models;
  std::vector<Claim> claims;
  // Where along the road something already stands across it.
  std::vector<float> spans;
};

}  // namespace

// The order gives precedence: lines first, then what the stretches call for, then the belts of the
// chosen scenery, and the backdrop in the room that is left.
void PlantProps(Chunks& chunks, const Road& road, const Terrain& terrain) {
  Planter planter(chunks, road, terrain);
  planter.PlantGantries();
  for (std::size_t i = 0; i < road.Plan().stretches.size(); ++i) planter.PlantStretch(i);
  const Theme& theme = *road.Plan().theme;
  for (const auto& [name, belts] : theme.scenery) {
    for (const Belt& belt : belts) planter.PlantBelt(belt, name);
  }
  for (const Belt& belt : theme.backdrop) planter.PlantBelt(belt, {});
}

}  // namespace Ostrel
