#pragma once

namespace Ostrel {

inline constexpr char kGameTitle[] = "Ostrel Racer";
inline constexpr char kProgramName[] = "ostrel-racer";
inline constexpr char kAppIdentifier[] = "com.ostrel.racer";

// As the top CMakeLists.txt gives it.
const char* GameVersion();

}  // namespace Ostrel
