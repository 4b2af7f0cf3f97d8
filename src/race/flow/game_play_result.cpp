#include "data/data_manager.h"
#include "race/flow/game_play.h"

namespace Ostrel {
namespace {

constexpr float kResultDelay = 1.5f;

}  // namespace

void GamePlay::GameOver() {
  if (std::exchange(gameOver, true)) return;
  StartRoutine(ShowResult());
}

Routine GamePlay::ShowResult() {
  co_await Wait(kResultDelay);
  Progress().GameInfoPrefs.NextLevel();
}

}  // namespace Ostrel
