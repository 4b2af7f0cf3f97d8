#pragma once

#include "engine/ui/builder.h"
#include "platform/ad_network.h"

namespace Ostrel {

// A strip along the bottom of the screen. While one is active every screen is laid out above it,
// so a banner never covers anything.
class BannerStrip : public Component {
 public:
  static constexpr float kShareOfScreen = 1.0f / 16;

  void OnActivated() override { MakeRoom(); }
  void OnDeactivated() override { MakeRoom(); }

 private:
  static void MakeRoom();
};

// A tip that changes whenever the home screen opens, and so never in the middle of a race.
class BannerTip : public Component {
 public:
  void OnCreate() override;

  Ref<ui::Image> imgIcon;
  Ref<ui::Label> txtHeadline;
  Ref<ui::Label> txtTip;
  Ref<ui::Image> imgCar;

 private:
  void ShowNext();

  unsigned number = 0;
};

// The local ad networks' banner, which lasts from scene to scene.
void ShowHouseBanner(bool visible, const BannerOptions& options);

// The race scene's banner slot, with its BannerManager and the slot's own banner.
void BuildBannerSlot(Object& root);

}  // namespace Ostrel
