#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Ostrel {

// An on/off switch with two faces, each of them a button.
class SwapButton : public Component {
 public:
  // Tells no one.
  void Init(bool on);
  // Bound to the face of that name, so it is ButtonOn that switches off.
  void ButtonOn() { Swap(false); }
  void ButtonOff() { Swap(true); }

  Action<bool> onSwap;
  Ref<Object> tfOn, tfOff;

 private:
  void Swap(bool on);

  bool isOn = false;
};

class CheckBoxItem : public Component {
 public:
  void Init(int number, bool on, Action<int> onClick);
  void ButtonClick();

  Ref<Object> objTick;

 private:
  void UpdateUI() { objTick->SetActive(isOn); }

  int id = 0;
  bool isOn = false;
  Action<int> onClickCheckBox;
};

// Check boxes of which exactly one is ticked.
class GroupCheckBox : public Component {
 public:
  // Tells no one.
  void Init(int selected);

  Action<int> onCheckBoxChanged;
  std::vector<Ref<CheckBoxItem>> lstCheckBoxItem;

 private:
  void UpdateUI();
  void OnClickToCheckBox(int id);

  int selectedID = 0;
};

}  // namespace Ostrel
