#pragma once

#include "engine/ui/label.h"
#include "framework/popups/popup.h"
#include "screens/prizes/item_chest_gacha.h"
#include "screens/prizes/prize_tag.h"

namespace Ostrel {

struct CarMaterialPrefs;

// Shuffled chests, one of which holds a grand prize. The first is free; each further one costs a
// ticket or a video.
class PopupGacha : public Framework::Popup<PopupGacha> {
 public:
  // Without a `grandPrize` its chest holds coins like the rest.
  static void Show(CarMaterialPrefs* grandPrize, Action<> onClose);

  void Init() override;
  void ButtonClose();

  std::vector<Ref<ItemChestGacha>> lstItemChestGacha;
  Ref<ui::Image> imgGrandPrizeReward;
  Ref<PrizeTag> prizeTag;
  // What the last chest gave.
  Ref<Object> objReward;
  Ref<ui::Image> imgReward;
  Ref<ui::Label> txtRewardNumber;
  std::vector<Ref<TweenAnimation>> tweenAnimations;
  std::string sprCoin;

 private:
  void OnClick(ItemChestGacha& chest, bool free);
  void ShowReward(std::string_view sprite, int number);

  CarMaterialPrefs* grandPrize = nullptr;
  Action<> onClose;
};

}  // namespace Ostrel
