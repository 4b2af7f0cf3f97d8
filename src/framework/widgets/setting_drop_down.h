#pragma once

#include <vector>

#include "framework/widgets/switches.h"

namespace Ostrel::Framework {

// Remembers where its object was when it was created.
class ObjCreationPosition : public Component {
 public:
  Vec3 creationPosition = kZero;
  Vec3 creationLocalPosition = kZero;

 private:
  void OnCreate() override;
};

// A button from which others fold out. Each toggle stops its buttons where they are, and leaves
// every other tween running.
class SettingDropDown : public Component {
 public:
  void ButtonSetting();

  float duration = 0.5f;
  Ref<SwapSprite> swapSpriteButtonSetting;
  std::vector<Ref<ObjCreationPosition>> objButtonChildrens;

 private:
  void OnActivated() override;
  void UpdateUI();

  bool isOn = false;
  bool acceptUpdate = false;
};

}  // namespace Ostrel::Framework
