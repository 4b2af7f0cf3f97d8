/*
 * Keeps the screens clear of the banner and fills its tip, moving on one tip and one car per call
 * of ShowNext.
 */
#include "screens/ads/banner.h"

#include "engine/ui/interface.h"
#include "data/events.h"
#include "screens/ads/ad_copy.h"

namespace Ostrel {

void BannerStrip::MakeRoom() {
  ui::Interface::Get().bottomInset = World::FindComponent<BannerStrip>() ? kShareOfScreen : 0;
}

void BannerTip::OnCreate() {
  Framework::Server::Get<OnCheckShowTrickCollider>().AddListener({*this, &BannerTip::ShowNext});
  ShowNext();
}

void BannerTip::ShowNext() {
  const Tip& tip = TipAt(number);
  imgIcon->SetSprite(tip.icon);
  txtHeadline->SetText(tip.headline);
  txtTip->SetText(tip.text);
  // One ahead of the tip: the first call asks for tip 0 and car 1.
  imgCar->SetSprite(FeaturedCarAt(number + 1).sprIcon);
  ++number;
}

}  // namespace Ostrel
