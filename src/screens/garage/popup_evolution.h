#pragma once

#include "framework/popups/popup.h"
#include "data/records/car_prefs.h"
#include "screens/garage/star_ui.h"

namespace Ostrel {

// Shows off a car that has just gained a star.
class PopupEvolution : public Framework::Popup<PopupEvolution> {
 public:
  static void Show(const CarPrefs& carPrefs, Action<> onClose);

  void ButtonClose();
  void Init() override;

  Ref<ui::Image> imgCar;
  Ref<ui::Label> txtName;
  Ref<StarUI> starUI;

 private:
  const CarPrefs* carPrefs = nullptr;
  Action<> onClose;
};

}  // namespace Ostrel
