#pragma once

#include "framework/popups/popup.h"
#include "services/analytics/analytics_manager.h"
#include "screens/offers/offer_pack.h"

namespace Ostrel {

// What every offer screen does: it fills its packs, reports that it was seen, and closes once the
// rewards of a pack have been taken.
template <class T, ProductName product, IAPPoint point>
class OfferPopup : public Framework::Popup<T> {
 public:
  static void Show(IAPStatusShow status, Action<> onClose) {
    OfferPopup::Open([&](OfferPopup& popup) { popup.Store(status, std::move(onClose)); });
  }

  void Init() override {
    Framework::BasePopup::Init();
    taken = false;
    for (const Ref<OfferPack>& pack : packs) pack->UpdateUI();
    UpdateUI();
    AnalyticsManager::Instance().LogEvent_iap_show(product, iapStatusShow, point);
  }

  void ButtonClose() {
    T::Dismiss();
    onClose();
  }

  std::vector<Ref<OfferPack>> packs;

 protected:
  void Store(IAPStatusShow status, Action<> close) {
    iapStatusShow = status;
    onClose = std::move(close);
  }

  // For whatever the screen shows besides its packs.
  virtual void UpdateUI() {}
  // One pack for each opening.
  void Take(PackageType type) {
    if (!std::exchange(taken, true)) OfferPack::Take(type, {*this, &OfferPopup::ButtonClose});
  }

 private:
  IAPStatusShow iapStatusShow = IAPStatusShow::none;
  Action<> onClose;
  bool taken = false;
};

}  // namespace Ostrel
