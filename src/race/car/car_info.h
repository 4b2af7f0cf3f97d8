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

  void OnActivated() override;
  void OnDeactivated() override;

  bool isPlayer = false;
  Ref<ui::Label> txtPlayerName;
  Ref<ui::Slider> sliderNitro, sliderShield;

 private:
  void OnPlayerInfo();

  std::shared_ptr<RankInfo> rankInfo = std::make_shared<RankInfo>();
};

}  // namespace Ostrel
