#include <benchmark/benchmark.h>

#include "engine/render/gpu/context.h"
#include "data/data_connector.h"
#include "services/screen_openers.h"
#include "services/ui_manager.h"
#include "screens/result/popup_game_over.h"
#include "screens/rewards/popup_reward.h"
#include "screens/settings/popup_select_flag.h"
#include "race/flow/game_play.h"
#include "allocation_count.h"
#include "bench_game.h"

namespace Ostrel {
namespace {

template <FutureMainMenuType tab>
void SelectTab() {
  ScreenOpeners::Get().selectTab(tab);
}

constexpr struct {
  const char* name;
  void (*open)();
} kScreens[] = {
    {"home", [] {}},
    {"race", [] { GamePlay::Instance->StartMovement(); }},
    {"result", [] { PopupGameOver::Show(2, Tables().DB_GameOver.GetModel(0), {}); }},
    {"reward",
     [] {
       PopupReward::Show({{ItemType::Coin, 100}, {ItemType::Car, 1, 3}});
     }},
    {"shop", SelectTab<FutureMainMenuType::Shop>},
    {"quests", SelectTab<FutureMainMenuType::Quest>},
    {"garage", SelectTab<FutureMainMenuType::Garage>},
    {"offer", [] { UIManager::Instance().OnVipPack(IAPStatusShow::click, {}); }},
    {"event", [] { UIManager::Instance().On7DayMission({}); }},
    {"settings", [] { UIManager::Instance().OnButtonSetting(); }},
    {"flags", [] { PopupSelectFlag::Show({}); }},
};

// Building a screen that has never been open, and drawing its first frame.
void FirstOpening(benchmark::State& state) {
  const auto& screen = kScreens[state.range(0)];
  BenchGame game(true);
  for (auto _ : state) {
    screen.open();
    game.session.RunFrame();
  }
  state.SetLabel(screen.name);
}
BENCHMARK(FirstOpening)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A whole frame, the scene behind the screen included.
void SteadyFrame(benchmark::State& state) {
  const auto& screen = kScreens[state.range(0)];
  BenchGame game(true);
  screen.open();
  game.session.Wait(1);
  const long before = allocationCount;
  for (auto _ : state) game.session.RunFrame();
  state.counters["allocations"] = {static_cast<double>(allocationCount - before),
                                   benchmark::Counter::kAvgIterations};
  state.counters["draws"] = gpu::Counts().draws;
  state.SetLabel(screen.name);
}
BENCHMARK(SteadyFrame)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrel
