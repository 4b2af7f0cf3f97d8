/*
 * Fills one task row from a `Task` that its owner has already put together, and picks the icon
 * name for a kind of quest or mission. The row keeps that `Task`, and both taps and the reward's
 * flight read from it. The row does not change its state itself: after a claim the owner calls
 * `Init` with the new one, and until then another tap would call the owner again.
 */
#include "screens/missions/item_task.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/keys.h"
#include "services/manager.h"

namespace Ostrel {

void ItemTask::Init(Task shown, Action<> onClaim) {
  task = std::move(shown);
  onClick = std::move(onClaim);
  UpdateUI();
}

void ItemTask::UpdateUI() {
  // Progress past the target is cut off: a count of 12 with a target of 10 shows as 10 of 10.
  const int done = std::min(task.count, task.target);
  imgIcon->SetSprite(fmt::format("icons/{}", task.icon));
  txtName->SetText(task.name);
  txtTimes->SetText(fmt::format(StringKeys::times, done, task.target));
  // The range goes first, since a row filled again may still have the smaller range of its last
  // task.
  sldProgress->SetRange(0, static_cast<float>(task.target));
  sldProgress->SetValue(static_cast<float>(done));
  imgReward->SetSprite(Tables().DB_Item.GetModel(task.reward.rewardType).sprIcon);
  txtRewardNumber->SetNumber(task.reward.number);
  txtExp->SetNumber(task.exp);

  // The plain background serves LOCKED and CAN_CLAIM alike; a claimed row has `objBGClaimed`
  // instead.
  objBGLock->SetActive(task.state != ItemState::CLAIMED);
  objBGClaimed->SetActive(task.state == ItemState::CLAIMED);
  objLock->SetActive(task.state == ItemState::LOCKED);
  objCanClaim->SetActive(task.state == ItemState::CAN_CLAIM);
}

void ItemTask::ButtonClick() {
  if (task.state == ItemState::CAN_CLAIM) onClick();
}

void ItemTask::CollectReward() const {
  // Only `task.reward` is sent; the points in `task.exp` are left to the owner.
  Manager& manager = Manager::Instance();
  manager.CollectReward(task.reward, coinFrom,
                        manager.GetToPosCurrencyBase(task.reward.rewardType));
}

// The names are literals, so the view that `Task` keeps stays valid. A type without a case gets
// the flag.
std::string_view IconOf(QuestType type) {
  switch (type) {
    case QuestType::Top1InARace:
      return "trophy";
    case QuestType::UseNitro:
      return "nitro";
    case QuestType::UseShield:
      return "shield";
    case QuestType::UpgradeSpeed:
      return "speed";
    case QuestType::UpgradeHandling:
      return "handling";
    case QuestType::UpgradeAcc:
      return "acceleration";
    default:
      return "flag";
  }
}

std::string_view IconOf(MissionType type) {
  switch (type) {
    case MissionType::Login:
      return "calendar";
    case MissionType::Top1:
      return "trophy";
    case MissionType::UseNitro:
      return "nitro";
    case MissionType::UseShield:
      return "shield";
    case MissionType::UseTicket:
      return "ticket";
    case MissionType::UpgradeSpeed:
      return "speed";
    case MissionType::UpgradeHandling:
      return "handling";
    case MissionType::UpgradeAcc:
      return "acceleration";
    case MissionType::UnlockCar:
      return "car";
    case MissionType::UnlockLight:
      return "light";
    case MissionType::UnlockPaint:
      return "paint";
    case MissionType::UnlockRear:
      return "rear";
    case MissionType::UnlockFront:
      return "front";
    case MissionType::UnlockWheel:
      return "wheel";
    case MissionType::Evolution:
      return "evolution";
    default:
      return "star";
  }
}

}  // namespace Ostrel
