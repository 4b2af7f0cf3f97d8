/*
 * Holds the table of trap and decor kinds, judges whether planned pieces may stand on a road, and
 * builds them. The check first holds each plan against the ranges of its kind, then looks for a
 * free lane past each harmful one. Rows are found by distance and lanes by road width, so both
 * must already be those of the whole road. Building a piece repeats the check for that piece alone
 * and then hands a PieceSite to the kind's build function.
 */
#include "race/traps/catalogue.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/scene/templates.h"
#include "race/decor/decor_builders.h"
#include "race/traps/piece_site.h"
#include "race/traps/trap_builders.h"

namespace Ostrel {
namespace {

constexpr float kMarksLength = 30;
// The grid, and the zones that wake decor up well ahead of it.
constexpr float kDecorApproach = 260;
// Traps closer together than this along the road cannot be dodged one after the other.
constexpr float kRowDepth = 15;

// The sizes are those at a size of 1. The approach makes a distance below 30 out of range for any
// trap.
constexpr PieceKind Trap(std::string_view name, void (*build)(PieceSite&), float width,
                         float length, float opening = 0) {
  return {name, width, length, opening, build, kMarksLength};
}

// Leaves the width at 0, which is what makes a kind harmless: it takes no part in the search for
// lanes and may stand up to 60 to the side.
constexpr PieceKind Decor(std::string_view name, void (*build)(PieceSite&)) {
  return {.name = name, .build = build, .approach = kDecorApproach};
}

constexpr PieceKind kKinds[] = {
    Trap("block", BuildBlock, 5, 3),
    Trap("tyres", BuildTyres, 5, 4),
    Trap("pillar", BuildPillar, 3, 3),
    Trap("saw", BuildSaw, 6, 2),
    Trap("sliding_saw", BuildSlidingSaw, 8.5f, 2),
    Trap("spinner", BuildSpinner, 7, 7),
    Trap("windmill", BuildWindmill, 7, 2),
    Trap("hammer", BuildHammer, 7.5f, 3),
    Trap("pendulum", BuildPendulum, 8.5f, 4),
    Trap("mallet", BuildMallet, 13, 13),
    Trap("double_hammer", BuildDoubleHammer, 20, 3, 5),
    Trap("barrier", BuildBarrier, 7, 2),
    Trap("slider", BuildSlider, 8.5f, 3),
    Trap("container", BuildContainer, 5, 7),
    Trap("containers", BuildContainers, 8.5f, 7),
    Trap("spikes", BuildSpikes, 6, 4),
    Trap("crates", BuildCrates, 6, 4),
    Trap("laser", BuildLaser, 7, 2),
    Trap("bomb", BuildBombPad, 3, 3),
    Trap("squid", BuildSquidPad, 3.5f, 3.5f),
    Trap("window", BuildWindow, 0, 0),
    Decor("clones", BuildClones),
    Decor("popups", BuildPopUps),
    Decor("flyer", BuildFlyer),
    Decor("waver", BuildWaver),
    Decor("dolphins", BuildDolphins),
};

std::optional<std::string> RangeFault(const PiecePlan& plan, const PieceKind& kind) {
  const float edge = plan.roadWidth / 2 + kind.width * plan.size / 2;
  // A trap may lie beside the road as long as it still touches the edge. A block 5 wide on a road
  // of 14 may go out to 7 + 2.5 = 9.5.
  const float farthest = kind.IsHarmful() ? edge : 60;
  // The road width and the size stand ahead of the offset, whose limit is worked out from them, so
  // a bad one is named itself.
  const struct {
    const char* name;
    float value, min, max;
  } ranges[] = {
      {"road width", plan.roadWidth, 6, 40},
      {"size", plan.size, 0.5f, 3},
      {"speed", plan.speed, 0.25f, 3},
      {"phase", plan.phase, 0, 1},
      {"distance", plan.distance, kind.approach, 100'000},
      {"offset", plan.offset, -farthest, farthest},
      {"height", plan.height, -60, 60},
  };
  for (const auto& range : ranges) {
    // Asks whether the value is inside, not whether it is outside, so that a NaN fails too.
    if (range.value >= range.min && range.value <= range.max) continue;
    return fmt::format("the {} of \"{}\" must be from {} to {}, not {}", range.name, kind.name,
                       range.min, range.max, range.value);
  }
  return std::nullopt;
}

bool ShareARow(const PiecePlan& a, const PiecePlan& b) {
  // Half of both lengths comes off the distance, which leaves the gap between the facing ends. Two
  // blocks 3 long share a row at 17 apart, with a gap of 14, but not at 18. A trap always shares a
  // row with itself.
  const float lengths =
      FindPieceKind(a.kind)->length * a.size + FindPieceKind(b.kind)->length * b.size;
  return std::abs(a.distance - b.distance) - lengths / 2 < kRowDepth;
}

// The widest lane that neither `plan` nor any trap in its row ever reaches.
float WidestLane(const PiecePlan& plan, std::span<const PiecePlan> plans) {
  const float edge = plan.roadWidth / 2;
  // The empty span at the right edge closes the last gap, between the outermost trap and the edge.
  std::vector<std::pair<float, float>> taken{{edge, edge}};
  for (const PiecePlan& other : plans) {
    const PieceKind& kind = *FindPieceKind(other.kind);
    if (!kind.IsHarmful() || !ShareARow(plan, other)) continue;
    // Without an opening the two halves meet in the middle. A double hammer at offset 0 takes -10
    // to -2.5 and 2.5 to 10, and leaves a lane of 5 between them.
    const float outer = kind.width * other.size / 2, inner = kind.opening * other.size / 2;
    taken.emplace_back(other.offset - outer, other.offset - inner);
    taken.emplace_back(other.offset + inner, other.offset + outer);
  }
  std::ranges::sort(taken);
  float widest = 0, free = -edge;
  for (const auto& [left, right] : taken) {
    // Where traps overlap, the difference is negative and changes nothing, and `free` never moves
    // back to the left.
    widest = std::max(widest, std::min(left, edge) - free);
    free = std::max(free, right);
  }
  return widest;
}

}  // namespace

std::span<const PieceKind> PieceKinds() { return kKinds; }

const PieceKind* FindPieceKind(std::string_view name) {
  const auto* kind = std::ranges::find(kKinds, name, &PieceKind::name);
  return kind == std::end(kKinds) ? nullptr : kind;
}

std::optional<PieceFault> FindPieceFault(std::span<const PiecePlan> plans) {
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const PieceKind* kind = FindPieceKind(plans[i].kind);
    if (!kind)
      return PieceFault{i, fmt::format("no trap or decor is called \"{}\"", plans[i].kind)};
    if (auto reason = RangeFault(plans[i], *kind)) return PieceFault{i, std::move(*reason)};
  }
  // Needs the first pass to be complete: the search for lanes looks up the kinds of later plans as
  // well, without a test for null.
  for (std::size_t i = 0; i < plans.size(); ++i) {
    if (!FindPieceKind(plans[i].kind)->IsHarmful()) continue;
    const float lane = WidestLane(plans[i], plans);
    // A block in the middle of a road of 14 leaves 7 - 2.5 = 4.5, exactly enough, and the
    // tolerance keeps rounding from refusing such a fit.
    if (lane + 1e-3f >= kSafeLaneWidth) continue;
    return PieceFault{i, fmt::format("the way past \"{}\" is {:.1f} wide, and a car needs {}",
                                     plans[i].kind, lane, kSafeLaneWidth)};
  }
  return std::nullopt;
}

Object& PlacePiece(Object& spawner, const PiecePlan& plan) {
  // Sees this plan alone. Whether neighbours close the lane together shows only when
  // FindPieceFault gets the whole track.
  if (const auto fault = FindPieceFault({&plan, 1})) throw std::invalid_argument(fault->reason);
  const PieceKind& kind = *FindPieceKind(plan.kind);
  const SplinePath& road = *spawner.Require<TrapSpawner>().roadSpline;
  const auto build = [&](Object& root) {
    PieceSite site(root, road, plan, kind);
    kind.build(site);
    site.Finish();
  };
  return Templates::Instantiate(plan.kind, build, &spawner);
}

void RegisterTrapTemplates() {
  RegisterPadTemplates();
  RegisterDecorTemplates();
}

}  // namespace Ostrel
