#pragma once

#include "engine/ui/image.h"

namespace Ostrel::Framework {

// Shows one of two objects.
class SwapSprite : public Component {
 public:
  void ChangeSprite(bool isOn);

  Ref<Object> objOn;
  Ref<Object> objOff;
};

// A tick box; its template binds a button to OnClick.
class ToggleCustom : public Component {
 public:
  // Tells no one.
  void Init(bool value);
  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void OnClick() { SetIsOn(!isOn); }

  Ref<Object> objTick;
  Action<> onChanged;

 private:
  bool isOn = false;
};

// Shows whether a video is ready or still loading, as OnVideoLoaded tells.
class LoadingAds : public Component {
 public:
  Ref<Object> objVideo;
  Ref<Object> objLoading;

 private:
  void OnActivated() override;
  void OnDeactivated() override;
  void ShowFace(bool loaded);
};

// Makes the image on its object clear, and gives it its colour back, as OnOpacityMaskChanged tells.
class Mask : public Component {
 private:
  void OnCreate() override;
  void OnActivated() override;
  void OnDeactivated() override;
  void SetShown(bool shown);

  Ref<ui::Image> img;
  Color defaultColor;
  Color hideColor;
};

}  // namespace Ostrel::Framework
