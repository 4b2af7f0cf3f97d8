/*
 * Builds the glazed top of a car as one skin fitted to the hull below it. Plan draws the right
 * half of the outline from above, once for the foot and once for the roof, and CabinForm lifts
 * those lines to the hull's surface and to the eaves. BuildCabin takes wall rings from the bottom
 * up, then roof rings from the eaves inward, and lofts them in that order. The rings share one
 * order and count of points, so a column of the loft can be matched to a pane of the plan.
 */
#include "car_model/shape/bodywork.h"

namespace Ostrel {
namespace {

using Ring = std::vector<Vec3>;

// What the strip of wall from one point of the plan to the next is.
enum class Pane { Windscreen, Frame, SideWindow, Pillar, RearWindow };

struct PlanPoint {
  // x and z.
  Vec2 at;
  Pane next;
};

constexpr float kCornerPost = 0.085f;
constexpr float kPillarWidth = 0.1f;

// The right half of an outline, from the middle of the windscreen to that of the rear window.
std::vector<PlanPoint> Plan(const CabinDesign& cabin, const CabinDesign::Outline& outline,
                            float bow, int steps) {
  const float length = outline.z.y - outline.z.x;
  // These limits keep `front` ahead of `rear`: the bow takes at most 0.3 of the length and the
  // post 0.1, which leaves at least 1 - 0.48 - 0.2 = 0.32 of it for the side.
  bow = std::min(bow, length * 0.3f);
  const float post = std::min(kCornerPost, length * 0.1f);
  const float front = outline.z.y - bow - post, rear = outline.z.x + bow * 0.6f + post;
  const auto side = [&](float z) {
    const float t = InverseLerp(rear, front, z);
    return Vec2(Mix(outline.halfWidth.x, outline.halfWidth.y, t) + 0.14f * t * (1 - t), z);
  };
  const auto across = [&](int step, float halfWidth, float z, float sweep) {
    const float t = static_cast<float>(step) / steps;
    return Vec2((halfWidth - post) * t, z + sweep * t * t);
  };

  std::vector<PlanPoint> plan;
  for (int step = 0; step <= steps; ++step) {
    plan.push_back({across(step, outline.halfWidth.y, outline.z.y, -bow),
                    step < steps ? Pane::Windscreen : Pane::Frame});
  }
  plan.push_back({side(front), Pane::SideWindow});
  // The 0.01 keeps this point apart from the one at `rear` when the quarter is 0.
  const float glassEnd = Mix(rear, front, cabin.quarter + 0.01f);
  if (cabin.pillar) {
    const float z =
        Mix(glassEnd, front, std::clamp(InverseLerp(glassEnd, front, *cabin.pillar), 0.2f, 0.8f));
    plan.push_back({side(z + kPillarWidth / 2), Pane::Pillar});
    plan.push_back({side(z - kPillarWidth / 2), Pane::SideWindow});
  } else {
    plan.push_back({side((glassEnd + front) / 2), Pane::SideWindow});
  }
  plan.push_back({side(glassEnd), Pane::Frame});
  plan.push_back({side(rear), Pane::Frame});
  for (int step = steps; step >= 0; --step) {
    plan.push_back({across(step, outline.halfWidth.x, outline.z.x, bow * 0.6f), Pane::RearWindow});
  }
  return plan;
}

Ring WithLeftHalf(Ring ring) {
  // Skips the first and last points, which lie on the centre line and would be doubled. Nine
  // points become sixteen.
  for (std::size_t i = ring.size() - 2; i > 0; --i) ring.push_back(ring[i] * Vec3(-1, 1, 1));
  return ring;
}

class CabinForm {
 public:
  CabinForm(const CabinDesign& cabin, const Mesh& hull, int steps)
      : cabin(cabin), plan(Plan(cabin, cabin.foot, cabin.bow, steps)) {
    for (const PlanPoint& point : plan) {
      // Where the hull has nothing at that point, the foot takes the height of the middle of its
      // bounds.
      const Vec3 deck =
          FindSurface(hull, Facing::Top, point.at).value_or(hull.LocalBounds().Center());
      foot.emplace_back(point.at.x, deck.y, point.at.y);
    }
    for (const PlanPoint& point : Plan(cabin, cabin.roof, cabin.bow * 0.6f, steps)) {
      eaves.emplace_back(point.at.x, EavesHeight(point.at.y), point.at.y);
    }
  }

  // From 0 on the hull to 1 at the eaves.
  Ring Wall(float height) const {
    // The bulge holds the wall nearer the foot's plan: at height 0.5, a bulge of 0.3 puts it 0.425
    // of the way to the eaves. At 0 and 1 it changes nothing.
    const float inward = height - cabin.bulge * height * (1 - height);
    Ring ring;
    for (std::size_t i = 0; i < foot.size(); ++i) {
      ring.push_back(Mix(foot[i], eaves[i], inward));
      ring.back().y = Mix(foot[i].y, eaves[i].y, height);
    }
    return WithLeftHalf(ring);
  }

  // From 0 at the eaves to 1 at the middle of the roof.
  Ring Roof(float inward) const {
    const float middleZ = (cabin.roof.z.x + cabin.roof.z.y) / 2;
    const float rise = cabin.crown * (1 - std::pow(1 - inward, 3.0f));
    Ring ring;
    for (const Vec3& edge : eaves) {
      const float z = Mix(edge.z, middleZ, inward);
      ring.emplace_back(edge.x * (1 - inward), EavesHeight(z) + rise, z);
    }
    // Makes the last ring one point whatever the rounding, which closes the roof, as the loft has
    // no caps.
    if (inward == 1) std::ranges::fill(ring, ring.front());
    return WithLeftHalf(ring);
  }

  Surface PaneSurface(int column) const {
    const int strips = static_cast<int>(plan.size()) - 1;
    // The left half runs back through the same strips: with 8 of them, column 8 shows strip 7 and
    // column 15 shows strip 0.
    switch (plan[column < strips ? column : 2 * strips - 1 - column].next) {
      case Pane::Frame:
        return cabin.frame;
      case Pane::Pillar:
        return kBlackTrim;
      case Pane::RearWindow:
        return cabin.rearWindow;
      default:
        return kGlass;
    }
  }

 private:
  float EavesHeight(float z) const {
    const float t = InverseLerp(cabin.roof.z.x, cabin.roof.z.y, z);
    return Mix(cabin.height.x, cabin.height.y, t) + cabin.crown * 2.5f * t * (1 - t);
  }

  const CabinDesign& cabin;
  std::vector<PlanPoint> plan;
  Ring foot, eaves;
};

// The heights of the wall's rings and the steps of the roof's. The glass lies between the second
// ring and the last but one.
struct Rings {
  int planSteps;
  std::vector<float> wall, roof;
};

// Both lists have to end at 1, the wall's to meet the roof and the roof's to close it. The wall
// starts below 0 so that it dips under the hull's surface instead of ending on it.
Rings RingsOf(const CabinDesign& cabin, Detail detail) {
  if (detail == Detail::Far) return {1, {-0.15f, 0.05f, 0.9f, 1}, {1}};
  if (detail == Detail::Near) {
    // Without a ring at 0.5 a single strip would span the glass and flatten a strong bulge.
    if (cabin.bulge > 0.5f) return {2, {-0.15f, 0.05f, 0.5f, 0.92f, 1}, {0.3f, 1}};
    return {2, {-0.15f, 0.05f, 0.92f, 1}, {1}};
  }
  return {5, {-0.15f, 0.05f, 0.27f, 0.5f, 0.72f, 0.92f, 1}, {0.06f, 0.16f, 0.35f, 0.65f, 1}};
}

}  // namespace

MeshPtr BuildCabin(const CabinDesign& cabin, const Mesh& hull, Detail detail) {
  const Rings steps = RingsOf(cabin, detail);
  const CabinForm form(cabin, hull, steps.planSteps);
  std::vector<Ring> rings;
  rings.reserve(steps.wall.size() + steps.roof.size());
  for (const float height : steps.wall) rings.push_back(form.Wall(height));
  for (const float inward : steps.roof) rings.push_back(form.Roof(inward));

  // With four wall heights this is 2: row 0 is the sill, row 1 the panes, and from row 2 on the
  // top's finish is used.
  const int lastWallRow = static_cast<int>(steps.wall.size()) - 2;
  const auto surfaceAt = [&](int row, int column) {
    if (row >= lastWallRow) return cabin.top;
    return row == 0 ? cabin.frame : form.PaneSurface(column);
  };
  MeshBuilder mesh;
  mesh.Smooth(65).Loft(rings, {.caps = false, .surfaceAt = surfaceAt});

  // Glass pales toward the roof, as if it held a little of the sky.
  const float top = std::max(cabin.height.x, cabin.height.y);
  mesh.Recolor(0, [&](Vec3 at, Color color) {
    if (ToPixel(color) != ToPixel(kGlass.color)) return color;
    return Lerp(color, Color::Hex(0x3F6A9E), InverseLerp(top - 0.5f, top, at.y));
  });
  return mesh.Build();
}

}  // namespace Ostrel
