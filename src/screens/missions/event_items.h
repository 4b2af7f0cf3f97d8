#pragma once

#include "engine/ui/builder.h"
#include "data/records/mission_prefs.h"
#include "data/tables/mission_tables.h"

// The day tabs and the boxes of the seven-day event's screen.
namespace Ostrel {

class ItemDay : public Component {
 public:
  // `index` counts from 0. The tab of the current day clicks itself.
  void Init(int index, Action<ItemDay&> onSelect);
  void UpdateUI_Highlight(bool value) { objHighlight->SetActive(value); }
  void ButtonClick() { onClick(*this); }
  // From 1.
  int Day() const { return id + 1; }

  Ref<ui::Label> txtDay;
  Ref<Object> objHighlight;
  Ref<Object> objLock;
  Ref<ui::Button> btnItemDay;

 private:
  int id = 0;
  Action<ItemDay&> onClick;
};

class ItemBoxProgress : public Component {
 public:
  void Init(int boxKey, Action<ItemBoxProgress&> onClaim);
  void UpdateUI();
  void UpdateUI_Button();
  void ButtonClick() { onClick(*this); }

  DayMissionProgressPrefs& Record() const;
  const DB_7DayMission_Box_Model& Row() const;
  // What the box would give now or, once it is claimed, what it gave.
  BoxRewards Contents() const;

  // The last, large box. Only it has the three parts that follow.
  bool isDay7 = false;
  Ref<Object> objIconCar, objIconGiftBox, objButtonDetailInfo;

  Ref<Object> objBG;
  Ref<ui::Label> txtExp;
  std::vector<Ref<ui::Label>> txtNumbers;
  Ref<ui::Image> imgIcon;
  Ref<Object> objLight, objPaint;
  // The light behind a box that can be claimed, and the mark on it.
  Ref<Object> objCanClaim, objReady;
  std::vector<Ref<Object>> objClaimeds;
  Ref<ui::Button> btn;

 private:
  void ShowPrize(const RewardInfo& prize);

  int key = 0;
  Action<ItemBoxProgress&> onClick;
};

}  // namespace Ostrel
