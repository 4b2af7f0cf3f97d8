#pragma once

#include <array>

#include "playtest/targets.h"
#include "support/game_test.h"

namespace Ostrel {

// The lobby of a player who has finished the tutorial.
class LobbyFixture : public GameTest {
 protected:
  // Coins, nitro, shields and tickets.
  using Wallet = std::array<int, 4>;

  static Wallet Balances() {
    const GameCurrencyPrefs& has = Progress().GameCurrencyPrefs;
    return {has.coin, has.nitro, has.shield, has.ticket};
  }

  // Adds the currencies among `rewards`.
  static void Add(Wallet& wallet, const std::vector<RewardInfo>& rewards, int times = 1) {
    for (const RewardInfo& reward : rewards) {
      const auto kind = static_cast<size_t>(reward.rewardType);
      if (kind < wallet.size()) wallet[kind] += reward.number * times;
    }
  }

  // From level 12 every feature is on and nothing opens by itself.
  void EnterLobby(int level = 12) {
    Launch();
    GameData& progress = Progress();
    progress.TutorialPrefs.curState = progress.TutorialPrefs.saveState = TutState::Done;
    progress.GameShopPrefs.active = progress.GameCarPrefs.active = true;
    progress.GameInfoPrefs.level = level;
    Play("home");
  }

  void OpenTab(FutureMainMenuType tab) {
    Play(fmt::format("tap PopupMenuSelect/ButtonClick#{}", static_cast<int>(tab)));
  }

  // Taps the target, and then at once the same spot again, whatever lies there by then.
  void TapRepeatedly(std::string_view target, int times = 2) {
    const Ref<Object> object = session->WaitFor(target);
    session->Tap(target);
    const Vec2 spot = Playtest::CentreOf(*object);
    for (int i = 1; i < times; ++i) session->TapAt(spot);
  }

  void CloseReward() {
    Play("wait 0.5");
    if (IsActive("PopupReward")) Play("tap PopupReward/ButtonClose\n gone PopupReward");
  }
};

}  // namespace Ostrel
