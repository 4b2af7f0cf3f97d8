/*
 * Samples eye points along the road once, then picks for a given ball those from which it is near
 * enough and not too far aside. The picked eyes later decide, face by face, whether a face can be
 * seen from its front.
 */
#include "race/track/scenery/sight.h"

#include "race/track/road.h"

namespace Ostrel {
namespace {

constexpr float kStopSpacing = 16;
constexpr float kEyeHeight = 5;
constexpr float kSlack = 11;
// Of the angle from straight ahead to a corner of the widest picture, with some to spare.
constexpr float kViewCosine = 0.3f;

}  // namespace

bool Sight::Sees(const Vec3& point, const Vec3& normal) const {
  // An eye up to `slack` behind the face still counts, since the camera may stray that far from
  // its stop.
  const float plane = glm::dot(point, normal) - slack;
  return std::ranges::any_of(eyes, [&](const Vec3& eye) { return glm::dot(eye, normal) > plane; });
}

CameraPath::CameraPath(const Road& road, const Vec3& finishCamera) : finishCamera(finishCamera) {
  for (float distance = 0; distance < road.FinishLine() + kStopSpacing; distance += kStopSpacing) {
    const SplineSample sample = road.GetSpline().AtDistance(distance);
    stops.push_back({sample.position + sample.up * kEyeHeight, sample.forward});
  }
}

Sight CameraPath::SightOf(const Vec3& center, float radius, float range) const {
  Sight sight{.slack = kSlack};
  const float reach = range + radius + kSlack;
  for (const Stop& stop : stops) {
    const Vec3 toward = center - stop.position;
    const float squared = SquaredLength(toward);
    if (squared > reach * reach) continue;
    // Compares cosines without dividing, so a stop at the very centre is no special case. The cone
    // is about 72 degrees to each side, widened by the ball's radius and the slack.
    if (glm::dot(toward, stop.forward) + radius + kSlack > std::sqrt(squared) * kViewCosine) {
      sight.eyes.push_back(stop.position);
    }
  }
  // This camera has no stored direction, so distance alone decides.
  if (glm::distance(center, finishCamera) < reach) sight.eyes.push_back(finishCamera);
  return sight;
}

}  // namespace Ostrel
