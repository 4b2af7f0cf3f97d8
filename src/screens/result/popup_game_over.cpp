/*
 * Plays the result of a race and pays its coins. Init puts the rows back in order, fills them and
 * starts PlaySequence, which drops the player's row to the bottom and lets it climb: Climb and
 * FinishStep call each other, one swap at a time, until SettlePlayerRow. The buttons come last,
 * and their claims meet in OnClaimReward, which pays once and closes after a delay. The sibling
 * index of a row is its place throughout, so the order of the children must match what is seen.
 */
#include "screens/result/popup_game_over.h"

#include "engine/tween/tweens.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "services/manager.h"
#include "screens/kit/cells.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

constexpr float kLiftedScale = 1.1f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kStepSeconds = 0.15f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kButtonPopSeconds = 0.3f;
// Long enough for the coins to land.
constexpr float kClaimSeconds = 2.5f;
// Goes with kPivotBelowCentre in result_layout.cpp: the upgrade button's pivot lies 70 below its
// centre, and this lifts the hole back to it.
constexpr Vec2 kHoleOffset{0, 70};
constexpr Vec2 kHoleScale{1.5f, 1};

bool HasTripleCoins() { return Progress().GamePackagePrefs.x3CoinUnlocked; }
bool IsLearningToUpgrade() { return Progress().TutorialPrefs.IsTutorial(TutState::Upgrade); }
void AskForInterstitial() { Manager::Instance().ShowInterstitialAd(AdUnitKeys::interstitialID); }

void PopIn(Object& button) {
  button.SetActive(true);
  button.SetLocalScale(0);
  Tweens::Scale(button, 1, kButtonPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void PopupGameOver::Show(int level, const DB_GameOver_Model& prize, Action<> onClose) {
  Open([&](PopupGameOver& popup) {
    popup.level = level;
    popup.prize = prize;
    popup.onClose = std::move(onClose);
  });
}

void PopupGameOver::Init() {
  Popup::Init();
  sequence.Stop();
  // Sending each row to the end in list order leaves the children in list order, undoing the last
  // climb. It must come before FillRows, as the rows read their place from their sibling index.
  for (const Ref<ItemRank>& row : lstItemRank) row->GetObject().MakeLastSibling();
  claimed = false;
  Manager::Instance().SortRank();
  // PlaySequence switched the layout off in the last showing, and the rows need it to return to
  // their slots.
  verticalLayoutGroup->SetEnabled(true);
  HideButtons();
  FillRows();
  if (playerRow && playerRow->Racer().rank == 1) {
    Progress().GameQuestPrefs.SetQuest(QuestType::Top1InARace);
    Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::Top1);
  }
  sequence = StartRoutine(PlaySequence());
  Progress().GameQuestPrefs.SetQuest(QuestType::CompleteOneLap);
  // The first level asks as the result opens; later ones ask when the player closes it or goes to
  // the upgrades.
  if (level <= 1) AskForInterstitial();
}

void PopupGameOver::FillRows() {
  const auto& ranks = Manager::Instance().lstRankInfo;
  // Racers beyond the rows of the layout are left out, and the player's row stays empty if the
  // player is among them.
  racers = static_cast<int>(std::min(ranks.size(), lstItemRank.size()));
  playerRow = nullptr;
  FillCells(lstItemRank, racers, [&](ItemRank& row, int index) {
    row.Init(*ranks[index]);
    if (row.Racer().isPlayer) playerRow = row;
  });
}

void PopupGameOver::UpdateRanks() const {
  for (const Ref<ItemRank>& row : lstItemRank) row->UpdateRank();
}

void PopupGameOver::HideButtons() const {
  for (const auto& button : {objButtonVideo, objButtonUpgrade, objButtonNothanks}) {
    button->SetActive(false);
  }
}

Routine PopupGameOver::PlaySequence() {
  co_await WaitRealTime(0.2f);
  DropPlayerRow();
  co_await WaitRealTime(0.75f);
  // The layout has placed the rows in their new order by now. Left on, it would work against the
  // tweens that move them by hand.
  verticalLayoutGroup->SetEnabled(false);
  if (playerRow) Tweens::Scale(playerRow->GetObject(), kLiftedScale, kLiftSeconds);
  co_await WaitRealTime(kLiftSeconds);
  // Ranks count from 1, so with 6 racers a player of rank 6 already stands in the right slot and
  // has nothing to climb.
  if (playerRow) playerRow->Racer().rank >= racers ? SettlePlayerRow() : Climb();
  // Over six rows the longest climb is five steps of 0.15 seconds, and settling adds 0.4, about
  // 1.15 in all. The triple count that follows needs the climb done, since UpdateRank changes the
  // coins at each step.
  co_await WaitRealTime(1.5f);
  if (playerRow && HasTripleCoins()) playerRow->ShowTripleCoins();
  co_await WaitRealTime(0.75f);
  co_await OfferButtons();
}

void PopupGameOver::DropPlayerRow() {
  // Taken before the player's row moves, so each row remembers the slot it began in and must
  // return to.
  for (const Ref<ItemRank>& row : lstItemRank)
    row->targetPosition = row->GetObject().LocalPosition();
  if (playerRow) playerRow->GetObject().SetSiblingIndex(racers - 1);
  UpdateRanks();
}

// Swaps the player's row with the one above it, which is the row that began in the player's slot.
void PopupGameOver::Climb() {
  Object& player = playerRow->GetObject();
  // With the player third of six, the bottom slot is 5 and the row to pass is number 5 of the
  // list, now in slot 4. It goes back down to its own slot while the player takes slot 4.
  const ItemRank& passed = *lstItemRank.at(player.SiblingIndex());
  Tweens::MoveLocal(passed.GetObject(), passed.targetPosition, kStepSeconds).SetEase(Ease::Linear);
  Tweens::MoveLocal(player, passed.GetObject().LocalPosition(), kStepSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({*this, &PopupGameOver::FinishStep});
}

void PopupGameOver::FinishStep() {
  const int slot = playerRow->GetObject().SiblingIndex() - 1;
  playerRow->GetObject().SetSiblingIndex(slot);
  UpdateRanks();
  // Rank 3 is slot 2, so the climb stops at the first slot below 3. The lower bound of 1 stops it
  // at slot 0 even for a rank under 1.
  slot < std::max(1, playerRow->Racer().rank) ? SettlePlayerRow() : Climb();
}

void PopupGameOver::SettlePlayerRow() {
  Tweens::Scale(playerRow->GetObject(), 1, kSettleSeconds)
      .SetDelay(kSettleSeconds)
      .SetEase(Ease::InBack);
}

Routine PopupGameOver::OfferButtons() {
  if (!HasTripleCoins()) {
    PopIn(*objButtonVideo);
    PopIn(*objButtonUpgrade);
    // Runs on its own, so that waiting for a dialog to close does not hold back the button below.
    if (IsLearningToUpgrade()) StartRoutine(PointAtUpgrade());
    co_await Wait(kButtonPopSeconds);
    co_await WaitRealTime(1.5f);
  }
  objDeclineFace->SetActive(!HasTripleCoins());
  objCollectFace->SetActive(HasTripleCoins());
  objButtonNothanks->SetActive(true);
}

// Not through a dialog that the player opened over the result: the button would be lifted over
// it, and the dialog left behind when the result closes.
Routine PopupGameOver::PointAtUpgrade() {
  co_await EndOfFrame();
  co_await WaitUntil([this] { return !IsUnderDialog(); });
  PopupTutorial::PointAt(*objButtonUpgrade, kHoleOffset, kHoleScale);
}

void PopupGameOver::ButtonClose() {
  OnClaimReward(HasTripleCoins() ? 3 : 1, {*this, &PopupGameOver::Close}, false);
  if (level > 1) AskForInterstitial();
}

void PopupGameOver::ButtonUpgrade() {
  OnClaimReward(HasTripleCoins() ? 3 : 1, {*this, &PopupGameOver::CloseToUpgrade}, false);
  if (IsLearningToUpgrade()) {
    PopupTutorial::Dismiss();
    Progress().GameCarPrefs.Activate();
  }
  if (level > 1) AskForInterstitial();
}

void PopupGameOver::ButtonVideo() { videoAndTicket->Pay({*this, &PopupGameOver::ClaimDouble}); }

void PopupGameOver::ClaimDouble() { OnClaimReward(2, {*this, &PopupGameOver::Close}, true); }

void PopupGameOver::OnClaimReward(int multiply, Action<> onComplete, bool isVideo) {
  // A video can close after another button has claimed.
  if (std::exchange(claimed, true)) return;
  // Stopped before the buttons are hidden, or OfferButtons could bring one back after the claim.
  sequence.Stop();
  HideButtons();

  const RewardInfo reward = prize.GetReward();
  const RewardInfo coins{ItemType::Coin, MultiplySaturated(reward.number, multiply)};
  // Without a player's row the coins still need a place to fly from, so the top row lends its
  // icon.
  ItemRank& row = playerRow ? *playerRow : *lstItemRank.at(0);
  Manager& manager = Manager::Instance();
  manager.CollectReward(coins, row.coinFrom, manager.GetToPosCurrencyBase(reward.rewardType));
  // Only the doubled amount is still to be shown: the triple was counted up before its button
  // appeared, and a single claim changes nothing.
  if (isVideo && playerRow) row.CountCoinsTo(coins.number);

  PopupBlockOperation::Show();
  // The callback is captured by value, as it runs after this call has returned.
  Tweens::DelayedCall(*this, kClaimSeconds, [onComplete] {
    PopupBlockOperation::Dismiss();
    onComplete();
  });
}

void PopupGameOver::CloseToUpgrade() {
  // Set before Close, because onClose runs inside it and may read the flag.
  Manager::Instance().isBackToUpgrade = true;
  Close();
}

void PopupGameOver::Close() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
