/*
 * Gathers the texts and names that the rest of the game refers to by identifier, together with the
 * ad units. The character arrays are compile-time constants. The ad units are ordinary variables
 * that can be reassigned while the game runs, and being inline they exist once in the program, so
 * a new value is seen by every file that includes this header.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/settings.h"

// The game's fixed texts. Those with braces are formats: fmt::format(LocalizeKeys::level, 3).
namespace Ostrel {

namespace LocalizeKeys {
inline constexpr char wheelUnlocked[] = "Wheel Unlocked!";
inline constexpr char frontUnlocked[] = "Front Unlocked!";
inline constexpr char rearUnlocked[] = "Rear Unlocked!";
inline constexpr char get[] = "GET";
inline constexpr char day[] = "Day {0}";
inline constexpr char version[] = "VERSION {0}";
inline constexpr char level[] = "LEVEL: {0}";
inline constexpr char loading_0[] = "Loading";
inline constexpr char loading_1[] = "Loading.";
inline constexpr char loading_2[] = "Loading..";
inline constexpr char loading_3[] = "Loading...";
inline constexpr char upgradeCarToUnlock[] = "Upgrade your car to unlock this feature!";
// Only the ending of a place, chosen by the number in the identifier; there is no slot for the
// place itself, which has to be written separately.
inline constexpr char rank_1[] = "ST";
inline constexpr char rank_2[] = "ND";
inline constexpr char rank_3[] = "RD";
inline constexpr char rank_4[] = "TH";
inline constexpr char rank_5[] = "TH";
inline constexpr char rank_6[] = "TH";
// Has no colon or space, unlike `level`: 5 gives "LEVEL5" here and "LEVEL: 5" there.
inline constexpr char unlockAtLevel[] = "LEVEL{0}";
inline constexpr char yourName[] = "You";
}  // namespace LocalizeKeys

namespace StringKeys {
inline constexpr char null[] = "@null";
inline constexpr char x[] = "x{0}";
inline constexpr char X[] = "X{0}";
inline constexpr char plus[] = "+{0}";
// The minus sign is part of the text, so pass the size of the reduction: 20 gives "-20%", while
// -20 would give "--20%".
inline constexpr char subPercent[] = "-{0}%";
inline constexpr char plusPercent[] = "+{0}%";
// Takes two values, the first before the slash: 2 and 5 give "2/5".
inline constexpr char times[] = "{0}/{1}";
inline constexpr char splash[] = "{0}/{1}";
inline constexpr char percent[] = "{0}%";
inline constexpr char dolar[] = "${0}";
inline constexpr char us[] = "us";
inline constexpr char play[] = "play";
}  // namespace StringKeys

namespace PoolKeys {
inline constexpr char hit_wall[] = "hit_wall";
inline constexpr char item[] = "item";
inline constexpr char notification[] = "notification";
}  // namespace PoolKeys

namespace SceneKeys {
inline constexpr char Boot[] = "Boot";
inline constexpr char FirstScene[] = "FirstScene";
inline constexpr char GamePlay[] = "GamePlay";
}  // namespace SceneKeys

namespace Tagkeys {
inline constexpr char EndPoint[] = "EndPoint";
inline constexpr char OutOfRoadChecker[] = "OutOfRoadChecker";
inline constexpr char RevivalPoint[] = "RevivalPoint";
inline constexpr char Car[] = "Car";
inline constexpr char Trap[] = "Trap";
inline constexpr char Road[] = "Road";
inline constexpr char Show[] = "Show";
inline constexpr char Activate[] = "Activate";
inline constexpr char Hide[] = "Hide";
inline constexpr char SmoothCollider[] = "SmoothCollider";
inline constexpr char BodyTrapCollider[] = "BodyTrapCollider";
}  // namespace Tagkeys

// The second ad network's units, until the remote settings name others. Like the mediation's units
// below, they are taken from the settings at launch.
namespace AdsKeys {
// Settings() is called while the program's globals are being initialised, so it must not depend on
// anything that is set up later.
inline std::vector<std::string> openAdsID = {Settings().secondAppOpenAdUnit};
inline std::vector<std::string> openAdsInterstitialID = {Settings().secondInterstitialAdUnit};
}  // namespace AdsKeys

namespace AdUnitKeys {
// These are copies, so changing the settings afterwards does not reach them; assign to the
// variable itself.
inline std::string bannerID = Settings().bannerAdUnit;
inline std::string interstitialID = Settings().interstitialAdUnit;
inline std::string rewardedID = Settings().rewardedAdUnit;
inline std::string openAppID = Settings().appOpenAdUnit;
}  // namespace AdUnitKeys

}  // namespace Ostrel
