/*
 * Holds one instance of each design table and pairs it with its asset path, so that one generic
 * visitor can go over the whole set. The visitor gets the tables by reference and in a fixed
 * order, and can fill them in place. A new table needs both a field and a line in ForEachTable;
 * without the second it still compiles but is passed over by the visit.
 */
#pragma once

#include "data/tables/car_tables.h"
#include "data/tables/mission_tables.h"
#include "data/tables/model_tables.h"
#include "data/tables/race_tables.h"
#include "data/tables/shop_tables.h"
#include "data/tables/upgrade_tables.h"

namespace Ostrel {

// All the design tables, each in a field named after its class.
struct TableSet {
  // Inside the struct the field's name hides the class of the same name, so the types are written
  // with their namespace.
  Ostrel::DB_Car DB_Car;
  Ostrel::DB_CarMaterial DB_CarMaterial;
  Ostrel::DB_Shop DB_Shop;
  Ostrel::DB_Pack DB_Pack;
  Ostrel::DB_Quest DB_Quest;
  Ostrel::DB_MapList DB_MapList;
  Ostrel::DB_IAP DB_IAP;
  Ostrel::DB_Car_PriceUpgrade DB_Car_PriceUpgrade;
  Ostrel::DB_Car_Upgrade DB_Car_Upgrade;
  Ostrel::DB_LightUpStar DB_LightUpStar;
  Ostrel::DB_GameOver DB_GameOver;
  Ostrel::DB_Flag DB_Flag;
  Ostrel::DB_Gacha DB_Gacha;
  Ostrel::DB_Item DB_Item;
  Ostrel::DB_DailyReward DB_DailyReward;
  Ostrel::DB_7DayMission DB_7DayMission;
  Ostrel::DB_7DayMission_Box DB_7DayMission_Box;
  Ostrel::DB_CarModule DB_CarModule;
  Ostrel::DB_EquipmentConfig DB_EquipmentConfig;

  // Calls `visit(path, table)` for every table, with the path of its packed asset.
  template <class Visit>
  void ForEachTable(Visit visit) {
    // Each call passes a different type, so the visitor has to be generic, such as a lambda with
    // an auto& parameter.
    visit("DB/DB_Car.json", DB_Car);
    visit("DB/DB_CarMaterial.json", DB_CarMaterial);
    visit("DB/DB_Shop.json", DB_Shop);
    visit("DB/DB_Pack.json", DB_Pack);
    visit("DB/DB_Quest.json", DB_Quest);
    // This table, DB_CarModule and DB_EquipmentConfig don't derive from DB_Table. A visitor can
    // count on Serialize here, but not on rows or keys.
    visit("DB/DB_MapList.json", DB_MapList);
    visit("DB/DB_IAP.json", DB_IAP);
    visit("DB/DB_Car_PriceUpgrade.json", DB_Car_PriceUpgrade);
    visit("DB/DB_Car_Upgrade.json", DB_Car_Upgrade);
    visit("DB/DB_LightUpStar.json", DB_LightUpStar);
    visit("DB/DB_GameOver.json", DB_GameOver);
    visit("DB/DB_Flag.json", DB_Flag);
    visit("DB/DB_Gacha.json", DB_Gacha);
    visit("DB/DB_Item.json", DB_Item);
    visit("DB/DB_DailyReward.json", DB_DailyReward);
    visit("DB/DB_7DayMission.json", DB_7DayMission);
    visit("DB/DB_7DayMission_Box.json", DB_7DayMission_Box);
    visit("DB/DB_CarModule.json", DB_CarModule);
    visit("DB/DB_EquipmentConfig.json", DB_EquipmentConfig);
  }
};

}  // namespace Ostrel
