#pragma once

#include "support/game_test.h"

namespace Ostrel {

// The whole game, on the home screen of a player who is past the tutorial and has every tab.
class LobbyTest : public GameTest {
 protected:
  // `prepare` may change the progress before the lobby first opens.
  void EnterLobby(const std::function<void()>& prepare = [] {}) {
    Launch();
    GameData& progress = Progress();
    progress.TutorialPrefs.curState = progress.TutorialPrefs.saveState = TutState::Done;
    progress.GameShopPrefs.active = progress.GameCarPrefs.active = true;
    progress.GameQuestPrefs.active = progress.GameChallengePrefs.active = true;
    prepare();
    Play("home");
  }

  static GameCurrencyPrefs& Wallet() { return Progress().GameCurrencyPrefs; }

  // Counts its calls in `calls`.
  Action<> Counted() {
    return Action<>::Unowned([this] { ++calls; });
  }

  int calls = 0;
};

}  // namespace Ostrel
