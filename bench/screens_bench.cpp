/*
 * Measures each screen twice over: what its first opening costs, and what a frame costs once it
 * stands open. Both benchmarks walk the same table by index, so state.range(0) picks a row with a
 * label, a function that opens the screen and a step to run ahead of it. A new BenchGame in each
 * run starts from the home screen. The steady benchmark also reports allocations and draws.
 */
#include <benchmark/benchmark.h>

#include "engine/render/gpu/context.h"
#include "data/data_connector.h"
#include "services/screen_openers.h"
#include "services/ui_manager.h"
#include "screens/garage/popup_car_setup.h"
#include "screens/garage/popup_car_upgrade.h"
#include "screens/garage/popup_evolution.h"
#include "screens/garage/popup_light_up_star.h"
#include "screens/lobby/popup_challenge.h"
#include "screens/prizes/popup_gacha.h"
#include "screens/prizes/popup_reward_progress.h"
#include "screens/result/popup_game_over.h"
#include "screens/rewards/popup_reward.h"
#include "screens/settings/popup_select_flag.h"
#include "screens/shop/popup_not_enough_money.h"
#include "race/flow/game_play.h"
#include "allocation_count.h"
#include "bench_game.h"

namespace Ostrel {
namespace {

// The tab is a template argument, not a parameter, so that each tab yields a plain function that
// fits the table's `open` pointer.
template <FutureMainMenuType tab>
void SelectTab() {
  ScreenOpeners::Get().selectTab(tab);
}

void OpenGarage() { SelectTab<FutureMainMenuType::Garage>(); }

CarPrefs& SelectedCar() { return *Progress().GameCarPrefs.SelectedCar(); }

// Stores the progress before fetching the record, so that the popup is handed one taken after the
// change.
void ShowRewardProgress() {
  Progress().GameRewardPrefs.SetRewardProgress(30);
  PopupRewardProgress::Show(*Progress().GameRewardPrefs.GetRewardProgress_Normal(), {});
}

constexpr IAPStatusShow kClick = IAPStatusShow::click;

// Each screen a player opens from the lobby, a race or its result; the garage's own dialogs open
// over the garage, as they do in the game.
constexpr struct {
  const char* name;
  // A plain function pointer accepts only lambdas without captures, so an opener looks up whatever
  // game state it needs at the moment it is called.
  void (*open)();
  // Runs outside the timed loop, so that a dialog over the garage is not charged for opening the
  // garage. Rows that leave it out get an empty function, and the call needs no null test.
  void (*before)() = [] {};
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
    {"garage", OpenGarage},
    {"offer", [] { UIManager::Instance().OnVipPack(kClick, {}); }},
    {"event", [] { UIManager::Instance().On7DayMission({}); }},
    {"settings", [] { UIManager::Instance().OnButtonSetting(); }},
    {"flags", [] { PopupSelectFlag::Show({}); }},
    {"daily_reward", [] { UIManager::Instance().OnDailyReward({}); }},
    {"starter_pack", [] { UIManager::Instance().OnStarterPack(kClick, {}); }},
    {"special_offer", [] { UIManager::Instance().OnSpecialOffer(kClick, {}); }},
    {"car_pack", [] { UIManager::Instance().OnCarPack(kClick, {}); }},
    {"no_ads", [] { UIManager::Instance().OnNoAds(kClick, {}); }},
    {"booster", [] { UIManager::Instance().OnFreeBooster(kClick, false, true, {}); }},
    {"rating", [] { UIManager::Instance().OnRate(false, {}); }},
    {"not_enough_money", [] { PopupNotEnoughMoney::Show({}, {}); }},
    {"gacha", [] { PopupGacha::Show(Progress().GameRewardPrefs.GetRewardProgress_Special(), {}); }},
    {"reward_progress", ShowRewardProgress},
    {"challenge", PopupChallenge::Show},
    {"car_setup", [] { PopupCarSetup::Show(SelectedCar(), SelectedCar().Row(), {}); }, OpenGarage},
    {"car_upgrade", [] { PopupCarUpgrade::Show({}); }, OpenGarage},
    {"evolution", [] { PopupEvolution::Show(SelectedCar(), {}); }, OpenGarage},
    {"light_up_star", [] { PopupLightUpStar::Show({}); }, OpenGarage},
};

// Building a screen that has never been open, and drawing its first frame.
void FirstOpening(benchmark::State& state) {
  const auto& screen = kScreens[state.range(0)];
  BenchGame game(true);
  screen.before();
  // The second of waiting lets the work started by `before` pass ahead of the timing.
  game.session.Wait(1);
  for (auto _ : state) {
    screen.open();
    game.session.RunFrame();
  }
  state.SetLabel(screen.name);
}
// One iteration only, since a second would open a screen that had been opened already. DenseRange
// includes both ends, hence the - 1.
BENCHMARK(FirstOpening)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A whole frame, the scene behind the screen included.
void SteadyFrame(benchmark::State& state) {
  const auto& screen = kScreens[state.range(0)];
  BenchGame game(true);
  screen.before();
  screen.open();
  // Opening is not part of a steady frame, so it gets a second to pass before the count is taken.
  game.session.Wait(1);
  const long before = allocationCount;
  for (auto _ : state) game.session.RunFrame();
  // Divided by the iterations: 60 allocations over the 30 frames are reported as 2.
  state.counters["allocations"] = {static_cast<double>(allocationCount - before),
                                   benchmark::Counter::kAvgIterations};
  // Read once after the loop and without a flag, so it is reported as it stands and not averaged.
  state.counters["draws"] = gpu::Counts().draws;
  state.SetLabel(screen.name);
}
BENCHMARK(SteadyFrame)
    ->DenseRange(0, std::size(kScreens) - 1)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrel
