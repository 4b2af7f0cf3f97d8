/*
 * Measures a finished road against the limits of what can be driven and collects a sentence for
 * each fault, led by the place in the track's source. Separate passes look at the joins between
 * stretches, the sections, crossings, pieces and landmarks, and finally the length. They share
 * nothing but the list of faults, and an empty list means that no limit was broken. Most passes go
 * on after a fault, so one run can report several.
 */
#include "race/track/track_check.h"

#include <fmt/core.h>

#include "race/track/scenery/theme.h"

namespace Ostrel {
namespace {

constexpr float kShortestRace = 1000;
// In degrees a unit. Beyond these a car at full speed slides off, takes off or is thrown.
constexpr float kSharpestTurn = 1.3f;
constexpr float kSharpestDip = 2.2f;
constexpr float kSharpestCrest = 0.75f;
constexpr float kFastestTwist = 1.65f;
constexpr float kSteepestOpenRoad = 25;
constexpr float kHeightAboveWater = 1.5f;

// Five seconds from the front of the grid, in which computer cars do not steer yet.
constexpr float kTrapFreeStart = 280;
constexpr float kTrapFreeFinish = 60;
// A revived car is shielded for one group of traps, and cars only revive well clear of any. With
// longer groups or less room between them, a driver could die for ever.
constexpr float kLongestGroup = 30;
constexpr float kBetweenGroups = 150;
constexpr float kTrapFreeBeforeJump = 60;
// A trap is in the picture from this far before it, and no more than this many degrees aside.
constexpr float kWarningDistance = 100;
constexpr float kWarningAngle = 25;
constexpr float kEyeHeight = 5;
constexpr float kTrapHeight = 2;
constexpr float kAnyHeight = 1000;

class Checker {
 public:
  explicit Checker(const Road& road) : road(road), stretches(road.Plan().stretches) {}

  std::vector<std::string> Run() {
    CheckJoins();
    CheckSections();
    CheckCrossings();
    CheckPieces();
    CheckLandmarks();
    if (road.FinishLine() - road.StartLine() < kShortestRace) {
      Fault(stretches.back().where, fmt::format("the race is shorter than {}", kShortestRace));
    }
    return faults;
  }

 private:
  void Fault(const std::string& where, std::string_view reason) {
    std::string fault = fmt::format("{}: {}", where, reason);
    // Many sections of one stretch tend to break the same rule, so an equal sentence is kept only
    // once.
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
  }

  void CheckJoins() {
    for (std::size_t i = 1; i < stretches.size(); ++i) {
      const Stretch& before = stretches[i - 1];
      // The pitch and roll are compared exactly: the slightest remainder counts as not level.
      if (before.pitch == 0 && before.roll == 0) continue;
      if (i + 1 == stretches.size()) {
        Fault(before.where, "the track must end level and upright");
      } else if (stretches[i].shape != Stretch::Shape::Plain) {
        Fault(before.where, "must end level and upright before a loop, a corkscrew or a jump");
      }
    }
  }

  void CheckSections() {
    const auto sections = road.Sections();
    // Ends one section early because CheckBend needs the next one.
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
      const RoadSection& section = sections[i];
      const Stretch& stretch = road.StretchOf(section);
      if (section.solid && section.LowestEdge() < road.Plan().water + kHeightAboveWater) {
        Fault(stretch.where, "the road runs under water");
      }
      if (stretch.tunnel && stretch.shape != Stretch::Shape::Plain) {
        Fault(stretch.where, "a loop, a corkscrew or a jump cannot be in a tunnel");
      }
      // A single missing wall is enough to count as open.
      const bool open = !stretch.style.leftWall || !stretch.style.rightWall;
      if (open && AngleBetween(section.up, kUp) > kSteepestOpenRoad) {
        Fault(stretch.where, "a road this steep needs both walls");
      }
      // Loops, corkscrews and jumps are exempt from the limits on bends.
      if (stretch.shape == Stretch::Shape::Plain) CheckBend(section, sections[i + 1]);
    }
  }

  void CheckBend(const RoadSection& a, const RoadSection& b) {
    // The dot product of one section's axis with the next section's direction is the sine of the
    // turn between them, close to the angle itself over a short step. A product of 0.02 is about
    // 1.15 degrees, which is then divided by the step to give degrees a unit.
    const auto rate = [&](const Vec3& axis, const Vec3& next) {
      return Degrees(glm::dot(axis, next)) / Road::kStep;
    };
    const std::string& where = road.StretchOf(a).where;
    if (std::abs(rate(a.right, b.forward)) > kSharpestTurn) Fault(where, "turns too sharply");
    // A next section that points above this one's `up` side is a dip, and one that points below it
    // a crest, hence the two signs and limits.
    if (rate(a.up, b.forward) > kSharpestDip) Fault(where, "dips too sharply");
    if (rate(a.up, b.forward) < -kSharpestCrest) Fault(where, "goes over a crest too sharply");
    if (std::abs(rate(a.right, b.up)) > kFastestTwist) Fault(where, "rolls too quickly");
  }

  // Two parts of the road, each with its headroom, must not meet.
  void CheckCrossings() {
    // Sections this close along the road touch anyway, so only pairs at least 17 apart are
    // compared.
    constexpr std::size_t kNeighbours = 16;
    const auto sections = road.Sections();
    for (std::size_t i = kNeighbours; i < sections.size(); ++i) {
      for (std::size_t k = 0; k + kNeighbours < i; ++k) {
        // Asked both ways, since Intrudes tests only points of the visitor against the space of
        // the host.
        if (Intrudes(sections[i], sections[k]) || Intrudes(sections[k], sections[i])) {
          Fault(road.StretchOf(sections[i]).where, "runs into an earlier part of the road");
          // One crossing is enough: the sections after it would mostly repeat it, and the search
          // compares every pair.
          return;
        }
      }
    }
  }

  static bool Intrudes(const RoadSection& visitor, const RoadSection& host) {
    // A cheap test of distance first, as nearly all pairs are far apart.
    const float reach = visitor.halfWidth + host.halfWidth + Road::kHeadroom;
    if (SquaredLength(visitor.position - host.position) > reach * reach) return false;
    return std::ranges::any_of(std::array{-1.0f, 0.0f, 1.0f}, [&](float share) {
      // Tries the left edge, the middle and the right edge of the visitor.
      const Vec3 away = visitor.At(share * visitor.halfWidth) - host.position;
      const float above = glm::dot(away, host.up);
      // The host's space is a box one step to the front and back, 1 wider than the road on each
      // side, and from 3 below it to 3 over the headroom.
      return std::abs(glm::dot(away, host.forward)) < Road::kStep &&
             std::abs(glm::dot(away, host.right)) < host.halfWidth + 1 && above > -3 &&
             above < Road::kHeadroom + 3;
    });
  }

  void CheckLandmarks() {
    for (std::size_t i = 0; i < stretches.size(); ++i) {
      for (const Landmark& landmark : stretches[i].landmarks) {
        if (!landmark.StandsOnGround()) continue;
        const Vec3 foot = road.At(road.StartOf(i) + landmark.at).Aside(landmark.offset);
        const float radius = landmark.prop->Build(road.Plan().theme->palette, 0).footprint;
        // Starts 1000 below the foot and reaches 2000 up, so road above or below the landmark
        // counts too.
        if (!road.IsClear(foot + kDown * kAnyHeight, radius * landmark.size, 2 * kAnyHeight)) {
          Fault(landmark.where, "stands in the road");
        }
      }
    }
  }

  void CheckPieces() {
    std::vector<PiecePlan> plans;
    for (const PlannedPiece& piece : road.Pieces()) plans.push_back(piece.plan);
    // Traps are looked at only once the plans are free of faults, since the loop below uses the
    // kind it finds without a check.
    if (const auto fault = FindPieceFault(plans)) {
      Fault(road.Pieces()[fault->index].where, fault->reason);
      return;
    }
    // Starting this far back makes a first trap at distance 0 or later open a group of its own.
    float groupStart = -kBetweenGroups, last = -kBetweenGroups;
    for (const PlannedPiece& piece : road.Pieces()) {
      if (!FindPieceKind(piece.plan.kind)->IsHarmful()) continue;
      const float distance = piece.plan.distance;
      // A gap of 150 opens a new group. Traps at 400, 420 and 440 are one group, and the last is
      // at fault, being 40 from the first; one at 590 starts afresh. This needs the pieces in
      // order of distance.
      if (distance - last >= kBetweenGroups) groupStart = distance;
      if (distance - groupStart > kLongestGroup) {
        Fault(piece.where,
              fmt::format("needs {} of free road after the traps before it", kBetweenGroups));
      }
      last = distance;
      CheckTrap(distance, piece.where);
    }
  }

  void CheckTrap(float distance, const std::string& where) {
    const auto shapeAt = [&](float ahead) {
      return road.StretchOf(road.At(distance + ahead)).shape;
    };
    // A trap gets the first fault that fits. Testing the ends first also means that the later
    // looks, up to 100 back and 60 ahead, stay between the start and the finish.
    if (distance < road.StartLine() + kTrapFreeStart) {
      Fault(where, fmt::format("lies within {} of the start", kTrapFreeStart));
    } else if (distance > road.FinishLine() - kTrapFreeFinish) {
      Fault(where, fmt::format("lies within {} of the finish", kTrapFreeFinish));
    } else if (shapeAt(0) != Stretch::Shape::Plain ||
               shapeAt(-kLongestGroup) != Stretch::Shape::Plain) {
      Fault(where, "lies in or just after a loop, a corkscrew or a jump");
    } else if (shapeAt(kTrapFreeBeforeJump) == Stretch::Shape::Jump) {
      Fault(where, "leaves no run-up to the jump");
    } else if (!IsSeenInTime(distance)) {
      Fault(where, "is hidden by a bend or a crest until too late");
    }
  }

  // The angle rules out a trap hidden by a bend. The walk along the line of sight then finds
  // crests: on a straight, level road the line runs from 5 above it to 2, so 3.5 at halfway, and a
  // rise that lifts the road over the line hides the trap.
  bool IsSeenInTime(float distance) const {
    const RoadSection from = road.At(distance - kWarningDistance);
    const Vec3 eye = from.At(0, kEyeHeight), trap = road.At(distance).At(0, kTrapHeight);
    if (AngleBetween(from.forward, trap - eye) > kWarningAngle) return false;
    for (float along = 0; along < kWarningDistance; along += Road::kStep) {
      const RoadSection between = road.At(from.distance + along);
      const Vec3 line = Mix(eye, trap, along / kWarningDistance);
      if (glm::dot(line - between.position, between.up) < 0) return false;
    }
    return true;
  }

  const Road& road;
  const std::vector<Stretch>& stretches;
  std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> CheckTrack(const Road& road) { return Checker(road).Run(); }

}  // namespace Ostrel
