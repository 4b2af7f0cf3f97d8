/*
 * Builds the shop page: a scrolling column with a pack section, four sections of goods and the
 * free section. AddPack and AddGood each make a card with an ItemShop, append it to one of
 * PopupShop's lists and share AddActions for the buttons. Numbers, prices and sales stay blank
 * here, for ItemShop::Init to fill. The order of the cells matters, since PopupShop pairs them by
 * index with table rows and with the packs owned.
 */
#include <fmt/core.h>

#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/shop/popup_shop.h"

namespace Ostrel {
namespace {

constexpr int kColumns = 3;
constexpr float kGap = 24;
constexpr float kHeadingRoom = 96;
// Three cards and two gaps add up to the page width: were that 948, each card would be (948 − 2 ×
// 24) / 3 = 300 wide.
constexpr Vec2 kGoodSize{(kPageWidth - (kColumns - 1) * kGap) / kColumns, 460};
constexpr Vec2 kActionSize{280, 120};

struct PackFace {
  PackageTypeInShop type;
  Tone tone;
  const char* picture;
  const char* title;
  const char* promise;
};

constexpr PackFace kPacks[] = {{PackageTypeInShop::X3Coin, Tone::Purple, "goods/x3_coin",
                                "TRIPLE COINS", "Every race pays three times over."},
                               {PackageTypeInShop::StartWithNitro, Tone::Cyan, "goods/nitro_start",
                                "NITRO START", "Leave the grid on nitro, every race."},
                               {PackageTypeInShop::NoAds, Tone::Red, "goods/no_ads", "REMOVE ADS",
                                "No banner, and no more ad breaks."}};

// The three buttons and the sold-out mark, in one place. Returns that place.
ui::Builder AddActions(ui::Builder card, ItemShop& item) {
  const auto place = card.Child("Actions").Size(kActionSize.x, kActionSize.y);
  // The three buttons share this layer so that ItemShop can hide them together when it shows the
  // sold-out mark.
  const auto buy = place.Layer("objBuy").Into(item.objBuy);
  PriceButton(buy, "ButtonBuy", item.txtPrice, {item, &ItemShop::ButtonBuy}, {}, 50)
      .Stretch()
      .Into(item.objButtonBuy);
  VideoButton(buy, "ButtonVideo", "GET", item.videoAndTicket, {item, &ItemShop::ButtonVideo}, 50)
      .Stretch()
      .Into(item.objButtonVideo);
  // The tutorial's hole lies half a button above the pivot.
  PrimaryButton(buy, "ButtonFree", "FREE", {item, &ItemShop::ButtonFree})
      .Stretch()
      .Pivot(0.5f, 0)
      .Into(item.objButtonFree);

  const auto stamp = place.Image("objSoldOut", "kit/stamp").Stretch({0, 8}).Rotate(7);
  Title(stamp.Into(item.objSoldOut), "Label", "SOLD OUT", 44).StretchX(24);
  return place;
}

void AddPack(ui::Builder section, const PackFace& face, PopupShop::Cells& cells) {
  const auto card = Card(section, "Pack", face.tone).Size(kPageWidth, 230);
  auto& item = card.Add<ItemShop>();
  // txtNumber stays unset for a pack; ItemShop::UpdateUI steps around it when Init was told that
  // the cell is a pack.
  cells.emplace_back(item);
  item.packageTypeInShop = face.type;
  Glow(card, 300).Left(0).Height(220);
  Picture(card, "imgIcon", face.picture).Size(270, 220).Left(16).Y(4);
  // The text runs between the picture, which ends at 16 + 270 = 286, and the buttons, which take
  // 280 + 26 = 306 on the right.
  Title(card, "Title", face.title, 54, ToneInk(face.tone))
      .StretchX(306, 310)
      .Top(32)
      .Align(ui::Align::Left);
  Caption(card, "Promise", face.promise, 32)
      .Wrap()
      .Shadow()
      .Height(90)
      .StretchX(306, 330)
      .Top(104)
      .Align(ui::Align::Left, ui::VerticalAlign::Top);
  AddActions(card, item).Right(26);
  SaleBadge(card, item.txtSale).Scale(0.8f).Top(-30).Left(-16).Into(item.objSale);
}

void AddGood(ui::Builder section, std::string_view picture, const Color& light,
             PopupShop::Cells& cells) {
  const auto card = Card(section, "Good").Size(kGoodSize.x, kGoodSize.y);
  auto& item = card.Add<ItemShop>();
  cells.emplace_back(item);
  Glow(card, 320, light.WithAlpha(0.7f)).Top(0);
  Picture(card, "imgIcon", picture).Size(290, 236).Top(24);
  // The number starts at 232, over the last 28 units of the picture, which ends at 24 + 236 = 260.
  // The buttons begin at 460 − 24 − 120 = 316.
  Title(card, "txtNumber", "", 62).StretchX(20).Top(232).Into(item.txtNumber);
  AddActions(card, item).Bottom(24);
  SaleBadge(card, item.txtSale).Scale(0.8f).Top(-32).Right(-26).Into(item.objSale);
}

ui::Builder AddSection(ui::Builder content, std::string_view title, int columns = kColumns) {
  const auto section = content.Child("Section").Width(kPageWidth).Grid(columns, kGap);
  // Kept out of the grid, or the heading would take the first cell; the top padding holds
  // kHeadingRoom free for it.
  SectionHeading(section, title).Top(0).IgnoreLayout();
  return section.Padding({0, kHeadingRoom, 0, 0}).Gather(0, 0).FitContent();
}

// `count` cells with ever larger heaps of the goods.
ui::Builder AddGoods(ui::Builder content, std::string_view title, std::string_view goods, int count,
                     const Color& light, PopupShop::Cells& cells) {
  const auto section = AddSection(content, title);
  for (int size = 1; size <= count; ++size) {
    // Pictures are numbered from 1: "nitro" with a count of 3 uses goods/nitro_1 to goods/nitro_3.
    AddGood(section, fmt::format("goods/{}_{}", goods, size), light, cells);
  }
  return section;
}

void AddFreeGoods(ui::Builder content, PopupShop& popup) {
  const auto section = AddSection(content, "FREE").Into(popup.freePoint);
  // The coins have to come first: front() below is taken as the coin cell, whose free button the
  // tutorial points at.
  AddGood(section, "goods/coins_2", Palette::kAmber, popup.lstItemFree);
  AddGood(section, "goods/nitro_1", Palette::kSky, popup.lstItemFree);
  AddGood(section, "goods/shield_1", Palette::kGreen, popup.lstItemFree);
  popup.objButtonFreeCoin = popup.lstItemFree.front()->objButtonFree;
  RedDot(*popup.objButtonFreeCoin);
}

void BuildShop(ui::Builder root, PopupShop& popup) {
  // Wider than the column, so that the sale badges are not clipped.
  const auto view = Page(root, popup).Child("List").Stretch({-30, 0});
  const auto content = view.Scroll().Column(44).Padding({0, 30, 0, 90}).FitContent();
  view.Into(popup.scrollRect);

  const auto packs = AddSection(content, "PACKS", 1);
  for (const PackFace& face : kPacks) AddPack(packs, face, popup.lstItemPack);
  // The section itself is the scroll target. It is a direct child of the content, so its local y
  // tells PopupShop how far to scroll.
  AddGoods(content, "NITRO", "nitro", 3, Palette::kSky, popup.lstItemNitro).Into(popup.nitroPoint);
  AddGoods(content, "SHIELDS", "shield", 3, Palette::kGreen, popup.lstItemShield)
      .Into(popup.shieldPoint);
  AddGoods(content, "TICKETS", "tickets", 3, Palette::kPurple, popup.lstItemTicket)
      .Into(popup.ticketPoint);
  AddGoods(content, "COINS", "coins", 6, Palette::kAmber, popup.lstItemCoin).Into(popup.coinPoint);
  AddFreeGoods(content, popup);
}

}  // namespace

void RegisterShopTemplate() { RegisterScreen(BuildShop); }

}  // namespace Ostrel
