/*
 * Lays out a road from its plan and answers questions about it. A pen moves through the stretches
 * and leaves drafts about one step apart; a spline is then run through their points, and each
 * draft takes its frame from the spline to become a section. Pieces are placed last, because they
 * look up finished sections. At depends on the sections being in order of distance, which the
 * constructor sees to.
 */
#include "race/track/road.h"

namespace Ostrel {
namespace {

constexpr float kRampPitch = 13;
// A car in the air flies parallel to the spline and sinks, so the landing starts this far below.
constexpr float kLandingDrop = 10;
constexpr float kChasmDepth = 34;
constexpr float kLoopClearance = 8;
constexpr float kCorkscrewRadius = 9;
constexpr float kWideningLength = 48;

// From 0 to 1 at a rate that builds up, holds and dies away, so that bends join without a jolt.
float EaseBend(float t) {
  constexpr float kRamp = 0.25f;
  constexpr float kRate = 1 / (1 - kRamp);
  // The second half mirrors the first. The curved and straight parts meet at t = 0.25, where both
  // give 1/6, and t = 0.5 gives one half.
  if (t > 0.5f) return 1 - EaseBend(1 - t);
  return t < kRamp ? kRate * t * t / (2 * kRamp) : kRate * (t - kRamp / 2);
}

// Rises over the first 35% of a stretch and falls over the last 35%, so that a bank is gone at
// both ends.
float Plateau(float t) { return SmoothStep(std::min(t, 1 - t) / 0.35f); }

// Where the road is and how it lies, at the start of a stretch.
struct Pen {
  Vec3 position;
  float heading = 0;
  float pitch = 0;
  float roll = 0;
  float width = 0;
};

// How the road lies part of the way through a stretch.
struct Attitude {
  float heading = 0;
  float pitch = 0;
  float roll = 0;
  // Sideways travel per unit of length.
  float drift = 0;

  // Roll is left out, since it tilts the road without changing where it goes.
  Quat Course() const { return Euler(-pitch, heading, 0); }
  Vec3 Up() const { return Euler(-pitch, heading, -roll) * kUp; }
  Vec3 Travel() const { return Course() * Vec3(drift, 0, 1); }
};

Attitude PlainAttitude(const Stretch& stretch, const Pen& from, float t) {
  const float wave = std::sin(kPi * t);
  // The slope is height gained per unit of length. Over the stretch the first term adds up to
  // `rise`; the second adds up to `hump` at the middle and to nothing by the end. The sum must
  // stay within -1 and 1 for asin: without a hump, a rise of more than half the length would give
  // NaN.
  const float slope =
      (stretch.rise * 2 * wave * wave + stretch.hump * kPi * std::sin(2 * kPi * t)) /
      stretch.length;
  return {from.heading + stretch.turn * EaseBend(t),
          Mix(from.pitch, stretch.pitch, EaseBend(t)) + Degrees(std::asin(slope)),
          Mix(from.roll, stretch.roll, EaseBend(t)) + stretch.bank * Plateau(t)};
}

// Climbs evenly from level to 13 degrees on the ramp, tips over to -13 across the gap and levels
// out along the landing.
float JumpPitch(const Stretch& stretch, float along) {
  const float landing = Stretch::kRampLength + stretch.gap;
  if (along < Stretch::kRampLength) return kRampPitch * along / Stretch::kRampLength;
  if (along > landing) return -kRampPitch * (1 - (along - landing) / Stretch::kLandingLength);
  return Mix(kRampPitch, -kRampPitch, (along - Stretch::kRampLength) / stretch.gap);
}

Attitude AttitudeAt(const Stretch& stretch, const Pen& from, float t) {
  switch (stretch.shape) {
    case Stretch::Shape::Loop: {
      // 6t(1 - t) adds up to 1 over the stretch and is 0 at both ends. The loop thus leaves
      // straight ahead, but shifted by the whole sidestep: a road 12 wide comes out 20 to the
      // side, clear of its own entry.
      const float sidestep = stretch.side * (stretch.style.width + kLoopClearance);
      return {from.heading, 360 * EaseBend(t), 0, sidestep * 6 * t * (1 - t) / stretch.length};
    }
    case Stretch::Shape::Corkscrew:
      return {from.heading, 0, stretch.side * 360 * EaseBend(t)};
    case Stretch::Shape::Jump:
      return {from.heading, JumpPitch(stretch, t * stretch.length)};
    case Stretch::Shape::Plain:
      break;
  }
  return PlainAttitude(stretch, from, t);
}

// The shares of a stretch at which it is cut. A jump has a cut on each lip.
std::vector<float> Cuts(const Stretch& stretch) {
  std::vector<float> parts{stretch.length};
  if (stretch.shape == Stretch::Shape::Jump) {
    parts = {Stretch::kRampLength, stretch.gap, Stretch::kLandingLength};
  }
  std::vector<float> cuts;
  float start = 0;
  for (const float part : parts) {
    // Each part gets a whole number of equal cuts, so their spacing is only close to kStep: a part
    // 10.4 steps long gets 10 cuts. A part shorter than half a step gets none.
    const int count = ToInt(std::round(part / Road::kStep));
    for (int i = 0; i < count; ++i) {
      cuts.push_back((start + part * static_cast<float>(i) / static_cast<float>(count)) /
                     stretch.length);
    }
    start += part;
  }
  return cuts;
}

// A section before the spline exists to give it its frame.
struct Draft {
  SplinePoint point;
  RoadSection section;
  // How far the section lies below the spline.
  float drop = 0;
};

void ShapeJump(const Stretch& stretch, float along, Draft& draft) {
  constexpr float kMargin = 0.5f;
  const float pastLanding = along - Stretch::kRampLength - stretch.gap;
  // Cuts fall right on the lips, so the margin absorbs rounding: the section on the ramp's lip
  // must count as open, and the one on the landing's lip as solid.
  draft.section.solid = along < Stretch::kRampLength - kMargin || pastLanding > -kMargin;
  if (along > Stretch::kRampLength + kMargin) {
    // The drop is the full 10 across the gap, 2.5 half way down the landing and 0 at its end.
    const float left = 1 - Clamp01(pastLanding / Stretch::kLandingLength);
    draft.drop = kLandingDrop * left * left;
  }
  // The chasm reaches 24 beyond the gap on either side.
  const float fromMiddle = std::abs(pastLanding + stretch.gap / 2);
  if (fromMiddle < stretch.gap / 2 + 24) draft.section.floor -= kChasmDepth;
}

Draft DraftAt(const Stretch& stretch, const Pen& from, Vec3 position, float t) {
  const Attitude attitude = AttitudeAt(stretch, from, t);
  Draft draft{.point = {position, attitude.Up()}};
  const float widening = SmoothStep(t * stretch.length / std::min(kWideningLength, stretch.length));
  draft.section.halfWidth = Mix(from.width, stretch.style.width, widening) / 2;
  draft.section.heading = attitude.heading;
  // Only on a plain stretch does the floor follow the road. In the other shapes it stays level
  // with the start, or it would climb with the loop.
  draft.section.floor = stretch.shape == Stretch::Shape::Plain ? position.y : from.position.y;
  draft.section.floor -= stretch.style.bridge;
  if (stretch.shape == Stretch::Shape::Corkscrew) {
    // Carries the road round an axis 9 above the pen's path, with its surface facing that axis.
    // The shift is zero when upright and 18 upwards when upside down.
    draft.point.position += (kUp - draft.point.up) * kCorkscrewRadius;
  }
  if (stretch.shape == Stretch::Shape::Jump) ShapeJump(stretch, t * stretch.length, draft);
  return draft;
}

// Adds the sections of a stretch, but for the one it ends on, and moves the pen there.
void Draw(const Stretch& stretch, std::size_t index, Pen& pen, std::vector<Draft>& drafts) {
  const std::vector<float> cuts = Cuts(stretch);
  Vec3 position = pen.position;
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    const float t = cuts[i], next = i + 1 < cuts.size() ? cuts[i + 1] : 1;
    drafts.push_back(DraftAt(stretch, pen, position, t));
    drafts.back().section.stretch = index;
    // Each step takes the direction half way along it, which follows a bend more closely than the
    // direction at its start.
    position += AttitudeAt(stretch, pen, (t + next) / 2).Travel() * ((next - t) * stretch.length);
  }
  pen = {position, pen.heading + stretch.turn, stretch.pitch, stretch.roll, stretch.style.width};
}

}  // namespace

int TwistStrips(const RoadSection& a, const RoadSection& b) {
  // For a pure roll the halved difference is the sine of the angle, close to the angle itself when
  // small. No twist gives 1 strip and 2 degrees give 3.
  const float degrees = Degrees(std::abs(glm::dot(a.right, b.up) - glm::dot(a.up, b.right)) / 2);
  return std::clamp(ToInt(std::ceil(degrees * 1.25f)), 1, 8);
}

Road::Road(TrackPlan trackPlan) : plan(std::move(trackPlan)) {
  std::vector<Draft> drafts;
  // The plan needs at least one stretch. Starting at that stretch's own width means that it has
  // nothing to widen from.
  Pen pen{.width = plan.stretches.front().style.width};
  for (std::size_t i = 0; i < plan.stretches.size(); ++i) Draw(plan.stretches[i], i, pen, drafts);

  std::vector<SplinePoint> points;
  points.reserve(drafts.size());
  for (const Draft& draft : drafts) points.push_back(draft.point);
  spline = Spline(std::move(points));

  float distance = 0;
  for (const Draft& draft : drafts) {
    const SplineSample sample = spline.NearestFrom(draft.point.position, distance);
    RoadSection& section = sections.emplace_back(draft.section);
    // Distances must never go back, or the binary search in At would fail.
    section.distance = distance = std::max(distance, sample.distance);
    section.position = sample.position + kDown * draft.drop;
    section.right = sample.Right();
    section.up = sample.up;
    section.forward = sample.forward;
    // Sections come in stretch order, so an index equal to the number of starts marks the first
    // section of a new stretch. This needs at least one section from each stretch.
    if (section.stretch == stretchStarts.size()) stretchStarts.push_back(distance);
  }
  PlacePieces();
}

void Road::PlacePieces() {
  for (std::size_t i = 0; i < plan.stretches.size(); ++i) {
    for (const PlannedPiece& planned : plan.stretches[i].pieces) {
      // This is a copy, so the plan itself keeps distances that count from the start of the
      // stretch.
      PiecePlan& piece = pieces.emplace_back(planned).plan;
      piece.distance += StartOf(i);
      const RoadSection section = At(piece.distance);
      piece.roadWidth = 2 * section.halfWidth;
      if (planned.onWater) piece.height = plan.water - section.position.y;
    }
  }
  std::ranges::stable_sort(pieces, {},
                           [](const PlannedPiece& piece) { return piece.plan.distance; });
}

RoadSection Road::At(float distance) const {
  const auto next = std::ranges::upper_bound(sections, distance, {}, &RoadSection::distance);
  if (next == sections.begin()) return sections.front();
  if (next == sections.end()) return sections.back();
  // Beyond either end the nearest section is returned unchanged. In between, stretch, heading,
  // floor and solid stay those of the section before; only the values below are mixed. The next
  // distance is strictly greater than the one asked for, so the share never divides by zero.
  RoadSection section = *(next - 1);
  const float t = InverseLerp(section.distance, next->distance, distance);
  section.position = Mix(section.position, next->position, t);
  section.forward = Normalized(Mix(section.forward, next->forward, t));
  section.up = Normalized(Mix(section.up, next->up, t));
  // Rebuilt from the mixed vectors to stay perpendicular to both.
  section.right = glm::cross(section.up, section.forward);
  section.halfWidth = Mix(section.halfWidth, next->halfWidth, t);
  section.distance = distance;
  return section;
}

bool Road::IsClear(const Vec3& foot, float radius, float height, float apartFrom) const {
  for (std::size_t i = 0; i < sections.size(); i += 2) {
    const RoadSection& section = sections[i];
    const Vec3 away = section.At(0, kHeadroom / 2) - foot;
    const float reach = radius + section.halfWidth + 1.5f;
    if (away.x * away.x + away.z * away.z > reach * reach) continue;
    // On level road, this holds if the road is more than half the headroom above the top of the
    // object, or more than one and a half below its foot.
    const bool passes = away.y - kHeadroom > height || away.y + kHeadroom < 0;
    // Sections within three headrooms of `apartFrom`, measured along the road, don't count, so an
    // object isn't refused for standing near its own stretch of road.
    if (!passes && std::abs(section.distance - apartFrom) > 3 * kHeadroom) return false;
  }
  return true;
}

}  // namespace Ostrel
