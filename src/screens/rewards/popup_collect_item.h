#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/curve.h"
#include "framework/popups/popup.h"
#include "data/reward_info.h"

namespace Ostrel {

class DataManager;

// One flying icon. Either step ends by returning it to its pool.
class Item : public Component {
 public:
  void Init();
  void Move(const Vec3& targetPosition, float duration, Action<int> onComplete = {});
  void Fade(float duration, Action<int> onComplete = {});

  Ref<ui::AlphaGroup> canvasGroup;
  Curve animationCurve = Curve::Line(0, 0, 1, 1);
  int id = 0;

 private:
  void EndWith(const Tween& tween, Action<int> onComplete);
};

// Flies bursts of coins, nitro or shields to their counter, one after another, and adds each amount
// as its first icon lands.
class PopupCollectItem : public Framework::Popup<PopupCollectItem> {
 public:
  // Without `from` the icons start at the centre; without `to` they fade where they are.
  static void Collect(const RewardInfo& rewardInfo, Ref<Object> from, Ref<Object> to);

  void Init() override;
  void OnCreate() override;
  void OnDeactivated() override;

  Ref<Object> parent;
  std::string coin_Template;
  std::string nitro_Template;
  std::string shield_Template;
  float timeDelay = 0.1f;
  float outerRadius = 100;
  int maxItem = 10;

 private:
  struct RewardInfoPoint {
    RewardInfo rewardInfo;
    Ref<Object> from;
    Ref<Object> to;
    int serial = 0;
  };

  Routine PlayBursts();
  void ReleaseIcon(const RewardInfoPoint& burst);
  const std::string& TemplateOf(ItemType type) const;
  void Grant(int serial);
  void GrantAll();

  std::deque<RewardInfoPoint> lstItem;
  bool active = false;
  // What has been collected and not yet added, by serial number.
  std::map<int, RewardInfo> owed;
  int lastSerial = 0;
  Ref<DataManager> store;
};

}  // namespace Ostrel
