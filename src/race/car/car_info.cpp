/*
 * Shows a driver's name and fades it out while it has to give way. GiveWay sets the aim, and
 * OnFrame moves the alpha towards it.
 */
#include "race/car/car_info.h"

#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {
namespace {

// Quick to go, so that two names are seldom seen across each other, and slower to come back.
constexpr float kGoSeconds = 0.1f;
constexpr float kComeBackSeconds = 0.3f;

}  // namespace

void CarInfo::Init(std::shared_ptr<RankInfo> rank) {
  rankInfo = std::move(rank);
  txtPlayerName->SetText(rankInfo->name);
  GetObject().SetActive(true);
  SetEnableNitro(false);
  SetEnableShield(false);
}

void CarInfo::GiveWay(bool value, bool atOnce) {
  givingWay = value;
  if (atOnce && alphaGroup) alphaGroup->alpha = value ? 0 : 1;
}

void CarInfo::OnFrame() {
  if (!alphaGroup) return;
  const float seconds = givingWay ? kGoSeconds : kComeBackSeconds;
  // A full fade takes the whole time; a label caught half faded is back in 0.15 s.
  alphaGroup->alpha = MoveTowards(alphaGroup->alpha, givingWay ? 0 : 1, Time::Delta() / seconds);
}

void CarInfo::OnActivated() {
  if (!isPlayer) return;
  Framework::Server::Get<Ostrel::OnPlayerInfo>().AddListener({*this, &CarInfo::OnPlayerInfo});
}

void CarInfo::OnDeactivated() {
  Framework::Server::Get<Ostrel::OnPlayerInfo>().RemoveListener({*this, &CarInfo::OnPlayerInfo});
}

void CarInfo::OnPlayerInfo() {
  // The RankInfo is shared, so its other holders see the new name too.
  rankInfo->name = Progress().PlayerInfoPrefs.playerName;
  txtPlayerName->SetText(rankInfo->name);
}

}  // namespace Ostrel
