#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "data/tables/db_table.h"
#include "data/tables/shop_tables.h"

// Cars, their parts, and the bonuses for collecting stars. Every `sprIcon` is a sprite name.
namespace Ostrel {

// The three stats, as a car has them or a part adds to them.
struct StatColumns {
  int handling = 0;
  int max_speed = 0;
  int acceleration = 0;

  int Stat(StatsType statsType) const;

  static float MaxOfHandling() { return 200; }
  static float MaxOfSpeed() { return 350; }
  static float MaxOfAcceleration() { return 100; }
};

struct DB_Car_Model : StatColumns {
  // As many as a row of a ladder worksheet holds.
  static constexpr int kMostStars = 7;

  int id = 0;
  std::string name;
  CarType car_type = CarType::Car_1;
  float price = 0;  // Coins, videos or dollars, by `unlock_type`. A car at 0 starts owned.
  std::string name_in_atlas;
  int level_unlock = 0;
  int max_star = 1;
  float wheel_scale = 1;
  int iap_id = kNoPrice;
  UnlockType unlock_type = UnlockType::Coin;
  std::string sprIcon;

  // A table edited by hand may say anything, and a car has its first star at least.
  int TopStar() const { return std::max(max_star, 1); }
  int Price() const { return ToInt(price); }
  void Serialize(Framework::Archive& archive);
};

struct DB_Car : DB_Table<int, DB_Car_Model> {
  DB_Car() : DB_Table("cars", "Car") {}
};

struct DB_CarMaterial_Model : StatColumns {
  int id = 0;
  int material_id = 0;  // Its number within its kind; 0 is the car's stock part.
  MaterialType materialType = MaterialType::Wheel;
  CarType car_type = CarType::Car_All;
  float price = 0;
  std::string priceUI;
  UnlockType unlock_type = UnlockType::Coin;
  bool show_in_garage = false;
  int max_star = 0;
  int iap_id = kNoPrice;
  RarityType rarityType = RarityType::Normal;
  std::string sprIcon;
  Color color;
  int wheel_id = 0;

  int Price() const { return ToInt(price); }
  void SetPrice(float value) { price = value; }
  void Serialize(Framework::Archive& archive);
};

// Wheels, fronts, rears, paints and lights. Each lookup logs an error when it misses.
struct DB_CarMaterial : DB_Table<int, DB_CarMaterial_Model> {
  DB_CarMaterial() : DB_Table("parts", "DB_CarMaterial_Model") {}

  const DB_CarMaterial_Model& GetModelByCount(int count) const;
  // The one lookup that gives null, not the fallback row.
  const DB_CarMaterial_Model* GetModelByID(int id) const;
  // The first such part that fits the car.
  const DB_CarMaterial_Model& GetModel(CarType carType, MaterialType materialType,
                                       int material_id) const;
};

struct DB_LightUpStar_Model {
  int id = 0;
  std::string name;
  int star = 0;  // The stars, over all owned cars, that earn the bonus.
  int number = 0;
  StatsType statsType = StatsType::Handling;
  MathType mathType = MathType::Plus;

  void Serialize(Framework::Archive& archive);
};

// In rising order of stars.
struct DB_LightUpStar : DB_Table<int, DB_LightUpStar_Model> {
  DB_LightUpStar() : DB_Table("star_bonuses", "DB_LightUpStar_Model") {}
};

}  // namespace Ostrel
