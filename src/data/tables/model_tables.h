#pragma once

#include <string>
#include <vector>

#include "framework/storage/archive.h"
#include "data/enums.h"

// Which template draws each car and each part.
namespace Ostrel {

struct DB_CarModule {
  std::vector<std::string> lstCarPlayerRenderConfig;  // Template paths, by car type.

  // An unknown type logs an error and gives the first car's.
  const std::string& GetModel(CarType carType) const;
  void Serialize(Framework::Archive& archive);
};

struct PartSetup {
  int material_id = 0;
  std::string path;

  void Serialize(Framework::Archive& archive);
};

struct PartSetupList {
  CarType carType = CarType::Car_All;
  std::vector<PartSetup> parts;

  void Serialize(Framework::Archive& archive);
};

// A lookup gives null for an unknown part. The Car_All list serves only the cars that have no list
// of their own.
struct DB_EquipmentConfig {
  std::vector<PartSetupList> dicWheel;
  std::vector<PartSetupList> dicRear;
  std::vector<PartSetupList> dicFront;
  std::vector<PartSetupList> dicPaint;
  std::vector<PartSetupList> dicLight;

  const PartSetup* GetCarMaterialData(MaterialType kind, CarType carType, int material_id) const;

  const PartSetup* GetCarMaterialData_Wheel(CarType carType, int material_id) const {
    return GetCarMaterialData(MaterialType::Wheel, carType, material_id);
  }
  const PartSetup* GetCarMaterialData_Rear(CarType carType, int material_id) const {
    return GetCarMaterialData(MaterialType::Rear, carType, material_id);
  }
  const PartSetup* GetCarMaterialData_Front(CarType carType, int material_id) const {
    return GetCarMaterialData(MaterialType::Front, carType, material_id);
  }
  const PartSetup* GetCarMaterialData_Paint(CarType carType, int material_id) const {
    return GetCarMaterialData(MaterialType::Paint, carType, material_id);
  }
  const PartSetup* GetCarMaterialData_Light(CarType carType, int material_id) const {
    return GetCarMaterialData(MaterialType::Light, carType, material_id);
  }

  void Serialize(Framework::Archive& archive);
};

}  // namespace Ostrel
