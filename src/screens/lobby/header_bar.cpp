/*
 * Shows the player's saved avatar, name and flag, and draws them again when an event reports a
 * change. It listens only while active.
 */
#include "screens/lobby/header_bar.h"

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Server;

void HeaderBar::OnActivated() {
  Server::Get<OnPlayerInfo>().AddListener({*this, &HeaderBar::ShowPlayer});
  Server::Get<OnFlagChanged>().AddListener({*this, &HeaderBar::ShowFlag});
  // Changes made while the bar was inactive went unheard, so everything is read afresh.
  ShowPlayer();
  ShowFlag();
}

void HeaderBar::OnDeactivated() {
  Server::Get<OnPlayerInfo>().RemoveListener({*this, &HeaderBar::ShowPlayer});
  Server::Get<OnFlagChanged>().RemoveListener({*this, &HeaderBar::ShowFlag});
}

void HeaderBar::ShowPlayer() {
  const PlayerInfoPrefs& player = Progress().PlayerInfoPrefs;
  // An id outside the list leaves the picture as it is. With six avatars, 0 to 5 are valid.
  if (player.avatarId >= 0 && player.avatarId < std::ssize(sprAvatars)) {
    imgAvatar->SetSprite(sprAvatars[player.avatarId]);
  }
  txtPlayerName->SetText(player.playerName);
}

void HeaderBar::ShowFlag() {
  imgFlag->SetSprite(Tables().DB_Flag.GetModel(Progress().PlayerInfoPrefs.countryCode).sprIcon);
}

}  // namespace Ostrel
