#include "race/track/end.h"

namespace Ostrel {
namespace {

// Each car stops a little short of the one before it.
constexpr float kWinnerRunOut = 3;
constexpr float kRunOutStep = 0.3f;
constexpr std::size_t kMostSteps = 4;

}  // namespace

float End::GetTimeMoveToEnd() const {
  return kWinnerRunOut - kRunOutStep * static_cast<float>(std::min(lstCar.size(), kMostSteps));
}

}  // namespace Ostrel
