/*
 * Keeps a switch and a group of check boxes in step with their values: a tap that changes
 * something is reported through an Action, while Init sets a value silently.
 */
#include "screens/settings/setting_widgets.h"

namespace Ostrel {

void SwapButton::Init(bool on) {
  isOn = on;
  tfOn->SetActive(on);
  tfOff->SetActive(!on);
}

void SwapButton::Swap(bool on) {
  if (on == isOn) return;
  onSwap(on);
  Init(on);
}

void CheckBoxItem::Init(int number, bool on, Action<int> onClick) {
  id = number;
  isOn = on;
  onClickCheckBox = std::move(onClick);
  UpdateUI();
}

void CheckBoxItem::ButtonClick() {
  if (isOn) return;
  isOn = true;
  onClickCheckBox(id);
  UpdateUI();
}

void GroupCheckBox::Init(int selected) {
  selectedID = selected;
  UpdateUI();
}

void GroupCheckBox::UpdateUI() {
  for (int i = 0; i < std::ssize(lstCheckBoxItem); ++i) {
    // Ids are indexes into the list, so the order of the boxes decides the number reported.
    lstCheckBoxItem[i]->Init(i, i == selectedID, {*this, &GroupCheckBox::OnClickToCheckBox});
  }
}

void GroupCheckBox::OnClickToCheckBox(int id) {
  if (id == selectedID) return;
  selectedID = id;
  onCheckBoxChanged(id);
  UpdateUI();
}

}  // namespace Ostrel
