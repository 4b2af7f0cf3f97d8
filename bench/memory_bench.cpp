/*
 * Runs a hundred races in one process and reports its peak resident memory, and how far that
 * memory grew after the twentieth race.
 */
#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "bench_game.h"

namespace Ostrel {
namespace {

// Draws one frame every two seconds: enough to load all that a race shows, at a bearable cost.
class OccasionalDrawing : public System {
  void Run(Phase phase) override {
    if (phase == Phase::Input) Renderer::Get().SetDrawing(Time::Frame() % 120 == 0);
  }
};

// Skips words until the label, then reads the number behind it: "VmRSS: 204800 kB" gives 204800 /
// 1024 = 200. A label that is not found gives 0.
double MebibytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kibibytes;
  }
  return kibibytes / 1024;
}

void HundredRaces(benchmark::State& state) {
  BenchGame game(true);
  World::Install<OccasionalDrawing>();
  double afterTwenty = 0;
  for (auto _ : state) {
    for (int race = 1; race <= 100; ++race) {
      Playtest::Drive(game.session, Playtest::Steering::RoundTraps);
      Playtest::GoHome(game.session);
      game.session.meter = {};
      // Growth is measured from here, so what the first twenty races load for good does not count
      // as growth.
      if (race == 20) afterTwenty = MebibytesOf("VmRSS:");
    }
  }
  state.counters["peak_MiB"] = MebibytesOf("VmHWM:");
  state.counters["growth_MiB"] = MebibytesOf("VmRSS:") - afterTwenty;
}
BENCHMARK(HundredRaces)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Ostrel
