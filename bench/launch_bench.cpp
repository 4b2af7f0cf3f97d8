#include <optional>
#include <sstream>

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include "playtest/session.h"

namespace Ostrel {
namespace {

// From nothing to the first drawn frame of a new player's game: reading the tables and the save,
// building the lobby, compiling what its first picture needs, and drawing it. Once a process, as
// the second launch in the same one would find everything already made.
void FirstFrameAfterLaunch(benchmark::State& state) {
  const Path folder =
      std::filesystem::temp_directory_path() / fmt::format("ostrel-launch-{}", getpid());
  std::ostringstream output;
  std::optional<Playtest::Session> session;
  for (auto _ : state) {
    session.emplace(LaunchOptions{.dataFolder = folder}, true, output);
    session->RunFrame();
  }
  session.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(FirstFrameAfterLaunch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrel
