#pragma once

// The enumerations of the tables and the saved progress. Their numbers are stored in players'
// saves and their names are typed into the worksheets (see enum_names.h): add at the end only.
namespace Ostrel {

enum class ItemType {
  Coin,
  Nitro,
  Shield,
  Ticket,
  X3Coin,
  NitroStart,
  NoAds_Inter,
  NoAds_Banner,
  Car,
  SpecialLight,
  SpecialPaint
};

// Whatever can be claimed moves through these in order.
enum class ItemState { LOCKED, CAN_CLAIM, CLAIMED };

// The kinds of car part.
enum class MaterialType { Wheel, Front, Rear, Paint, Light };
inline constexpr MaterialType kMaterialTypes[] = {MaterialType::Wheel, MaterialType::Front,
                                                  MaterialType::Rear, MaterialType::Paint,
                                                  MaterialType::Light};

// The three parts that can be upgraded, in the order of the upgrade screen's rows.
enum class CarMaterialUpgradeType { Wheel, Rear, Front };

// A car's type has the same number as its id. Car_All marks a part that fits every car.
enum class CarType {
  Car_All = -1,
  Car_1,
  Car_2,
  Car_3,
  Car_4,
  Car_5,
  Car_6,
  Car_7,
  Car_8,
  Car_9,
  Car_10,
  Car_11,
  Car_12,
  Car_13,
  Car_14,
  Car_15,
  Car_16,
  Car_17,
  Car_18,
  Car_19,
  Car_20
};

enum class StatsType { Handling, Speed, Acc };
// In the order that the screens show them.
inline constexpr StatsType kStatsTypes[] = {StatsType::Speed, StatsType::Handling, StatsType::Acc};

// A flat bonus or a percentage.
enum class MathType { Plus, Mul };

// Free is owned from the start; FreeClaim is had for a tap.
enum class UnlockType { Coin, Video, Free, IAP, FreeClaim };

enum class RarityType { Normal, Special };

enum class PackageType {
  VIPPack,
  CarPack,
  StarterPack_1,
  StarterPack_2,
  SpecialOffer,
  BoosterShield_1,
  BoosterShield_2,
  BoosterNitro_1,
  BoosterNitro_2,
  NoAds_1,
  NoAds_2,
  NoAds_3
};

// What the daily quests count.
enum class QuestType {
  Top1InARace,
  UseNitro,
  UseShield,
  UpgradeSpeed,
  UpgradeHandling,
  UpgradeAcc,
  CompleteOneLap
};

// What the seven-day event counts.
enum class MissionType {
  Login,
  Top1,
  UseNitro,
  UseShield,
  UseTicket,
  UpgradeSpeed,
  UpgradeHandling,
  UpgradeAcc,
  UnlockCar,
  Car3Star,
  Car4Star,
  Car5Star,
  Car6Star,
  UnlockLight,
  UnlockPaint,
  UnlockRear,
  UnlockFront,
  UnlockWheel,
  Evolution,
  StarNumber
};

enum class QualityType { Low, Medium, High, Untra };

enum class TutState { Movement, Upgrade, UnlockFreeWheel, GetFreeCoinInShop, Done };

// The lobby's tabs, from left to right.
enum class FutureMainMenuType { Shop, Quest, Home, Garage, Challenge };

// The section that the shop scrolls to when it opens.
enum class ShopState { None, Shield, Nitro, Ticket, Coin, Free };

enum class DotKeys { Quest, Dot7DayMission, DotShop, DotUpgrade, DotUpgradeEquipment };

}  // namespace Ostrel
