/*
 * Builds the offer dialogs for the pack screens and registers their builders. Each builder starts
 * from OfferDialog, adds artwork, and then adds either one pack across the whole dialog or a card
 * for each pack. The builders wire buttons and labels into the popup and its OfferPack components;
 * most text stays empty until the UpdateUI methods fill it on opening. What is placed here must
 * therefore be stored through Into or in the pack list, or those methods cannot reach it.
 */
#include <fmt/core.h>

#include "data/data_connector.h"
#include "screens/kit/kit.h"
#include "screens/offers/pack_offers.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr float kInnerWidth = 880;
constexpr int kRewardCells = 4;

using Packs = std::vector<Ref<OfferPack>>;

// A dialog that stacks whatever is put into it, and is as high as that takes.
template <class Screen>
ui::Builder OfferDialog(ui::Builder root, Screen& popup, std::string_view title, Tone tone) {
  const auto panel = Dialog(root, popup, title, tone).Width(970);
  return panel.Column(22).Padding({0, 104, 0, 62}).FitContent();
}

// The offer's name picks the sprite: "vip" loads "offers/banner_vip". The artwork is returned so
// that a car or a sale badge can be put on it.
ui::Builder AddArtwork(ui::Builder dialog, std::string_view offer) {
  const auto artwork = dialog.Image("Artwork", fmt::format("offers/banner_{}", offer));
  Sparkles(artwork);
  return artwork;
}

// The pack's car, standing on the artwork's turntable.
void AddCar(ui::Builder artwork, PackageType type) {
  // The car comes from the pack's own rewards, so a change in the table changes the picture too.
  // Only the first car is shown, and a pack without one leaves the artwork as it is.
  const auto& rewards = OfferPack::Row(type).rewards;
  const auto car = std::ranges::find(rewards, ItemType::Car, &RewardInfo::rewardType);
  if (car == rewards.end()) return;
  Picture(artwork, "Car", Tables().DB_Car.GetModel(car->id).sprIcon).Size(615, 410).Bottom(-34);
}

// The component goes on the holder itself, and its reference into the list that OfferPopup::Init
// walks to fill the packs. A pack left out of that list would keep its empty labels.
OfferPack& AddPack(ui::Builder holder, PackageType type, Packs& packs) {
  return *packs.emplace_back(holder.Add<OfferPack>(type));
}

// Sets the pack's txtSale, which OfferPack::UpdateUI skips when it is null, so only packs given a
// badge show a percentage. The caller places the badge.
ui::Builder AddSale(ui::Builder parent, OfferPack& pack) {
  const auto badge = SaleBadge(parent, pack.txtSale);
  ui::Builder(pack.txtSale->GetObject()).Y(12);
  Title(badge, "Off", "OFF", 28, ToneInk(Tone::Red)).Y(-26);
  return badge;
}

// Struck through.
ui::Builder AddOldPrice(ui::Builder parent, OfferPack& pack, float size) {
  // The label fits its text and the strike stretches with the label, so the line follows the width
  // of whatever price is filled in later.
  const auto label = Heading(parent, "txtPriceOld", "", size).FitContent().Into(pack.txtPriceOld);
  label.Image("Strike", "kit/capsule").Height(5).StretchX(-8).Rotate(9).Tint(Palette::kRed);
  return label;
}

// The rest of an offer with one pack: its rewards, and its price under the old one.
OfferPack& AddSolePack(ui::Builder dialog, PackageType type, Packs& packs, Action<> onBuy) {
  // The pack sits on the dialog itself here, where PackCard gives each pack a card of its own.
  OfferPack& pack = AddPack(dialog, type, packs);
  const auto well = Well(dialog, "Contents").Size(kInnerWidth, 244);
  RewardRow(well, kRewardCells, 196, pack.lstItemRewardNoAds);
  AddOldPrice(dialog, pack, 58);
  // The pulse is applied to a holder of fixed size, and the button stretches to fill it.
  const auto place = Pulsing(dialog.Child("Buy").Size(520, 156), 1.04f);
  PriceButton(place, "ButtonBuy", pack.txtPrice, std::move(onBuy), {}, 68).Stretch();
  return pack;
}

// One of several packs: a card with its name at the top left and its price at the right.
ui::Builder PackCard(ui::Builder dialog, PackageType type, Tone tone, float height, Packs& packs,
                     std::string buttonName, Action<> onBuy) {
  const auto card = Card(dialog, "Pack", tone).Size(kInnerWidth, height);
  // ListRewards and the starter pack's builder get this component back from the card with
  // Get<OfferPack>(), so it has to be on the card and not on a child.
  OfferPack& pack = AddPack(card, type, packs);
  // The name is read from the table while the screen is built; UpdateUI does not write it again.
  Title(card, "Title", OfferPack::Row(type).name, 48, ToneInk(tone))
      .StretchX(28, 300)
      .Top(20)
      .Align(ui::Align::Left);
  PriceButton(card, std::move(buttonName), pack.txtPrice, std::move(onBuy), {}, 50)
      .Size(230, 120)
      .Right(22)
      .Bottom(28);
  return card;
}

// Takes a card made by PackCard, since it needs the OfferPack on it, and fills that pack's list of
// reward cells for ShowRewards.
ui::Builder ListRewards(ui::Builder card) {
  RewardRow(card, kRewardCells, 140, card.Get<OfferPack>().lstItemRewardNoAds).Left(24).Bottom(28);
  return card;
}

// For a card that tells of its pack in words instead of reward cells. Such a pack keeps an empty
// reward list.
ui::Builder Describe(ui::Builder card, std::string_view icon, std::string_view text) {
  // Moves the title that PackCard placed, found by its name, to make room for the icon: the icon
  // ends at 24 + 124 = 148, and the text starts at 164.
  ui::Builder(*card.GetObject().Find("Title")).StretchX(164, 270).Top(26);
  Icon(card, icon).Size(124).Left(24).Y(4);
  Paragraph(card, text, 1, 31).StretchX(164, 270).Top(92).Align(ui::Align::Left);
  return card;
}

// Each card is stored as one of the popup's objPack fields, which PopupNoAds::UpdateUI switches on
// or off by what is owned. A hidden card stays in the pack list and is still filled.
void BuildNoAds(ui::Builder root, PopupNoAds& popup) {
  const auto dialog = OfferDialog(root, popup, "REMOVE ADS", Tone::Red);
  AddArtwork(dialog, "no_ads");
  const auto first = PackCard(dialog, PackageType::NoAds_1, Tone::Navy, 172, popup.packs,
                              "ButtonNoAds_1", {popup, &PopupNoAds::ButtonNoAds_1});
  Describe(first, "no_ads", "Race on, uninterrupted").Into(popup.objPack_1);
  const auto second = PackCard(dialog, PackageType::NoAds_2, Tone::Navy, 172, popup.packs,
                               "ButtonNoAds_2", {popup, &PopupNoAds::ButtonNoAds_2});
  Describe(second, "no_banner", "No ad breaks, no banner").Into(popup.objPack_2);
  const auto third = PackCard(dialog, PackageType::NoAds_3, Tone::Purple, 262, popup.packs,
                              "ButtonNoAds_3", {popup, &PopupNoAds::ButtonNoAds_3});
  ListRewards(third).Into(popup.objPack_3);
  Tag(third, "Best", "BEST VALUE", Tone::Amber).Top(30).Right(26);
}

void BuildStarterPack(ui::Builder root, PopupStarterPack& popup) {
  // This second Column call replaces the spacing of 22 set by OfferDialog.
  const auto dialog = OfferDialog(root, popup, "STARTER PACK", Tone::Cyan).Column(30);
  AddArtwork(dialog, "starter");
  const auto first = PackCard(dialog, PackageType::StarterPack_1, Tone::Cyan, 280, popup.packs,
                              "ButtonBuy_Pack_1", {popup, &PopupStarterPack::ButtonBuy_Pack_1});
  const auto second = PackCard(dialog, PackageType::StarterPack_2, Tone::Purple, 310, popup.packs,
                               "ButtonBuy_Pack_2", {popup, &PopupStarterPack::ButtonBuy_Pack_2});
  for (const ui::Builder& card : {first, second}) {
    AddSale(ListRewards(card), card.Get<OfferPack>()).Scale(0.9f).Top(-34).Right(-40);
  }
  // Only the second pack gets an old price. The first one's txtPriceOld stays null, and UpdateUI
  // passes over it.
  AddOldPrice(second, second.Get<OfferPack>(), 40).X(286).Bottom(150);
}

void BuildSpecialOffer(ui::Builder root, PopupSpecialOffer& popup) {
  const auto dialog = OfferDialog(root, popup, "SPECIAL OFFER", Tone::Red);
  const auto artwork = AddArtwork(dialog, "special");
  // The pack has to exist before its badge, because AddSale writes the label into it, although the
  // badge hangs on the artwork.
  OfferPack& pack = AddSolePack(dialog, PackageType::SpecialOffer, popup.packs,
                                {popup, &PopupSpecialOffer::ButtonBuy});
  AddSale(artwork, pack).Scale(1.2f).Top(24).Left(24);
}

void BuildVipPack(ui::Builder root, PopupVIPPack& popup) {
  const auto dialog = OfferDialog(root, popup, "VIP PACK", Tone::Purple);
  AddCar(AddArtwork(dialog, "vip"), PackageType::VIPPack);
  AddSolePack(dialog, PackageType::VIPPack, popup.packs, {popup, &PopupVIPPack::ButtonBuy});
}

void BuildCarPack(ui::Builder root, PopupCarPack& popup) {
  const auto dialog = OfferDialog(root, popup, "CAR PACK", Tone::Amber);
  const auto artwork = AddArtwork(dialog, "car");
  // The picture follows the car in the pack's rewards, while the name and stars come from
  // PopupCarPack::kCarId. The two must be kept on the same car.
  AddCar(artwork, PackageType::CarPack);
  const auto plate = dialog.Child("Plate").Size(kInnerWidth, 90).Row(30);
  Title(plate, "txtName", "", 68).FitContent().Into(popup.txtName);
  AddStars(plate, 64).Into(popup.starUI);
  OfferPack& pack =
      AddSolePack(dialog, PackageType::CarPack, popup.packs, {popup, &PopupCarPack::ButtonBuy});
  AddSale(artwork, pack).Scale(1.2f).Top(24).Left(24);
}

void BuildComboOffer(ui::Builder root, PopupComboSpecialOffer& popup) {
  const auto dialog = OfferDialog(root, popup, "COMBO OFFER", Tone::Red);
  AddArtwork(dialog, "special");
  // This popup is not an OfferPopup and has no list of packs, so nothing fills the pack on
  // opening. The local list only serves AddSolePack, and the pack is filled once, right here.
  Packs packs;
  AddSolePack(dialog, PackageType::SpecialOffer, packs, {popup, &PopupComboSpecialOffer::ButtonBuy})
      .UpdateUI();
  // Looked up by the name that AddSolePack gives its button, so the two strings must match.
  popup.objButtonBuy = dialog.GetObject().Find("ButtonBuy");
}

}  // namespace

void RegisterPackOfferTemplates() {
  RegisterScreen(BuildNoAds);
  RegisterScreen(BuildStarterPack);
  RegisterScreen(BuildSpecialOffer);
  RegisterScreen(BuildVipPack);
  RegisterScreen(BuildCarPack);
  RegisterScreen(BuildComboOffer);
}

}  // namespace Ostrel
