#pragma once

#include <array>

#include "playtest/targets.h"
#include "support/lobby_test.h"

namespace Ostrel {

// The lobby of a player who has come far enough that every feature is on.
class LobbyFixture : public LobbyTest {
 protected:
  // Coins, nitro, shields and tickets.
  using Balance = std::array<int, 4>;

  static Balance Balances() {
    const GameCurrencyPrefs& has = Progress().GameCurrencyPrefs;
    return {has.coin, has.nitro, has.shield, has.ticket};
  }

  // Adds the currencies among `rewards`.
  static void Add(Balance& wallet, const std::vector<RewardInfo>& rewards, int times = 1) {
    for (const RewardInfo& reward : rewards) {
      const auto kind = static_cast<size_t>(reward.rewardType);
      if (kind < wallet.size()) wallet[kind] += reward.number * times;
    }
  }

  // From level 12 nothing opens by itself.
  void EnterLobby(int level = 12) {
    LobbyTest::EnterLobby([level] { Progress().GameInfoPrefs.level = level; });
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
