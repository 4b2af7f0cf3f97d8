/*
 * A review takes two store calls in turn: the request brings a ticket, and only an answer without
 * an error goes on to launch the review with it.
 */
#include "services/iar_manager.h"

#include "engine/core/log.h"
#include "platform/platform.h"

namespace Ostrel {

void IARManager::ShowRate() {
  // Otherwise an earlier attempt's error would still show after a success.
  errorMessage.clear();
  Platform::Get().store->RequestReview({*this, &IARManager::OnReviewRequested});
}

void IARManager::OnReviewRequested(const ReviewAnswer& answer) {
  if (Failed(answer)) return;
  Platform::Get().store->LaunchReview(answer.ticket, {*this, &IARManager::OnReviewEnded});
}

void IARManager::OnReviewEnded(const ReviewAnswer& answer) {
  if (!Failed(answer)) Log::Error("RateApi Complete");
}

bool IARManager::Failed(const ReviewAnswer& answer) {
  if (answer.error.empty()) return false;
  errorMessage = answer.error;
  Log::Error("{}", errorMessage);
  return true;
}

}  // namespace Ostrel
