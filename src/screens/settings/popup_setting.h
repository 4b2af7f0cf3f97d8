#pragma once

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "framework/popups/popup.h"
#include "screens/settings/setting_widgets.h"

namespace Ostrel {

// Every change goes into the records at once, and closing undoes none of them.
class PopupSetting : public Framework::Popup<PopupSetting> {
 public:
  static void Show(Action<> onClose);

  void Init() override;
  void ButtonClose();
  void ButtonFlag();
  void OpenPrivacyPolicy();
  // The hidden button: `maxCheat` taps in one visit unlock the developer menu.
  void ButtonCheat();

  void OnSwapButton_Music(bool value);
  void OnSwapButton_Sound(bool value);
  void OnSwapButton_Vibration(bool value);
  void OnCheckBoxChanged(int id);
  void OnInputChanged(std::string_view text);

  Ref<ui::Image> imgFlag;
  Ref<SwapButton> swapButton_Music, swapButton_Sound, swapButton_Vibration;
  Ref<GroupCheckBox> groupCheckBox_Quality;
  Ref<ui::Label> txtName, txtVersion;
  Ref<ui::InputField> inputName;
  Ref<ui::Image> imgButtonCheat;
  Ref<Object> objPreviews;
  int maxCheat = 30;

 private:
  void OnFlagChanged();
  void UpdateUI_Cheat();
  void UnlockCheat();
  void OpenCheat();

  Action<> onClose;
  int curCheat = 0;
};

}  // namespace Ostrel
