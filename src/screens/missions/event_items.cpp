/*
 * Fills the day tabs and reward boxes of the seven-day event from saved progress. A box holds a
 * key and looks up its record and table row afresh, so UpdateUI is enough to redraw it after a
 * change. The rewards decide which icons show, and the record decides the button and the claimed
 * marks.
 */
#include "screens/missions/event_items.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/keys.h"

namespace Ostrel {

void ItemDay::Init(int index, Action<ItemDay&> onSelect) {
  id = index;
  onClick = std::move(onSelect);
  const Game7DayMissionPrefs& event = Progress().Game7DayMissionPrefs;
  // With event.day at 3, ids 0 to 2 are open and later ones locked.
  const bool reached = id < event.day;
  UpdateUI_Highlight(false);
  txtDay->SetText(fmt::format(LocalizeKeys::day, Day()));
  btnItemDay->SetEnabled(reached);
  objLock->SetActive(!reached);
  // Comes last, so that the highlight reset above can't undo a selection made here.
  if (Day() == event.GetCurrentDay()) ButtonClick();
}

void ItemBoxProgress::Init(int boxKey, Action<ItemBoxProgress&> onClaim) {
  // UpdateUI finds both the record and the row by this key, so it is set first.
  key = boxKey;
  onClick = std::move(onClaim);
  UpdateUI();
}

DayMissionProgressPrefs& ItemBoxProgress::Record() const {
  return Progress().Game7DayMissionPrefs.lstDayMissionProgressPrefs.at(key);
}

const DB_7DayMission_Box_Model& ItemBoxProgress::Row() const {
  return Tables().DB_7DayMission_Box.GetModel(key);
}

BoxRewards ItemBoxProgress::Contents() const {
  if (!Record().Claimed()) return Row().GetRewards();
  // Once claimed, the box shows the list its record points to and doesn't ask GetRewards again.
  return {Record().mainReward ? Row().rewards : Row().rewards2, Record().mainReward};
}

void ItemBoxProgress::UpdateUI() {
  const BoxRewards contents = Contents();
  objBG->SetActive(!contents.rewards.empty());
  // An empty list hides the box and stops here, since front() below needs at least one reward.
  if (contents.rewards.empty()) return;
  txtExp->SetNumber(Row().exp);
  if (isDay7) {
    objIconCar->SetActive(contents.mainReward);
    objIconGiftBox->SetActive(!contents.mainReward);
  }
  if (contents.rewards.front().rewardType != ItemType::Car) ShowPrize(contents.rewards.front());
  UpdateUI_Button();
}

void ItemBoxProgress::ShowPrize(const RewardInfo& prize) {
  const bool isLight = prize.rewardType == ItemType::SpecialLight;
  const bool isPaint = prize.rewardType == ItemType::SpecialPaint;
  const bool isCounted = !isLight && !isPaint;
  objLight->SetActive(isLight);
  objPaint->SetActive(isPaint);
  // Lights and paints show no number, and their claim mark is half as large again.
  objCanClaim->SetLocalScale(isCounted ? 1 : 1.5f);
  imgIcon->GetObject().SetActive(isCounted);
  imgIcon->SetSprite(Tables().DB_Item.GetModel(prize.rewardType).sprIcon);
  for (const Ref<ui::Label>& label : txtNumbers) {
    label->GetObject().SetActive(isCounted);
    label->SetText(fmt::format(StringKeys::plus, prize.number));
  }
}

void ItemBoxProgress::UpdateUI_Button() {
  const DayMissionProgressPrefs& box = Record();
  objCanClaim->SetActive(box.CanClaim());
  objReady->SetActive(box.CanClaim());
  btn->SetEnabled(box.CanClaim());
  for (const Ref<Object>& mark : objClaimeds) mark->SetActive(box.Claimed());
  // On day 7 the detail button gives way while the box can be claimed and is shown otherwise.
  if (isDay7) objButtonDetailInfo->SetActive(!box.CanClaim());
}

}  // namespace Ostrel
