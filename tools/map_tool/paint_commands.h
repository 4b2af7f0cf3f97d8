#pragma once

#include <vector>

#include "car_model/part_setup_data.h"

// Two aids for preparing paints. Each throws std::out_of_range if a list is too short.
namespace Ostrel::MapRenamer {

// Turns one list of paints for each car into one list of cars for each paint.
void GetMaterial(const std::vector<Ref<PaintSetupData>>& lstPaintSetupData,
                 const std::vector<std::vector<Material>>& lstMaterials);

// Gives each paint its colour, on as many cars as there are paints.
void SetPaintColor(const std::vector<Ref<PaintSetupData>>& lstPaintSetupData,
                   const std::vector<Color>& lstColor);

}  // namespace Ostrel::MapRenamer
