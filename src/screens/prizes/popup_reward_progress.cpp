/*
 * Shows how far the player has come towards the next prize. Init runs the fill from the old
 * progress to the new, and OnFilled then offers either a tap to continue or, at the full count,
 * the prize. Claiming and declining both go through MoveOnToNextPrize and end in ButtonClose.
 */
#include "screens/prizes/popup_reward_progress.h"

#include <fmt/core.h>

#include "engine/tween/tweens.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "screens/overlays/popup_block_operation.h"

namespace Ostrel {
namespace {

float ShareOfBar(int progress) {
  // 3 of 5 gives 0.6, where whole-number division would give 0.
  return static_cast<float>(progress) / static_cast<float>(Tables().maxCountRewardProgress);
}

}  // namespace

void PopupRewardProgress::Show(CarMaterialPrefs& prize, Action<> onClose) {
  Open([&](PopupRewardProgress& popup) {
    popup.prize = &prize;
    popup.onClose = std::move(onClose);
  });
}

void PopupRewardProgress::Init() {
  BasePopup::Init();
  imgBaseFill->SetSprite(prize->Row().sprIcon);
  imgFill->SetSprite(prize->Row().sprIcon);
  prizeTag->Show(prize);
  HideButtons();
  objCongratulation->SetActive(false);

  const GameRewardPrefs& rewards = Progress().GameRewardPrefs;
  const float from = ShareOfBar(rewards.numberRewardProgress_Old);
  const float to = ShareOfBar(rewards.numberRewardProgress);
  ShowFill(from);
  // A fill left from an earlier showing would go on writing over this one.
  filling.Kill();
  filling = Tweens::Value(*this, from, to, duration, [this](float share) { ShowFill(share); })
                .SetDelay(timeDelay)
                .OnComplete({*this, &PopupRewardProgress::OnFilled});
}

void PopupRewardProgress::ShowFill(float share) {
  imgFill->fill = share;
  bar->SetValue(share);
  // A half rounds to the even number in the default rounding mode, so 0.625 shows 62.
  txtPercent->SetText(fmt::format(StringKeys::percent, ToInt(std::nearbyint(share * 100))));
}

void PopupRewardProgress::OnFilled() {
  if (Progress().GameRewardPrefs.numberRewardProgress < Tables().maxCountRewardProgress) {
    return ShowLater(*objBtnTapToContinue, 1);
  }
  objVideo->SetActive(true);
  ShowLater(*objBtnNothanks, 2);
}

void PopupRewardProgress::ShowLater(Object& button, float seconds) {
  // Kept in pendingButton so that HideButtons can call it off.
  pendingButton = Tweens::DelayedCall(button, seconds, [&button] { button.SetActive(true); });
}

void PopupRewardProgress::HideButtons() {
  // Killed first, or a button still waiting for its delay would come back after the rest were
  // hidden.
  pendingButton.Kill();
  for (const Ref<Object>& button : {objVideo, objBtnNothanks, objBtnTapToContinue})
    button->SetActive(false);
}

void PopupRewardProgress::ButtonVideo() {
  videoAndTicket->Pay({*this, &PopupRewardProgress::OnClaim});
}

void PopupRewardProgress::OnClaim() {
  constexpr float kCongratulationSeconds = 1.5f;
  ClaimReward();
  HideButtons();
  objCongratulation->SetActive(true);
  // The progress is reset now and not at closing, so the prize is already off the list while the
  // congratulation shows.
  MoveOnToNextPrize();
  PopupBlockOperation::Show(2, {});
  Tweens::DelayedCall(*this, kCongratulationSeconds, [this] {
    PopupBlockOperation::Dismiss();
    ButtonClose();
  });
}

void PopupRewardProgress::ClaimReward() { prize->Claim(); }

void PopupRewardProgress::ButtonLoseIt() {
  MoveOnToNextPrize();
  ButtonClose();
}

void PopupRewardProgress::MoveOnToNextPrize() {
  Progress().GameRewardPrefs.ResetRewardProgress();
  Progress().GameRewardPrefs.RemoveReward_Normal(prize->id);
}

void PopupRewardProgress::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
