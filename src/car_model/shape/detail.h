#pragma once

namespace Ostrel {

// How finely a car is built: for the distance, for the race, and for the garage and the pictures.
enum class Detail { Far, Near, Showroom };
inline constexpr int kDetailCount = 3;

struct Fineness {
  int archSteps;
  int cornerSteps;
  int deckSteps;
  // The longest stretch of hull between two cross-sections.
  float longestSpan;
  int wheelSides;
  int roundSides;
  int tubeSides;
  // Details that measure less than this across are left out.
  float smallest;
};

constexpr Fineness FinenessOf(Detail detail) {
  constexpr Fineness kLevels[kDetailCount] = {
      {3, 1, 1, 9, 8, 6, 3, 0.42f}, {5, 2, 2, 1.2f, 14, 8, 4, 0}, {12, 5, 6, 0.22f, 36, 20, 10, 0}};
  return kLevels[static_cast<int>(detail)];
}

}  // namespace Ostrel
