#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/popups/popup.h"
#include "screens/kit/video_and_ticket.h"
#include "screens/prizes/prize_tag.h"

namespace Ostrel {

struct CarMaterialPrefs;

// Fills the picture of the next paint or light by what the last race has earned, and offers the
// part for a ticket or a video once it is full.
class PopupRewardProgress : public Framework::Popup<PopupRewardProgress> {
 public:
  static void Show(CarMaterialPrefs& prize, Action<> onClose);

  void Init() override;
  void ButtonVideo();
  void ButtonClaim() { OnClaim(); }
  // Gives the prize up for good.
  void ButtonLoseIt();
  void ButtonTapToContinue() { ButtonClose(); }
  void ButtonClose();
  void ClaimReward();

  Ref<ui::Image> imgBaseFill, imgFill;
  Ref<PrizeTag> prizeTag;
  Ref<ui::Slider> bar;
  Ref<ui::Label> txtPercent;
  Ref<Object> objVideo, objBtnNothanks, objBtnTapToContinue, objCongratulation;
  Ref<VideoAndTicket> videoAndTicket;
  // In seconds: before the fill moves, and for how long.
  float timeDelay = 0.5f;
  float duration = 1;

 private:
  void ShowFill(float share);
  void OnFilled();
  void ShowLater(Object& button, float seconds);
  void HideButtons();
  void OnClaim();
  void MoveOnToNextPrize();

  CarMaterialPrefs* prize = nullptr;
  Action<> onClose;
  Tween filling;
  Tween pendingButton;
};

}  // namespace Ostrel
