#pragma once

#include <memory>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "data/rank_info.h"

namespace Ostrel {

// The sign over a car: its racer's name, and what is left of its boosters.
class CarInfo : public Component {
 public:
  void Init(std::shared_ptr<RankInfo> rank);
  void ChangeRank(int rank) { rankInfo->rank = rank; }

  void SetEnableNitro(bool value) { sliderNitro->GetObject().SetActive(value); }
  void SetEnableShield(bool value) { sliderShield->GetObject().SetActive(value); }
  void SetUITimer_Nitro(float share) { sliderNitro->SetValue(share); }
  void SetUITimer_Shield(float share) { sliderShield->SetValue(share); }
  // Fades the sign out, or back in; or with `atOnce` puts it out or in.
  void GiveWay(bool value, bool atOnce);

  void OnActivated() override;
  void OnFrame() override;
  void OnDeactivated() override;

  bool isPlayer = false;
  Ref<ui::Label> txtPlayerName;
  Ref<ui::Slider> sliderNitro, sliderShield;
  // Only on a rival's sign.
  Ref<ui::AlphaGroup> alphaGroup;
  // Whether the name lay under a button of the screens when NameTags last looked.
  bool underButton = false;

 private:
  void OnPlayerInfo();

  std::shared_ptr<RankInfo> rankInfo = std::make_shared<RankInfo>();
  bool givingWay = false;
};

}  // namespace Ostrel
