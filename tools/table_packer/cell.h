#pragma once

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "data/enum_names.h"
#include "data/reward_info.h"

namespace Ostrel {

// A mistake in the design tables. The message says where it is.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One cell of a worksheet. Reading it as something it is not throws a TableError.
class Cell {
 public:
  Cell(std::string text, std::string place) : text(std::move(text)), place(std::move(place)) {}

  const std::string& Text() const { return text; }
  int Whole(int min = std::numeric_limits<int>::min(),
            int max = std::numeric_limits<int>::max()) const;
  // Never negative.
  float Decimal() const;
  bool Flag() const;
  // "#RRGGBB", "#RRGGBBAA" or a colour's name. Anything else is transparent black.
  Color HtmlColor() const;
  // A row of the price table, or kNoPrice for "empty".
  int PriceId() const;
  // Nothing for "empty".
  std::optional<int> LadderValue() const;
  // Such as "[Coin, 300; Car, 1, 18]". Without `withIds` a third part is ignored.
  std::vector<RewardInfo> Rewards(bool withIds) const;

  // By its name or its number.
  template <class Enum>
  Enum Member() const {
    if (const auto named = EnumFromName<Enum>(text)) return *named;
    return static_cast<Enum>(MemberNumber(MembersOf(Enum{})));
  }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  int MemberNumber(const EnumMembers& members) const;
  RewardInfo Reward(std::string_view entry, bool withId) const;

  std::string text;
  std::string place;
};

}  // namespace Ostrel
