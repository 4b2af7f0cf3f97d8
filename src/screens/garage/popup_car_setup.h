#pragma once

#include <array>

#include "framework/popups/popup.h"
#include "screens/garage/car_stats.h"

namespace Ostrel {

// A summary of the parts that a car wears and of what they add.
class PopupCarSetup : public Framework::Popup<PopupCarSetup> {
 public:
  static void Show(const CarPrefs& carPrefs, const DB_Car_Model& carRow, Action<> onClose);

  // Without telling the owner.
  void ButtonClose() { Dismiss(); }
  void ButtonBackToStorage();
  void Init() override;

  Ref<ui::Label> txtName;
  std::array<Ref<ui::Image>, std::size(kMaterialTypes)> imgParts;
  Ref<CarMaterialStats> partStats;

 private:
  const CarPrefs* carPrefs = nullptr;
  const DB_Car_Model* carRow = nullptr;
  Action<> onClose;
};

}  // namespace Ostrel
