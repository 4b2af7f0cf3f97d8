#include "services/ads/banner_manager.h"

#include "data/data_manager.h"
#include "data/events.h"
#include "data/keys.h"
#include "services/manager.h"

namespace Ostrel {

void BannerManager::OnFirstFrame() {
  using Framework::Server;
  Server::Get<Ostrel::OnPackageChanged>().AddListener({*this, &BannerManager::OnPackageChanged});
  Server::Get<OnBannerChanged>().AddListener({*this, &BannerManager::UpdateBanner});
  UpdateBanner();
}

void BannerManager::UpdateBanner() {
  const RemotePrefs& remote = Progress().RemotePrefs;
  const bool removed = Progress().GameNoAdsPrefs.isRemoveBanner;
  const bool own = !removed && remote.enable_trick_native_ads && remote.OnSecondAdNetwork == 1;

  objBanner->SetActive(own);
  objBannerBox->SetActive(own);
  if (removed || own) {
    Manager::Instance().HideBanner(AdUnitKeys::bannerID);
  } else {
    Manager::Instance().ShowBanner(AdUnitKeys::bannerID);
  }
  objButtonNoAdsSmall->SetActive(own);
}

void BannerManager::OnPackageChanged(PackageType type) {
  if (type == PackageType::NoAds_1 || type == PackageType::NoAds_2 ||
      type == PackageType::NoAds_3) {
    UpdateBanner();
  }
}

}  // namespace Ostrel
