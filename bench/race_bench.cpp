/*
 * Times the making of a race and the driving of one, both undrawn, at levels 1, 14 and 20. The
 * level travels from Arg through state.range(0) into the progress, which is set before InitGame is
 * called.
 */
#include <benchmark/benchmark.h>

#include "data/data_manager.h"
#include "race/car/car_player.h"
#include "allocation_count.h"
#include "bench_game.h"
#include "playtest/driver.h"

namespace Ostrel {
namespace {

using Playtest::Session;

void BuildingARace(benchmark::State& state) {
  BenchGame game(false);
  Progress().GameInfoPrefs.level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GamePlay::Instance->InitGame(false);
    game.session.RunFrame();
  }
}
BENCHMARK(BuildingARace)->Arg(1)->Arg(14)->Arg(20)->Unit(benchmark::kMillisecond);

// From the start to the player's finish. Frames do allocate in which a car is wrecked, revived or
// moved up, or a piece of decor wakes.
void RacingUndrawn(benchmark::State& state) {
  BenchGame game(false);
  Progress().GameInfoPrefs.level = static_cast<int>(state.range(0));
  Session& session = game.session;
  double frames = 0, allocatingFrames = 0;
  for (auto _ : state) {
    // The rebuild, the way home and the new driver stay off the clock, which then covers steering
    // and frames alone.
    state.PauseTiming();
    GamePlay& race = *GamePlay::Instance;
    race.InitGame(false);
    Playtest::GoHome(session);
    race.StartMovement();
    Playtest::Driver driver(session);
    state.ResumeTiming();
    for (; !race.carPlayer->HasFinished(); ++frames) {
      const long before = allocationCount;
      driver.Steer();
      session.RunFrame();
      // A frame adds 1 however often it allocates: 30 such frames out of 1200 are reported as 2.5
      // percent.
      allocatingFrames += allocationCount != before;
    }
  }
  // As a rate, the simulated seconds are divided by the measured ones.
  state.counters["times_real_time"] = {frames * Session::kFrameSeconds,
                                       benchmark::Counter::kIsRate};
  state.counters["allocating_frames_percent"] = 100 * allocatingFrames / frames;
}
BENCHMARK(RacingUndrawn)->Arg(1)->Arg(14)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrel
