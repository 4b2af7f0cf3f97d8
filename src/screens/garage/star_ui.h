#pragma once

#include <vector>

#include "engine/ui/builder.h"

namespace Ostrel {

// A row of star slots, the first few of them lit.
class StarUI : public Component {
 public:
  void SetStar(int count);
  void SetStarLight(int count);
  void SetStars(int slots, int lit);
  void SetGrayMaterial(bool on);

  std::vector<Ref<Object>> objStars;
  std::vector<Ref<ui::Image>> objStars_Light;
};

// Adds a centred row with a StarUI on it; each star is `size` across.
ui::Builder AddStars(ui::Builder parent, float size, std::string name = "starUI");

}  // namespace Ostrel
