#include "race/track/track_check.h"

#include <fmt/core.h>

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

class Checker {
 public:
  explicit Checker(const Road& road) : road(road), stretches(road.Plan().stretches) {}

  std::vector<std::string> Run() {
    CheckJoins();
    CheckSections();
    CheckCrossings();
    if (road.FinishLine() - road.StartLine() < kShortestRace) {
      Fault(stretches.back().where, fmt::format("the race is shorter than {}", kShortestRace));
    }
    return faults;
  }

 private:
  void Fault(const std::string& where, std::string_view reason) {
    std::string fault = fmt::format("{}: {}", where, reason);
    if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
  }

  void CheckJoins() {
    for (std::size_t i = 1; i < stretches.size(); ++i) {
      const Stretch& before = stretches[i - 1];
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
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
      const RoadSection& section = sections[i];
      const Stretch& stretch = road.StretchOf(section);
      if (section.solid && section.LowestEdge() < road.Plan().water + kHeightAboveWater) {
        Fault(stretch.where, "the road runs under water");
      }
      if (stretch.tunnel && stretch.shape != Stretch::Shape::Plain) {
        Fault(stretch.where, "a loop, a corkscrew or a jump cannot be in a tunnel");
      }
      const bool open = !stretch.style.leftWall || !stretch.style.rightWall;
      if (open && AngleBetween(section.up, kUp) > kSteepestOpenRoad) {
        Fault(stretch.where, "a road this steep needs both walls");
      }
      if (stretch.shape == Stretch::Shape::Plain) CheckBend(section, sections[i + 1]);
    }
  }

  void CheckBend(const RoadSection& a, const RoadSection& b) {
    const auto rate = [&](const Vec3& axis, const Vec3& next) {
      return Degrees(glm::dot(axis, next)) / Road::kStep;
    };
    const std::string& where = road.StretchOf(a).where;
    if (std::abs(rate(a.right, b.forward)) > kSharpestTurn) Fault(where, "turns too sharply");
    if (rate(a.up, b.forward) > kSharpestDip) Fault(where, "dips too sharply");
    if (rate(a.up, b.forward) < -kSharpestCrest) Fault(where, "goes over a crest too sharply");
    if (std::abs(rate(a.right, b.up)) > kFastestTwist) Fault(where, "rolls too quickly");
  }

  // Two parts of the road, each with its headroom, must not meet.
  void CheckCrossings() {
    constexpr std::size_t kNeighbours = 16;
    const auto sections = road.Sections();
    for (std::size_t i = kNeighbours; i < sections.size(); ++i) {
      for (std::size_t k = 0; k + kNeighbours < i; ++k) {
        if (Intrudes(sections[i], sections[k]) || Intrudes(sections[k], sections[i])) {
          Fault(road.StretchOf(sections[i]).where, "runs into an earlier part of the road");
        }
      }
    }
  }

  static bool Intrudes(const RoadSection& visitor, const RoadSection& host) {
    const float reach = visitor.halfWidth + host.halfWidth + Road::kHeadroom;
    if (SquaredLength(visitor.position - host.position) > reach * reach) return false;
    return std::ranges::any_of(std::array{-1.0f, 0.0f, 1.0f}, [&](float share) {
      const Vec3 away = visitor.At(share * visitor.halfWidth) - host.position;
      const float above = glm::dot(away, host.up);
      return std::abs(glm::dot(away, host.forward)) < Road::kStep &&
             std::abs(glm::dot(away, host.right)) < host.halfWidth + 1 && above > -3 &&
             above < Road::kHeadroom + 3;
    });
  }

  const Road& road;
  const std::vector<Stretch>& stretches;
  std::vector<std::string> faults;
};

}  // namespace

std::vector<std::string> CheckTrack(const Road& road) { return Checker(road).Run(); }

}  // namespace Ostrel
