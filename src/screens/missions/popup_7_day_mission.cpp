/*
 * Runs the seven-day event's popup on the saved progress and the design tables. `Init` fills the
 * boxes and then the tabs; a click on a tab picks the day, and `UpdateUI` fills the mission rows
 * for it. A claim changes the saved record first and then repaints from it. Claims of missions and
 * of boxes both go through `UpdateUI_Progress`, which brings the bar, the boxes and the points up
 * to date.
 */
#include "screens/missions/popup_7_day_mission.h"

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "screens/kit/cells.h"
#include "screens/rewards/popup_reward.h"

namespace Ostrel {
namespace {

Game7DayMissionPrefs& EventProgress() { return Progress().Game7DayMissionPrefs; }

const DB_7DayMission_Model& RowOf(const DayMissionPrefs& mission) {
  return Tables().DB_7DayMission.GetModel(mission.missionType);
}

ItemState StateOf(const DayMissionPrefs& mission, int day) {
  // Tested first, so a claimed day shows as claimed whatever `CanClaim` says.
  if (mission.Claimed(day)) return ItemState::CLAIMED;
  return mission.CanClaim(day) ? ItemState::CAN_CLAIM : ItemState::LOCKED;
}

// A designer's text, so a stray brace in it must do no harm.
std::string WithTarget(std::string name, int target) {
  constexpr std::string_view kPlace = "{0}";
  // With a target of 3, "Win {0} races" becomes "Win 3 races". Each pass takes out an opening
  // brace and puts in none, so the loop ends.
  for (size_t at = name.find(kPlace); at != std::string::npos; at = name.find(kPlace)) {
    name.replace(at, kPlace.size(), std::to_string(target));
  }
  return name;
}

// The reward screen shows a special paint or light, but grants neither.
void ClaimParts(const std::vector<RewardInfo>& rewards) {
  for (const RewardInfo& reward : rewards) {
    const ItemType kind = reward.rewardType;
    if (kind != ItemType::SpecialPaint && kind != ItemType::SpecialLight) continue;
    if (CarMaterialPrefs* part = Progress().GameCarPrefs.GetMaterialByID(reward.id)) part->Claim();
  }
}

}  // namespace

void Popup7DayMission::Show(Action<> onClose) {
  Open([&](Popup7DayMission& popup) { popup.onClose = std::move(onClose); });
}

float Popup7DayMission::GetProgressValue(int exp, const DB_7DayMission_Box& boxes) {
  float here = 0;
  // With boxes at 10 and 30 points, 20 points pass the first box and stand halfway to the second:
  // 1 + 0.5 = 1.5. Exactly 10 points give 1, and from 30 on the result is the number of boxes, 2.
  for (int passed = 0; passed < boxes.Count(); ++passed) {
    const auto next = static_cast<float>(boxes.GetModel(passed).exp);
    const auto points = static_cast<float>(exp);
    if (points < next) return static_cast<float>(passed) + InverseLerp(here, next, points);
    here = next;
  }
  return static_cast<float>(boxes.Count());
}

void Popup7DayMission::Init() {
  BasePopup::Init();
  time7DayMissionRemain->FollowEvent();
  objBoxDetail->Close();
  FillCells(lstItemBoxProgress, std::ssize(EventProgress().lstDayMissionProgressPrefs),
            [this](ItemBoxProgress& box, int key) {
              box.Init(key, {*this, &Popup7DayMission::OnClickRewardProgress});
            });
  // The boxes are filled before this, because the current day's tab clicks itself and that click
  // repaints them. Without the reset, a popup that is opened again could take it for a click on
  // the tab already chosen and skip the refresh.
  curItemDay = nullptr;
  for (int index = 0; const Ref<ItemDay>& tab : lstItemDay) {
    tab->Init(index++, {*this, &Popup7DayMission::OnDayClick});
  }
}

void Popup7DayMission::OnDayClick(ItemDay& tab) {
  if (curItemDay.Get() == &tab) return;
  if (curItemDay) curItemDay->UpdateUI_Highlight(false);
  curItemDay = tab;
  tab.UpdateUI_Highlight(true);
  UpdateUI();
}

void Popup7DayMission::UpdateUI() {
  content->SetOffset(0);
  const int day = curItemDay->Day();
  const std::vector<DayMissionPrefs*> missions = EventProgress().GetMissionOfDay(day);
  // Back into the table's order, which the last day's sorting has upset.
  for (const Ref<Item7DayMission>& row : lstItem7DayMission) row->GetObject().MakeLastSibling();
  FillCells(lstItem7DayMission, std::ssize(missions), [&](Item7DayMission& row, int index) {
    // This refers to the record itself, not to the local vector, so the row's claim action can
    // keep it after this call.
    DayMissionPrefs& mission = *missions[index];
    UpdateUI_Mission(row, mission);
    if (mission.Claimed(day)) row.GetObject().MakeLastSibling();
    if (mission.CanClaim(day)) row.GetObject().MakeFirstSibling();
  });
  UpdateUI_Progress();
}

void Popup7DayMission::UpdateUI_Mission(Item7DayMission& row, DayMissionPrefs& mission) {
  const int day = curItemDay->Day();
  const DB_7DayMission_Model& model = RowOf(mission);
  row.Init({.name = WithTarget(model.name, model.MaxCount(day)),
            .icon = IconOf(mission.missionType),
            .count = mission.count,
            .target = model.MaxCount(day),
            .exp = model.Exp(day),
            .reward = model.GetReward(day),
            .state = StateOf(mission, day)},
           {*this, [this, &row, &mission] { OnClaimReward(row, mission); }});
}

void Popup7DayMission::UpdateUI_Progress() {
  // Comes before the boxes are repainted, so that they read the records as it leaves them.
  EventProgress().CheckUnlockReward();
  sldRewardProgress->SetValue(GetProgressValue(EventProgress().exp, Tables().DB_7DayMission_Box));
  for (const Ref<ItemBoxProgress>& box : lstItemBoxProgress) {
    if (box->GetObject().IsActiveSelf()) box->UpdateUI_Button();
  }
  txtCurExp->SetNumber(EventProgress().exp);
}

void Popup7DayMission::OnClaimReward(Item7DayMission& row, DayMissionPrefs& mission) {
  const int day = curItemDay->Day();
  mission.Claim(day);
  EventProgress().SetExp(RowOf(mission).Exp(day));
  UpdateUI_Mission(row, mission);
  UpdateUI_Progress();
  row.CollectReward();
}

void Popup7DayMission::OnClickRewardProgress(ItemBoxProgress& box) {
  // Read once before the claim, so that the record, the parts and the reward screen agree on the
  // contents.
  const BoxRewards contents = box.Row().GetRewards();
  box.Record().Claim(contents.mainReward);
  ClaimParts(contents.rewards);
  box.UpdateUI();
  PopupReward::Show(contents.rewards, 1, {});
  UpdateUI_Progress();
}

void Popup7DayMission::ButtonClickQuestBoxInfo() {
  // The grand prize is last in the list because the layout adds it last. Its contents are read
  // again on each click, as a claim can change them.
  ShowRewards(objBoxDetail->itemRewards, lstItemBoxProgress.back()->Contents().rewards);
  objBoxDetail->Toggle();
}

void Popup7DayMission::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
