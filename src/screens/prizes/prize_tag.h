#pragma once

#include "engine/ui/builder.h"

namespace Ostrel {

struct CarMaterialPrefs;

// Says that a prize is a paint or a light, since its picture shows a whole car.
class PrizeTag : public Component {
 public:
  // Hides the tag where there is no prize.
  void Show(const CarMaterialPrefs* prize);

  Ref<ui::Image> imgKind;
  Ref<ui::Label> txtKind;
};

// The kind's icon and name side by side, carrying a PrizeTag.
ui::Builder AddPrizeTag(ui::Builder parent, float textSize);

}  // namespace Ostrel
