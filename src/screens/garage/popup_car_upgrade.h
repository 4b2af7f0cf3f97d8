#pragma once

#include <vector>

#include "framework/popups/popup.h"
#include "screens/garage/car_stats.h"
#include "screens/garage/star_ui.h"

namespace Ostrel {

class VideoAndTicket;

// One part's row: its level within the car's star, and the button that buys the next.
class ItemCarMaterialUpgrade : public Component {
 public:
  void Init(CarMaterialUpgradeType part, CarPrefs& car, Action<ItemCarMaterialUpgrade&> upgraded);
  void UpdateUI();
  void ButtonUpgrade();

  StatsType statsType = StatsType::Speed;

  Ref<ui::Label> txtNumber, txtPrice;
  Ref<ui::Image> imgBG;
  std::string imgBgNormal, imgBgMax;
  Ref<Object> objMax, objButtonUpgrade;
  // One pip shows for each level of the star.
  std::vector<Ref<ui::Image>> lstProgress;
  Color activeColor = Color::Hex(0x009ECF);
  Action<> upgradeEffect;

 private:
  // The tutorial sees to it that the wheel's first three levels can be paid for.
  bool IsTutorialRow() const;

  CarPrefs* carPrefs = nullptr;
  Action<ItemCarMaterialUpgrade&> onUpgrade;
  int price = 0;
};

// Levels up the selected car's three parts and, once all are at the top, evolves it.
class PopupCarUpgrade : public Framework::Popup<PopupCarUpgrade> {
 public:
  // `onClose` is told whether a part reached its top level meanwhile, and which did last.
  static void Show(Action<bool, MaterialType> onClose);

  void ButtonEvolution();
  void ButtonFreeCoin();
  void ButtonClose();

  void Init() override;

  // In the order of CarMaterialUpgradeType.
  std::vector<Ref<ItemCarMaterialUpgrade>> lstItemCarMaterialUpgrade;
  Ref<CarStats> carStats;
  Ref<ui::Label> txtName;
  Ref<StarUI> starUI, starUI_Current, starUI_Target;
  Ref<Object> objMax;
  // The bar towards the next star: a slot for every part level, lit once it is bought.
  std::vector<Ref<Object>> objStar_MaterialLevels, objStar_MaterialLevel_Reals;

  Ref<Object> objBGUpgrade, objBGEvolution;
  Ref<StarUI> starUI_Evolution_Current, starUI_Evolution_Target;
  Ref<ui::Label> txtEvolutionPrice;

  Ref<VideoAndTicket> videoAndTicket;
  Ref<Object> objButtonBack;

 private:
  void UpdateUI();
  void UpdateUI_Star();
  void UpdateUI_StatsBar();
  void UpdateUI_Evolution();
  void OnUpgrade(ItemCarMaterialUpgrade& row);

  Action<bool, MaterialType> onClose;
  CarPrefs* carPrefs = nullptr;
  bool isMaxLevel = false;
  MaterialType materialType = MaterialType::Wheel;
};

}  // namespace Ostrel
