/*
 * Turns a raised key into pictures switched on or off. An active dot listens on the shared
 * channel, ignores keys that belong to other dots, and for its own asks the saved progress through
 * IsDue. Code that changes a record has to raise the matching key afterwards, or the picture stays
 * as it was.
 */
#include "data/dots.h"

#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Server;

void DotBase::OnActivated() {
  Server::Get<Ostrel::OnShowDotNotifi>().AddListener({*this, &DotBase::OnShowDotNotifi});
  OnShowDotNotifi(name);
}

void DotBase::OnDeactivated() {
  Server::Get<Ostrel::OnShowDotNotifi>().RemoveListener({*this, &DotBase::OnShowDotNotifi});
}

void DotBase::OnShowDotNotifi(DotKeys key) {
  const DotType result = Check(key);
  if (result == DotType::none) return;
  for (const Ref<Object>& dot : objDots) dot->SetActive(result == DotType::show);
}

DotType DotBase::Check(DotKeys key) const {
  if (key != name) return DotType::none;
  return IsDue() ? DotType::show : DotType::hide;
}

bool DotQuest::IsDue() const { return Progress().GameQuestPrefs.CanClaim(); }

bool Dot7DayMission::IsDue() const { return Progress().Game7DayMissionPrefs.CanClaim(); }

bool DotShop::IsDue() const { return !Progress().GameInfoPrefs.isClaimFreeCoinInShop; }

// With `all` true the Speed argument plays no part: one affordable upgrade of whichever stat is
// enough.
bool DotUpgrade::IsDue() const {
  const CarPrefs* car = Progress().GameCarPrefs.SelectedCar();
  if (!car) return false;
  return (car->NeedUpgrade() && car->EnoughCoinUpgrade(true, StatsType::Speed)) ||
         (car->NeedEvolution() && car->EnoughCoinEvolution());
}

bool DotUpgradeEquipment::IsDue() const {
  const CarPrefs* car = Progress().GameCarPrefs.SelectedCar();
  return car && car->EnoughCoinUpgrade(false, statsType);
}

}  // namespace Ostrel
