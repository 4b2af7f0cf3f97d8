#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/popups/popup.h"
#include "framework/widgets/base_item.h"
#include "data/reward_info.h"

namespace Ostrel {

// A reward's picture over its amount or, for a car, its name.
class ItemReward : public Framework::BaseItem {
 public:
  void Init(const RewardInfo& reward, float factor = 1);
  void UpdateUI();

  // It takes its picture's own size, and is scaled to fit its parent.
  Ref<ui::Image> imgIcon;
  Ref<ui::Image> imgCarIcon;
  Ref<ui::Label> txtNumber;

 private:
  void FitIcon() const;

  RewardInfo rewardInfo;
  float multiply = 1;
};

// Grants a list of rewards as it opens, at every Show, and displays them.
class PopupReward : public Framework::Popup<PopupReward> {
 public:
  static void Show(std::vector<RewardInfo> rewardInfos, float multiply = 1, Action<> onClose = {});

  void Init() override;
  void ButtonClose();

  std::vector<Ref<ItemReward>> lstItemReward;
  // Lifts the screen over the input block and the fade while it is enabled.
  Ref<Component> liftCanvas;

 private:
  std::vector<RewardInfo> rewardInfos;
  float multiply = 1;
  Action<> OnClose;
};

}  // namespace Ostrel
