#include "playtest/driver.h"

#include "engine/physics/physics.h"
#include "race/car/car_player.h"
#include "race/layers.h"
#include "race/track/map.h"

namespace Ostrel::Playtest {
namespace {

constexpr int kFramesPerLook = 6;
// Lanes lie this far apart, this many to either side of the center.
constexpr float kLaneSpacing = 0.75f;
constexpr int kLanesAside = 7;

// The road ahead is swept in straight pieces that are short enough to follow its bends.
constexpr float kPieceLength = 25;
constexpr int kPieces = 4;
constexpr float kSight = kPieceLength * kPieces;
constexpr Vec3 kSweptHalfSize{1.6f, 0.7f, 0.5f};
constexpr float kSweptHeight = 1.1f;
// Starts behind the car, so as not to turn in on a trap that it is still passing.
constexpr float kLookBack = 4;
// The road it takes to move over by one unit.
constexpr float kRoadPerUnitAside = 3;

constexpr float kRivalSight = 30;
constexpr float kRivalWidth = 2.9f;

constexpr float kFingerReach = 0.46f;
constexpr float kFingerGain = 0.007f;
constexpr float kFastestFinger = 0.03f;
constexpr float kFramesForeseen = 7;

float OffsetOf(const CarBase& car) {
  const SplineSample& road = car.roadProjector->Result();
  return glm::dot(car.GetObject().Position() - road.position, road.Right());
}

// How far along the road a lane is free of traps.
float ClearRun(const SplinePath& road, float from, float offset) {
  const auto pointOf = [&](const SplineSample& at) {
    return at.position + at.Right() * offset + at.up * kSweptHeight;
  };
  SplineSample start = road.AtDistance(from - kLookBack);
  for (float run = 0; run < kSight; run += kPieceLength) {
    const SplineSample end = road.AtDistance(from + run + kPieceLength);
    const Vec3 way = pointOf(end) - pointOf(start);
    const auto hit = Physics::CastBox(pointOf(start), kSweptHalfSize, LookRotation(way, start.up),
                                      way, glm::length(way), Mask::Trap);
    if (hit) return start.distance - from + hit->distance;
    start = end;
  }
  return kSight;
}

bool IsRivalAhead(const GamePlay& race, float from, float offset) {
  return std::ranges::any_of(race.carComputers, [&](const Ref<CarBase>& rival) {
    const float lead = rival->roadProjector->Result().distance - from;
    return lead > -kLookBack && lead < kRivalSight &&
           std::abs(OffsetOf(*rival) - offset) < kRivalWidth;
  });
}

float OffsetOfLane(int index) { return static_cast<float>(index - kLanesAside) * kLaneSpacing; }

}  // namespace

Driver::Driver(Session& session, Vec2 finger) : session(session), finger(finger) {
  session.Press(finger);
}

void Driver::Steer() {
  finger.x += NextMove(*GamePlay::Instance);
  if (std::abs(finger.x - kRestingFinger.x) < kFingerReach) return session.Move(finger);
  finger = kRestingFinger;
  session.Press(finger);
}

float Driver::NextMove(const GamePlay& race) {
  const float offset = OffsetOf(*race.carPlayer);
  const float drift = offset - std::exchange(lastOffset, offset);
  if (!race.carPlayer->IsPlaying()) return 0;
  if (frame++ % kFramesPerLook == 0) ChooseLane(race, offset);
  const float error = lane - (offset + drift * kFramesForeseen);
  return std::clamp(error * kFingerGain, -kFastestFinger, kFastestFinger);
}

void Driver::ChooseLane(const GamePlay& race, float offset) {
  const float here = race.carPlayer->roadProjector->Result().distance;
  std::array<float, 2 * kLanesAside + 1> runs;
  for (int i = 0; i < std::ssize(runs); ++i) {
    runs[i] = ClearRun(*race.map->roadSpline, here, OffsetOfLane(i));
  }
  // A lane is worth its clear run, unless a trap stands in the way over to it.
  const auto worthOf = [&](int index) {
    const float target = OffsetOfLane(index);
    float worth = runs[index];
    for (int i = 0; i < std::ssize(runs); ++i) {
      const float crossed = OffsetOfLane(i);
      if ((crossed - offset) * (target - crossed) <= 0) continue;
      const float needed = std::abs(crossed - offset) * kRoadPerUnitAside + 2 * kLookBack;
      if (runs[i] < needed) worth = std::min(worth, runs[i] + runs[index] / kSight);
    }
    if (IsRivalAhead(race, here, target)) worth -= 6;
    return worth - 0.4f * std::abs(target - lane) - 0.5f * std::abs(target);
  };
  lane = OffsetOfLane(
      std::ranges::max(std::views::iota(0, static_cast<int>(runs.size())), {}, worthOf));
}

}  // namespace Ostrel::Playtest
