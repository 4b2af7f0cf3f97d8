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
  constexpr Fineness kLevels[kDetailCount] = {{3, 1, 1, 9, 7, 4, 3, 0.48f},
                                              {4, 2, 2, 1.5f, 12, 6, 3, 0.08f},
                                              {12, 5, 6, 0.22f, 36, 20, 10, 0}};
  return kLevels[static_cast<int>(detail)];
}

}  // namespace Ostrel
