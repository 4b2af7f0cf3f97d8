#pragma once

#include <optional>
#include <vector>

#include "framework/popups/popup.h"
#include "screens/garage/car_stats.h"
#include "screens/garage/garage_cells.h"

namespace Ostrel {

class VideoAndTicket;

// The garage. Picking something owned puts it to use at once; picking anything else previews it on
// the stage and offers the way to get it.
class PopupStorage : public Framework::Popup<PopupStorage> {
 public:
  using CarSetupAction = Action<CarPrefs&, const DB_Car_Model&>;

  struct Tab {
    Ref<ui::Image> background;
    Ref<Object> objIdle, objSelected;
    Ref<Object> objLock;
  };

  // Opens on the car tab, or else on the tab of `materialType`.
  static void Show(bool isCarTab, MaterialType materialType, CarSetupAction onShowPopupCarSetup,
                   Action<> onUpgrade, Action<> onClose);

  void ButtonCar();
  // Refused with a toast while the car's slot of that kind is locked.
  void ButtonPart(MaterialType kind);

  void ButtonUnlock_Coin();
  void ButtonUnlock_Video();
  void ButtonUnlock_Free() { UnlockPicked(); }
  void ButtonUnlock_IAP() { UnlockPicked(); }

  void ButtonUpgrade();
  void ButtonCarSetup();
  void ButtonLightUpStar();
  void ButtonClose();

  void Init() override;

  Tab carTab;
  std::array<Tab, std::size(kMaterialTypes)> partTabs;
  Ref<Object> tfWheel;
  std::string sprButtonTab_Left, sprButtonTab_Right;

  Ref<ui::ScrollView> objCar, objMaterial;
  std::vector<Ref<ItemCar>> lstItemCar;
  std::string itemCarMaterialTemplate;

  Ref<CarStats> carStats;
  Ref<StarUI> starUI;
  Ref<ui::Label> txtName;

  Ref<Object> objButtonUnlock_Upgrade, objButtonUnlock_Coin, objButtonUnlock_Video,
      objButtonUnlock_Free, objButtonUnlock_IAP;
  Ref<ui::Label> txtPrice_Coin, txtPrice_Video, txtPrice_IAP;
  Ref<VideoAndTicket> videoAndTicket;

 private:
  // What it takes to get a car or a part.
  struct Offer {
    UnlockType unlockType;
    int price;  // In coins or in videos.
    int iap_id;
    int videosWatched;
  };

  void ShowTab(const Tab& shown);
  void SetCurrentCar(CarPrefs& car);

  void UpdateUI_Car();
  void OnClickToCar(ItemCar& cell);

  void UpdateUI_Materials(MaterialType kind);
  ItemCarMaterial& PartCell(size_t index);
  void OnClickItemCarMaterial(ItemCarMaterial& cell);
  void OnClickItemCarMaterial_Init(ItemCarMaterial& cell) { PickPart(cell, true); }
  void PickPart(ItemCarMaterial& cell, bool isInit);

  // Nothing when the picked car or part is owned, or is not on offer yet.
  std::optional<Offer> PickedOffer() const;
  void UpdateUI_Button();
  void CountVideo();
  void UnlockPicked();
  void UnlockCar(ItemCar& cell);
  void UnlockCarMaterial(ItemCarMaterial& cell);

  void PointAtFirstStep();
  void PointAtFreeWheel();
  void FinishWheelStep();

  bool isCarTab = true;
  MaterialType materialType = MaterialType::Wheel;
  CarSetupAction onShowPopupCarSetup;
  Action<> onUpgrade, onClose;

  // The picked car, owned or not.
  CarPrefs* carPrefs = nullptr;
  Ref<ItemCar> itemCarPicked;
  Ref<ItemCarMaterial> itemCarMaterialPicked;
  bool isCarTabActive = true;
  MaterialType curMaterialType = MaterialType::Wheel;
  // Made as they are needed, and kept.
  std::vector<Ref<ItemCarMaterial>> lstItemCarMaterial;
};

}  // namespace Ostrel
