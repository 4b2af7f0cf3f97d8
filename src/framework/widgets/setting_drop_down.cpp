/*
 * Folds buttons out of a main button to the places they had at creation, and back again.
 * ButtonSetting flips isOn and UpdateUI carries it out with real-time tweens.
 */
#include "framework/widgets/setting_drop_down.h"

#include "engine/tween/tweens.h"

namespace Ostrel::Framework {

void ObjCreationPosition::OnCreate() {
  creationPosition = GetObject().Position();
  creationLocalPosition = GetObject().LocalPosition();
}

void SettingDropDown::OnActivated() {
  // With acceptUpdate off, UpdateUI hides the buttons at once; later folds are animated.
  isOn = acceptUpdate = false;
  UpdateUI();
  acceptUpdate = true;
}

void SettingDropDown::ButtonSetting() {
  isOn = !isOn;
  UpdateUI();
}

void SettingDropDown::UpdateUI() {
  swapSpriteButtonSetting->ChangeSprite(isOn);
  const Vec3 folded = swapSpriteButtonSetting->GetObject().LocalPosition();
  for (const auto& child : objButtonChildrens) {
    Object& button = child->GetObject();
    // A fold still running would end by hiding a button that has just been opened.
    Tweens::KillAllOf(button);
    if (isOn) {
      button.SetActive(true);
      button.SetLocalPosition(folded);
      Tweens::MoveLocal(button, child->creationLocalPosition, duration).OnRealTime();
    } else if (acceptUpdate) {
      const Action<> hide{button, [&button] { button.SetActive(false); }};
      Tweens::MoveLocal(button, folded, duration).OnRealTime().OnComplete(hide);
    } else {
      button.SetActive(false);
    }
  }
}

}  // namespace Ostrel::Framework
