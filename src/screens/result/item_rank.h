#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/widgets/base_item.h"
#include "data/rank_info.h"

namespace Ostrel {

// A racer's row of the result. Its place, and that place's prizes, follow from where it stands
// among its siblings and not from the racer.
class ItemRank : public Framework::BaseItem {
 public:
  void Init(const RankInfo& racer);
  void UpdateRank();
  // Brings in the x3 badge and counts the coins up to match.
  void ShowTripleCoins();
  void CountCoinsTo(int total);

  const RankInfo& Racer() const { return rankInfo; }

  Ref<ui::Image> imgBG;
  std::string sprBG_All;
  std::string sprBG_Player;
  Ref<ui::Label> txtRank;
  Ref<ui::Image> imgRank;
  // The medals of the first places.
  std::array<std::string, 3> sprTop;
  Ref<ui::Image> imgFlag;
  Ref<ui::Label> txtName;
  Ref<ui::Label> txtExp;
  Ref<ui::Label> txtReward;
  Ref<Object> objX3;
  Ref<Object> coinFrom;

  // Where it stood before the player's row dropped to the bottom.
  Vec3 targetPosition = kZero;

 private:
  void UpdateUI();

  RankInfo rankInfo;
  int coin = 0;
};

}  // namespace Ostrel
