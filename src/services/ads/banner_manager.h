#pragma once

#include "engine/scene/object.h"
#include "data/enums.h"

namespace Ostrel {

// Decides what fills the slot at the bottom of the screen: nothing, the mediation's banner, or the
// slot's own.
class BannerManager : public Component {
 public:
  void OnFirstFrame() override;
  void UpdateBanner();

  Ref<Object> objBanner;
  Ref<Object> objBannerBox;
  Ref<Object> objButtonNoAdsSmall;

 private:
  void OnPackageChanged(PackageType type);
};

}  // namespace Ostrel
