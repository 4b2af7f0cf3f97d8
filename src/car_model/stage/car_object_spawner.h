#pragma once

#include "engine/tween/tween.h"
#include "car_model/skin_setup.h"

namespace Ostrel {

class CarPlayerSkinSetup;

// The car on the garage's turntable.
class CarObjectSpawner : public Component {
 public:
  void Init(int carID, SelectCarChangeInfo info, const CarMaterialPrefs* preview,
            Action<> onComplete);
  // Drops the car on the turntable, where its body bounces on its springs.
  void Shake();

  Ref<CarPlayerSkinSetup> carPlayerSkinSetup;
  Ref<Object> body;
  // Its local Z points up, in thousands of units.
  Ref<Object> car;

 private:
  Tween drop, bounce;
};

}  // namespace Ostrel
