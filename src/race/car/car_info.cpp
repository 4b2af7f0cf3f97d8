#include "race/car/car_info.h"

#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {

void CarInfo::Init(std::shared_ptr<RankInfo> rank) {
  rankInfo = std::move(rank);
  txtPlayerName->SetText(rankInfo->name);
  GetObject().SetActive(true);
  SetEnableNitro(false);
  SetEnableShield(false);
}

void CarInfo::OnActivated() {
  if (!isPlayer) return;
  Framework::Server::Get<Ostrel::OnPlayerInfo>().AddListener({*this, &CarInfo::OnPlayerInfo});
}

void CarInfo::OnDeactivated() {
  Framework::Server::Get<Ostrel::OnPlayerInfo>().RemoveListener({*this, &CarInfo::OnPlayerInfo});
}

void CarInfo::OnPlayerInfo() {
  rankInfo->name = Progress().PlayerInfoPrefs.playerName;
  txtPlayerName->SetText(rankInfo->name);
}

}  // namespace Ostrel
