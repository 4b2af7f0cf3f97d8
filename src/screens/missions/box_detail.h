#pragma once

#include "engine/input/input.h"
#include "screens/kit/reward_item.h"

namespace Ostrel {

// The bubble that tells what a box holds. Its button toggles it and any other touch closes it.
class BoxDetail : public Component {
 public:
  void Toggle() { GetObject().SetActive(!GetObject().IsActiveSelf()); }
  void Close() { GetObject().SetActive(false); }

  void OnActivated() override;
  void OnDeactivated() override;

  Ref<Object> button;
  std::vector<Ref<ItemRewardQuestBox>> itemRewards;

 private:
  void OnFingerDown(const Finger& finger);
};

// A closed bubble with its tail pointing up, `tailInset` from its right edge.
ui::Builder BoxBubble(ui::Builder parent, ui::Builder button, float tailInset);

}  // namespace Ostrel
