/*
 * Leads from the end of a race to the next one as a chain of callbacks: the result, a gacha after
 * some levels, the experience, perhaps a reward screen, then a fade under which InitGame builds
 * the new race. Steps that wait are kept in nextScreen, so that ClearRace can stop them.
 */
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "services/manager.h"
#include "screens/hud/popup_game_play.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/overlays/popup_fade.h"
#include "screens/prizes/popup_gacha.h"
#include "screens/prizes/popup_reward_progress.h"
#include "screens/result/popup_game_over.h"
#include "race/flow/game_play.h"
#include "race/track/map.h"

namespace Ostrel {
namespace {

constexpr float kResultDelay = 1.5f;
// Longer than kResultDelay, so that input stays blocked until ShowResult lifts the block itself.
constexpr float kBlockTime = 2;
constexpr int kLevelsPerGacha = 4;

}  // namespace

void GamePlay::GameOver() {
  // Later calls in the same race end here, until ClearRace resets the flag.
  if (std::exchange(gameOver, true)) return;
  PopupGamePlay::Dismiss();
  nextScreen = StartRoutine(ShowResult());
}

Routine GamePlay::ShowResult() {
  PopupBlockOperation::Show(kBlockTime);
  co_await Wait(kResultDelay);
  PopupBlockOperation::Dismiss();

  // Ranks count from 1 and rows from 0: the winner gets row 0.
  const DB_GameOver_Model& prize = Tables().DB_GameOver.GetModel(map->end->GetPlayerRank() - 1);
  // Read before NextLevel moves the stored level on, since the result and the gacha rule concern
  // the level just played.
  const int levelPlayed = Progress().GameInfoPrefs.level;
  Progress().GameInfoPrefs.NextLevel();
  // The callback runs after this routine has ended, so it holds copies of the level and the
  // experience. After level 4 or 8 the gacha comes first, after level 5 the experience is added
  // straight away.
  const auto onClose = [this, levelPlayed, exp = prize.exp] {
    if (levelPlayed % kLevelsPerGacha != 0) return AddExperience(exp);
    OnShowGacha({*this, [this, exp] { AddExperience(exp); }});
  };
  PopupGameOver::Show(levelPlayed, prize, {*this, onClose});
}

void GamePlay::OnShowGacha(Action<> onComplete) {
  PopupGacha::Show(Progress().GameRewardPrefs.GetRewardProgress_Special(), std::move(onComplete));
}

void GamePlay::AddExperience(int exp) {
  GameRewardPrefs& rewards = Progress().GameRewardPrefs;
  rewards.SetRewardProgress(exp);
  // Asked only after the new experience has been added. Null means there is no part to show, and
  // the chain goes straight to the fade.
  if (CarMaterialPrefs* part = rewards.GetRewardProgress_Normal()) {
    nextScreen = StartRoutine(ShowRewardProgress(part));
  } else {
    FadeToNextRace();
  }
}

Routine GamePlay::ShowRewardProgress(CarMaterialPrefs* part) {
  PopupBlockOperation::Show(kBlockTime);
  co_await EndOfFrame();
  PopupBlockOperation::Dismiss();
  PopupRewardProgress::Show(*part, {*this, &GamePlay::FadeToNextRace});
}

// The dismissal is also called when AddExperience came here without opening that screen.
void GamePlay::FadeToNextRace() { OnFadeIn(PopupRewardProgress::Dismiss); }

void GamePlay::OnFadeIn(Action<> onComplete) {
  const auto onCovered = [this, onComplete] {
    // Taking the flag also clears it, so a wish to return to the garage holds for one race change
    // only.
    InitGame(std::exchange(Manager::Instance().isBackToUpgrade, false));
    onComplete();
  };
  PopupFade::Show(true, {*this, onCovered});
}

}  // namespace Ostrel
