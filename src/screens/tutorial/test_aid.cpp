#include "screens/tutorial/test_aid.h"

#include "engine/core/log.h"

namespace Ostrel {

void Test::OnContactStarted(const Collision& collision) {
  if (!body || collision.points.empty()) return;
  const Vec3 push = collision.points.front().normal * glm::length(collision.impulse);
  Log::Error("({:.2f}, {:.2f}, {:.2f})", push.x, push.y, push.z);
}

}  // namespace Ostrel
