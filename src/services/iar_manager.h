#pragma once

#include <string>

#include "platform/app_store.h"
#include "framework/events/singleton.h"

namespace Ostrel {

// The store's in-app review.
class IARManager : public Framework::SingletonDontDestroy<IARManager> {
 public:
  void ShowRate();

  // The store's name for what went wrong in the last attempt.
  std::string errorMessage;

 private:
  void OnReviewRequested(const ReviewAnswer& answer);
  void OnReviewEnded(const ReviewAnswer& answer);
  bool Failed(const ReviewAnswer& answer);
};

}  // namespace Ostrel
