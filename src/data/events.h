#pragma once

#include "framework/events/server.h"
#include "data/enums.h"

// The channels on which changes are announced, always after the change has been made:
// `Framework::Server::Get<OnCoinChanged>().AddListener({*this, &Counter::Show})`.
namespace Ostrel {

class OnShowDotNotifi : public Framework::BaseEvent<DotKeys> {};

// Each carries the new total.
class OnCoinChanged : public Framework::BaseEvent<int> {};
class OnNitroChanged : public Framework::BaseEvent<int> {};
class OnShieldChanged : public Framework::BaseEvent<int> {};
class OnTicketChanged : public Framework::BaseEvent<int> {};

// The player's name, and their country.
class OnPlayerInfo : public Framework::BaseEvent<> {};
class OnFlagChanged : public Framework::BaseEvent<> {};

// An offer was switched on or taken.
class OnPackageChanged : public Framework::BaseEvent<PackageType> {};
class OnPackInShopChanged : public Framework::BaseEvent<> {};

// A part of the lobby was unlocked.
class OnQuestChanged : public Framework::BaseEvent<> {};
class OnShopChanged : public Framework::BaseEvent<> {};
class OnStorageChanged : public Framework::BaseEvent<> {};
class OnChallengeChanged : public Framework::BaseEvent<> {};
class On7DayMissionChanged : public Framework::BaseEvent<> {};

// A kind of ad was removed.
class OnBannerChanged : public Framework::BaseEvent<> {};
class OnInterChanged : public Framework::BaseEvent<> {};

// The remote settings have arrived; at most once a run.
class OnRemoteCompleted : public Framework::BaseEvent<> {};
// The garage was left, so the player's car may have to change.
class OnCarSkinChanged : public Framework::BaseEvent<> {};
// The currency counters should look again at whether to show their plus button.
class OnAddButtonChanged : public Framework::BaseEvent<> {};
// The home screen opened.
class OnCheckShowTrickCollider : public Framework::BaseEvent<> {};

inline void RaiseDot(DotKeys key) { Framework::Server::Get<OnShowDotNotifi>().Dispatch(key); }

inline void RaiseUpgradeDots() {
  RaiseDot(DotKeys::DotUpgrade);
  RaiseDot(DotKeys::DotUpgradeEquipment);
}

}  // namespace Ostrel
