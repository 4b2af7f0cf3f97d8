/*
 * Holds the texts by which enumeration members are written and looked up. EnumName and
 * EnumFromName turn a position in one of these arrays into a value by adding `first`, so the order
 * here must match enums.h exactly. A new member needs its name added at the same end of both
 * lists; until then it is written as a bare number and cannot be found by name.
 */
#include "data/enum_names.h"

namespace Ostrel {

// The array is static because the returned span only points into it and is read after the call has
// ended.
EnumMembers MembersOf(ItemType) {
  static constexpr std::string_view kNames[] = {
      "Coin",        "Nitro",        "Shield", "Ticket",       "X3Coin",      "NitroStart",
      "NoAds_Inter", "NoAds_Banner", "Car",    "SpecialLight", "SpecialPaint"};
  return {kNames};
}

// Names are compared whole and with their case, so "CLAIMED" is found while "Claimed" gives
// nullopt.
EnumMembers MembersOf(ItemState) {
  static constexpr std::string_view kNames[] = {"LOCKED", "CAN_CLAIM", "CLAIMED"};
  return {kNames};
}

EnumMembers MembersOf(MaterialType) {
  static constexpr std::string_view kNames[] = {"Wheel", "Front", "Rear", "Paint", "Light"};
  return {kNames};
}

EnumMembers MembersOf(CarType) {
  static constexpr std::string_view kNames[] = {
      "Car_All", "Car_1",  "Car_2",  "Car_3",  "Car_4",  "Car_5",  "Car_6",
      "Car_7",   "Car_8",  "Car_9",  "Car_10", "Car_11", "Car_12", "Car_13",
      "Car_14",  "Car_15", "Car_16", "Car_17", "Car_18", "Car_19", "Car_20"};
  // Car_All is -1, so the count starts there: "Car_3" stands at index 3 and gives -1 + 3 = 2, the
  // number of CarType::Car_3.
  return {kNames, -1};
}

EnumMembers MembersOf(StatsType) {
  static constexpr std::string_view kNames[] = {"Handling", "Speed", "Acc"};
  return {kNames};
}

EnumMembers MembersOf(MathType) {
  static constexpr std::string_view kNames[] = {"Plus", "Mul"};
  return {kNames};
}

EnumMembers MembersOf(UnlockType) {
  static constexpr std::string_view kNames[] = {"Coin", "Video", "Free", "IAP", "FreeClaim"};
  return {kNames};
}

EnumMembers MembersOf(RarityType) {
  static constexpr std::string_view kNames[] = {"Normal", "Special"};
  return {kNames};
}

EnumMembers MembersOf(PackageType) {
  static constexpr std::string_view kNames[] = {
      "VIPPack",        "CarPack",         "StarterPack_1",   "StarterPack_2",
      "SpecialOffer",   "BoosterShield_1", "BoosterShield_2", "BoosterNitro_1",
      "BoosterNitro_2", "NoAds_1",         "NoAds_2",         "NoAds_3"};
  return {kNames};
}

// Numbers mean nothing without their enumeration: UseNitro is 1 here and 2 in MissionType.
EnumMembers MembersOf(QuestType) {
  static constexpr std::string_view kNames[] = {"Top1InARace",   "UseNitro",        "UseShield",
                                                "UpgradeSpeed",  "UpgradeHandling", "UpgradeAcc",
                                                "CompleteOneLap"};
  return {kNames};
}

// The 20 names cover 0 to 19, so StarNumber is 19 and a value of 20 would be written as "20".
EnumMembers MembersOf(MissionType) {
  static constexpr std::string_view kNames[] = {
      "Login",           "Top1",        "UseNitro",    "UseShield",  "UseTicket",   "UpgradeSpeed",
      "UpgradeHandling", "UpgradeAcc",  "UnlockCar",   "Car3Star",   "Car4Star",    "Car5Star",
      "Car6Star",        "UnlockLight", "UnlockPaint", "UnlockRear", "UnlockFront", "UnlockWheel",
      "Evolution",       "StarNumber"};
  return {kNames};
}

EnumMembers MembersOf(QualityType) {
  static constexpr std::string_view kNames[] = {"Low", "Medium", "High", "Untra"};
  return {kNames};
}

EnumMembers MembersOf(TutState) {
  static constexpr std::string_view kNames[] = {"Movement", "Upgrade", "UnlockFreeWheel",
                                                "GetFreeCoinInShop", "Done"};
  return {kNames};
}

}  // namespace Ostrel
