/*
 * Lays out a row of star slots and switches them by count. Each light is a child of its slot, so a
 * star shows lit only while its slot is active too.
 */
#include "screens/garage/star_ui.h"

#include "data/tables/car_tables.h"

namespace Ostrel {

void StarUI::SetStar(int count) {
  for (int i = 0; i < std::ssize(objStars); ++i) objStars[i]->SetActive(i < count);
}

void StarUI::SetStarLight(int count) {
  for (int i = 0; i < std::ssize(objStars_Light); ++i)
    objStars_Light[i]->GetObject().SetActive(i < count);
}

// With 3 slots and 1 lit, the first three slots are active and only the first light is on; a count
// past the stars built just turns them all on.
void StarUI::SetStars(int slots, int lit) {
  SetStar(slots);
  SetStarLight(lit);
}

void StarUI::SetGrayMaterial(bool on) {
  for (const Ref<ui::Image>& star : objStars_Light) star->grey = on;
}

ui::Builder AddStars(ui::Builder parent, float size, std::string name) {
  auto row = parent.Child(std::move(name)).Height(size).Row().FitContent();
  StarUI& stars = row.Add<StarUI>();
  for (int i = 0; i < DB_Car_Model::kMostStars; ++i) {
    auto slot = row.Image("Slot", "icons/star_empty").Size(size).Into(stars.objStars);
    slot.Image("Light", "icons/star").Stretch().Into(stars.objStars_Light);
  }
  return row;
}

}  // namespace Ostrel
