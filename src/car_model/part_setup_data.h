#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "data/enums.h"

namespace Ostrel {

class CarPlayerRenderConfig;

// The component at the root of a part's template.
class PartSetupData : public Component {
 public:
  explicit PartSetupData(int material_id) : material_id(material_id) {}

  // Shapes the part to the model it is put on.
  virtual void Fit(const CarPlayerRenderConfig& model) = 0;

  CarType carType = CarType::Car_All;
  int material_id;
};

class WheelSetupData : public PartSetupData {
 public:
  using PartSetupData::PartSetupData;
  void Fit(const CarPlayerRenderConfig& model) override;
};

class FrontSetupData : public PartSetupData {
 public:
  using PartSetupData::PartSetupData;
  void Fit(const CarPlayerRenderConfig& model) override;
};

class RearSetupData : public PartSetupData {
 public:
  using PartSetupData::PartSetupData;
  void Fit(const CarPlayerRenderConfig& model) override;
};

class LightSetupData : public PartSetupData {
 public:
  using PartSetupData::PartSetupData;
  void Fit(const CarPlayerRenderConfig& model) override;
};

class PaintSetupData : public Component {
 public:
  PaintSetupData(int material_id, std::vector<Material> materials)
      : material_id(material_id), materials(std::move(materials)) {}

  // An index outside the list is logged and gives the first material.
  const Material& GetPaintMaterial(int index) const;

  CarType carType = CarType::Car_All;
  int material_id;
  // By car type.
  std::vector<Material> materials;
};

}  // namespace Ostrel
