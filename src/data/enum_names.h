#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/enums.h"

namespace Ostrel {

// The members of an enumeration, whose values run from `first` without gaps.
struct EnumMembers {
  std::span<const std::string_view> names;
  int first = 0;

  bool Contains(int value) const {
    return value >= first && value < first + static_cast<int>(names.size());
  }
};

// The argument only picks the overload.
EnumMembers MembersOf(ItemType);
EnumMembers MembersOf(ItemState);
EnumMembers MembersOf(MaterialType);
EnumMembers MembersOf(CarType);
EnumMembers MembersOf(StatsType);
EnumMembers MembersOf(MathType);
EnumMembers MembersOf(UnlockType);
EnumMembers MembersOf(RarityType);
EnumMembers MembersOf(PackageType);
EnumMembers MembersOf(QuestType);
EnumMembers MembersOf(MissionType);
EnumMembers MembersOf(QualityType);
EnumMembers MembersOf(TutState);

// The member's name, or the number of a value that has none.
template <class Enum>
std::string EnumName(Enum value) {
  const EnumMembers members = MembersOf(value);
  const int number = static_cast<int>(value);
  if (!members.Contains(number)) return std::to_string(number);
  return std::string(members.names[number - members.first]);
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  const EnumMembers members = MembersOf(Enum{});
  const auto found = std::ranges::find(members.names, name);
  if (found == members.names.end()) return std::nullopt;
  return static_cast<Enum>(members.first + (found - members.names.begin()));
}

}  // namespace Ostrel
