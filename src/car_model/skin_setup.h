#pragma once

#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "data/enums.h"

namespace Ostrel {

class CarPlayerRenderConfig;
class MeshRenderer;
struct CarMaterialPrefs;
struct CarPrefs;

// Why a car is being set up.
struct SelectCarChangeInfo {
  // A whole car was chosen.
  bool isSelectCar = false;
  // The car is set up for the first time.
  bool isInit = false;
  // With neither of those, a new wheel, front or rear is changed in the garage's animation.
  MaterialType materialType = MaterialType::Paint;
};

// Takes an object out of sight and out of the physics at once, and destroys it.
void Discard(Object& object);

// Puts the five kinds of part on a car's model. Wherever a `preview` is given, it stands in for the
// fitted part of its kind.
class SkinSetup : public Component {
 public:
  // `onComplete` runs once, when the parts are on.
  void Setup(int carType, SelectCarChangeInfo info, const CarMaterialPrefs* preview,
             Action<> onComplete);

  void SetUpWheel(const CarPrefs& car, const CarMaterialPrefs* preview);
  void SetUpFront(const CarPrefs& car, const CarMaterialPrefs* preview);
  void SetUpRear(const CarPrefs& car, const CarMaterialPrefs* preview);
  void SetUpPaint(const CarPrefs& car, const CarMaterialPrefs* preview);
  void SetUpLight(const CarPrefs& car, const CarMaterialPrefs* preview);

  Ref<CarPlayerRenderConfig> model;
  Ref<MeshRenderer> body;
  std::array<Ref<Object>, 4> wheelParent;
  Ref<Object> frontParent, rearParent, lightAuraParent;
  std::vector<Ref<Object>> wheels, fronts, rears, lights;

 private:
  void SetUp(MaterialType kind, const CarPrefs& car, const CarMaterialPrefs* preview);
  void Replace(std::vector<Ref<Object>>& parts, std::span<const Ref<Object>> parents,
               const std::string* path);
};

}  // namespace Ostrel
