/*
 * Builds two banners from the same pieces: the lasting one of the local ad networks, and the slot
 * of the race scene. AddStrip makes the canvas and its strip, AddBox the backing that carries
 * BannerStrip, and AddBannerTip the row that BannerTip fills. Since BannerStrip sits on the box,
 * the screens give up their bottom edge only while the box is active.
 */
#include "engine/scene/templates.h"
#include "services/ads/banner_manager.h"
#include "services/ui_manager.h"
#include "screens/ads/banner.h"
#include "screens/kit/kit.h"

namespace Ostrel {
namespace {

// Above every screen.
constexpr int kBannerOrder = 900;
constexpr Color kTop = Color::Hex(0x3A2A7A);
constexpr Color kBottom = Color::Hex(0x1E1844);

struct HouseBanner : System {
  Ref<Object> root;
};

ui::Builder AddStrip(ui::Builder root) {
  root.Add<ui::Canvas>(kBannerOrder, ui::Canvas::Space::WholeScreen).FitToScreen();
  const auto strip = root.Child("Strip");
  strip.GetRect().SetAnchors({0, 0}, {1, BannerStrip::kShareOfScreen});
  strip.GetRect().SetOffsets({});
  return strip;
}

ui::Builder AddBox(ui::Builder strip) {
  const auto box = strip.Fill(kTop).Named("Box").Gradient(kTop, kBottom);
  box.Fill(Palette::kInk).StretchX().Height(4).Top(0);
  box.Add<BannerStrip>();
  return box;
}

ui::Builder AddBannerTip(ui::Builder strip) {
  const auto row = strip.Child("Tip").Size(1080, 112).Y(-2);
  auto& tip = row.Add<BannerTip>();
  Tag(row, "AdMark", "AD", Tone::Amber).Scale(0.8f).Left(12);
  Picture(row, "imgIcon").Size(84).Left(112).Into(tip.imgIcon);
  // Leaves 18 units after the icon, which ends at 112 + 84 = 196, and 8 before the car, which
  // begins 14 + 168 = 182 from the right.
  const auto words = row.Child("Words").Stretch({214, 0, 190, 0});
  Heading(words, "txtHeadline", "", 38).Y(22).Align(ui::Align::Left).Into(tip.txtHeadline);
  Caption(words, "txtTip", "", 27)
      .Y(-22)
      .Align(ui::Align::Left)
      .Tint(Palette::kMuted)
      .Into(tip.txtTip);
  Picture(row, "imgCar").Size(168, 112).Right(14).Into(tip.imgCar);
  return row;
}

}  // namespace

void ShowHouseBanner(bool visible, const BannerOptions& options) {
  Ref<Object>& banner = World::Use<HouseBanner>().root;
  // Built on the first call, even one that hides it. The options count only then; later calls just
  // switch the banner on or off.
  if (!banner) {
    banner = Templates::Instantiate("Banner", [&options](Object& root) {
      const auto strip = AddStrip(root);
      strip.Fill(options.background);
      AddBox(strip);
      AddBannerTip(strip);
    });
    banner->KeepAcrossScenes();
  }
  banner->SetActive(visible);
}

void BuildBannerSlot(Object& root) {
  auto& slot = root.Add<BannerManager>();
  const auto strip = AddStrip(root);
  AddBox(strip).Hidden().Into(slot.objBannerBox);
  const auto tip = AddBannerTip(strip).Hidden().Into(slot.objBanner);
  // The button stands where the car would.
  tip.Get<BannerTip>().imgCar->GetObject().SetActive(false);

  const Action<> offer = [] { UIManager::Instance().OnNoAds(IAPStatusShow::click, nullptr); };
  BareButton(tip, "ButtonNoAds", offer)
      .Sprite("offers/icon_no_ads")
      .Size(104)
      .Right(36)
      .BlocksTouch(8)
      .Into(slot.objButtonNoAdsSmall);
}

}  // namespace Ostrel
