#pragma once

#include "screens/kit/video_and_ticket.h"
#include "screens/offers/offer_popup.h"

namespace Ostrel {

// Nitro or shields: either a small pack as a gift, or a choice between that pack for a video and a
// large one for a price.
class PopupFreeBoosterPack : public OfferPopup<PopupFreeBoosterPack, ProductName::free_booster_pack,
                                               IAPPoint::popup_free_booster_pack> {
 public:
  static void Show(IAPStatusShow status, bool isFree, bool isNitro, Action<> onClose);

  void ButtonFree();
  void ButtonVideo();
  void ButtonBuy();

  Ref<Object> objButtonTapContinue;
  Ref<Object> objFree, objButtonFree;
  Ref<Object> objVideo, objButtonVideo;
  Ref<Object> objBuy, objButtonBuy;
  Ref<ui::Label> txtNumber_Free, txtNumber_Video, txtNumber_Buy, txtPrice_Buy;
  std::vector<Ref<ui::Image>> imgIconBoosters;
  Ref<VideoAndTicket> videoAndTicket;
  Ref<Object> objNitroAnim, objShieldAnim, objNitroIcon, objShieldIcon;

 private:
  void UpdateUI() override;
  void UpdateUI_Booster();
  void TakeForVideo();
  PackageType SmallPack() const;
  PackageType LargePack() const;

  bool isFree = false;
  bool isNitro = false;
  Tween tweenContinue;
};

}  // namespace Ostrel
