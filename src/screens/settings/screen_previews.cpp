/*
 * Opens screens on demand, one button for each, without waiting for the moment in the game that
 * would bring them up. Some go through UIManager and others straight to the popup. They work on
 * the player's own records and on the live list of ranks, so a preview can leave changes behind:
 * the reward progress is set, and the racers' ranks are swapped.
 */
#include "screens/settings/screen_previews.h"

#include "engine/core/log.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "services/manager.h"
#include "services/ui_manager.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/prizes/popup_gacha.h"
#include "screens/prizes/popup_reward_progress.h"
#include "screens/result/popup_game_over.h"
#include "screens/settings/popup_rating.h"
#include "screens/shop/popup_not_enough_money.h"

namespace Ostrel {
namespace {

constexpr IAPStatusShow kClick = IAPStatusShow::click;

// `prize` is a pointer held across the wait, so the record behind it has to stay in place until
// the frame ends. The block covers that wait and is lifted before the popup shows.
Routine ShowRewardProgress(CarMaterialPrefs* prize) {
  PopupBlockOperation::Show(2, {});
  co_await EndOfFrame();
  PopupBlockOperation::Dismiss();
  PopupRewardProgress::Show(*prize, &PopupRewardProgress::Dismiss);
}

}  // namespace

void ScreenPreviews::ButtonNoAds() { UIManager::Instance().OnNoAds(kClick, {}); }
void ScreenPreviews::ButtonVipPack() { UIManager::Instance().OnVipPack(kClick, {}); }
void ScreenPreviews::ButtonCarPack() { UIManager::Instance().OnCarPack(kClick, {}); }
void ScreenPreviews::ButtonStarterPack() { UIManager::Instance().OnStarterPack(kClick, {}); }
void ScreenPreviews::ButtonSpecialOfferPack() { UIManager::Instance().OnSpecialOffer(kClick, {}); }
void ScreenPreviews::ButtonDailyReward() { UIManager::Instance().OnDailyReward({}); }
void ScreenPreviews::Button7DayMission() { UIManager::Instance().On7DayMission({}); }
void ScreenPreviews::ButtonGotoshop() { PopupNotEnoughMoney::Show({}, {}); }

void ScreenPreviews::ButtonFreeBooster() {
  UIManager::Instance().OnFreeBooster(kClick, /*isFree=*/false, /*isNitro=*/false, {});
}

void ScreenPreviews::ButtonRewardProgress() {
  constexpr int kExperience = 30;
  Progress().GameRewardPrefs.SetRewardProgress(kExperience);
  CarMaterialPrefs* prize = Progress().GameRewardPrefs.GetRewardProgress_Normal();
  // Null means that there is no prize to present, so no routine starts.
  if (!prize) return PopupRewardProgress::Dismiss();
  StartRoutine(ShowRewardProgress(prize));
}

void ScreenPreviews::ButtonGacha() {
  PopupGacha::Show(Progress().GameRewardPrefs.GetRewardProgress_Special(), {});
}

void ScreenPreviews::ButtonRating() {
  PopupRating::Show(false, [] { Log::Error("1234"); });
}

void ScreenPreviews::ButtonGameOver() {
  const auto& ranks = Manager::Instance().lstRankInfo;
  int playersPlace = 0;
  // The player's place is looked up in a pass of its own, before any rank changes. In a single
  // pass, a racer listed ahead of the player would be given 0.
  for (const auto& racer : ranks) {
    if (racer->isPlayer) playersPlace = racer->rank;
  }
  // Swaps two ranks, so that no place is held twice. With the player 4th and `rankTest` 1, the
  // player becomes 1st and the former leader 4th.
  for (const auto& racer : ranks) {
    if (racer->isPlayer) {
      racer->rank = rankTest;
    } else if (racer->rank == rankTest) {
      racer->rank = playersPlace;
    }
  }
  // Places count from 1 and the table's rows from 0, so first place takes row 0.
  PopupGameOver::Show(1, Tables().DB_GameOver.GetModel(rankTest - 1), {});
}

}  // namespace Ostrel
