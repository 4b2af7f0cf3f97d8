#pragma once

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/popups/popup.h"
#include "screens/kit/video_and_ticket.h"

namespace Ostrel {

// The player's place: a number and its "ST", "ND", "RD" or "TH".
class CarRank : public Component {
 public:
  void ChangeRank(int rank);

  Ref<ui::Label> txtRank;
  Ref<ui::Label> txtRankSub;
};

// The race's HUD. It takes the price of a booster, and leaves the effect to its owner.
class PopupGamePlay : public Framework::Popup<PopupGamePlay> {
 public:
  // The count on a booster's button, and the face that stands in for a count of 0.
  struct Stock {
    void Show(int count) const;

    Ref<ui::Label> txtNumber;
    Ref<Object> objNumber;
    Ref<VideoAndTicket> payer;
  };

  static void Show(int level, Action<> onNitro, Action<> onShield);

  void Init() override;

  // `fingerDownValue` is the throttle, from 0 to 1.
  void SetSpeedUI(float fingerDownValue, int maxSpeed);
  void SetRoadProgress(float value) { imgRoadProgress->SetValue(value); }
  void OnHitTrap();

  void ButtonNitro();
  void ButtonShield();
  void ButtonClose() { Dismiss(); }

  Ref<ui::Label> txtLevel;
  Ref<ui::Label> txtSpeed;
  Ref<ui::Image> imgSpeed;
  Ref<ui::Slider> imgRoadProgress;
  Stock nitro;
  Stock shield;
  Ref<ui::AlphaGroup> canvasGroupHit;
  // Of each half of the flash.
  float timeActiveHit = 0.2f;
  Ref<CarRank> carRank;

 private:
  void ShowNitro(int count) { nitro.Show(count); }
  void ShowShield(int count) { shield.Show(count); }

  int level = 1;
  Action<> onNitro;
  Action<> onShield;
  Sequence flash;
};

}  // namespace Ostrel
