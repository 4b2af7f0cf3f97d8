/*
 * Writes into materials that the paints already hold, by paint and by car, without adding entries.
 * Indexes go through at(), so a list that is too short throws partway and leaves the entries
 * before it changed.
 */
#include "map_tool/paint_commands.h"

namespace Ostrel::MapRenamer {

void GetMaterial(const std::vector<Ref<PaintSetupData>>& lstPaintSetupData,
                 const std::vector<std::vector<Material>>& lstMaterials) {
  for (size_t paint = 0; paint < lstMaterials.size(); ++paint) {
    for (size_t car = 0; car < lstMaterials[paint].size(); ++car) {
      lstPaintSetupData.at(paint)->materials.at(car) = lstMaterials.at(car).at(paint);
    }
  }
}

void SetPaintColor(const std::vector<Ref<PaintSetupData>>& lstPaintSetupData,
                   const std::vector<Color>& lstColor) {
  for (size_t paint = 0; paint < lstPaintSetupData.size(); ++paint) {
    for (size_t car = 0; car < lstPaintSetupData.size(); ++car) {
      lstPaintSetupData[paint]->materials.at(car).color = lstColor.at(paint);
    }
  }
}

}  // namespace Ostrel::MapRenamer
