/*
 * Runs the shop tab: fills six lists of cells from the shop table, scrolls to the section asked
 * for, and handles what a tapped cell grants. Init fills the cells at once but puts the scroll off
 * by kScrollDelay, since it reads the sections' positions. A cell calls back into one of the
 * OnClickItem methods, which record progress and show the reward. The free coin tutorial steers
 * the same path: the scroll goes to the free section, and only then does the tutorial point at the
 * coin button.
 */
#include "screens/shop/popup_shop.h"

#include "engine/tween/tweens.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "screens/kit/cells.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/rewards/popup_reward.h"
#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

// Long enough for the sections to have been laid out.
constexpr float kScrollDelay = 0.1f;
constexpr float kScrollSeconds = 1;

bool IsFreeCoinTutorial() {
  return Progress().TutorialPrefs.IsTutorial(TutState::GetFreeCoinInShop);
}

}  // namespace

void PopupShop::Show(ShopState shopState, Action<> onClose) {
  Open([&](PopupShop& popup) {
    popup.shopState = shopState;
    popup.onClose = std::move(onClose);
  });
}

void PopupShop::Init() {
  BasePopup::Init();
  // The flag is cleared before UpdateUI because ItemShop shows a coin cell's free button just
  // while it is false; a player who had claimed before would otherwise have no button to be
  // pointed at.
  if (IsFreeCoinTutorial()) {
    shopState = ShopState::Free;
    Progress().GameInfoPrefs.isClaimFreeCoinInShop = false;
  }
  tweenScroll.Kill();
  scrollRect->SetOffset(0);
  ListenWhileOpen<OnPackInShopChanged>({*this, &PopupShop::UpdateUI_SoldOut});
  // Not every pack that removes the ads tells the shop.
  ListenWhileOpen<OnPackageChanged>({*this, &PopupShop::OnOfferTaken});
  UpdateUI();
  tweenDelay.Kill();
  tweenDelay = Tweens::DelayedCall(*this, kScrollDelay, &PopupShop::UpdateUIScroll);
  if (IsFreeCoinTutorial()) {
    PopupTutorial::Dismiss();
    PopupBlockOperation::Show(2, {});
  }
}

void PopupShop::ButtonClose() {
  Dismiss();
  onClose();
}

void PopupShop::UpdateUI() {
  // In the order of the table's groups.
  const struct {
    // A reference, not a copy: the test against lstItemPack below compares addresses to tell the
    // pack section from the rest.
    const Cells& cells;
    void (PopupShop::*grant)(ItemShop&);
  } sections[] = {
      {lstItemPack, &PopupShop::OnClickItem_Pack}, {lstItemNitro, &PopupShop::OnClickItem},
      {lstItemShield, &PopupShop::OnClickItem},    {lstItemTicket, &PopupShop::OnClickItem},
      {lstItemCoin, &PopupShop::OnClickItem},      {lstItemFree, &PopupShop::OnClickItem_Free}};

  for (int group = 0; const auto& section : sections) {
    const std::vector<DB_Shop_Model>& rows = Tables().DB_Shop.GetModel(group++);
    FillCells(section.cells, std::ssize(rows), [&](ItemShop& cell, int i) {
      cell.Init(rows[i], {*this, section.grant}, &section.cells == &lstItemPack);
    });
  }
  // ItemShop::Init leaves the sold-out mark of a pack alone, so it is set here once the cells are
  // filled.
  UpdateUI_SoldOut();
}

void PopupShop::UpdateUI_SoldOut() {
  const GameData& progress = Progress();
  // Matched to the pack cells by position, so the order must be that of kPacks in the shop layout:
  // triple coins, nitro start, no ads.
  const bool owned[] = {progress.GamePackagePrefs.x3CoinUnlocked,
                        progress.GamePackagePrefs.startWithNitroUnlocked,
                        progress.GameNoAdsPrefs.IsRemoveBannerAndInter()};
  for (size_t i = 0; i < std::min(std::size(owned), lstItemPack.size()); ++i) {
    lstItemPack[i]->UpdateUI_SoldOut(owned[i]);
  }
}

Ref<Object> PopupShop::ScrollTarget() const {
  switch (shopState) {
    case ShopState::Shield:
      return shieldPoint;
    case ShopState::Nitro:
      return nitroPoint;
    case ShopState::Ticket:
      return ticketPoint;
    case ShopState::Coin:
      return coinPoint;
    case ShopState::Free:
      return freePoint;
    case ShopState::None:
      break;
  }
  return nullptr;
}

void PopupShop::UpdateUIScroll() {
  tweenScroll.Kill();
  scrollRect->SetOffset(0);
  const Ref<Object> target = ScrollTarget();
  if (!target) return;
  // Puts the target in the middle of the view: a y of −1500 in a view 1000 high gives 1500 − 500 =
  // 1000. A y of −300 gives −200, which the clamp raises to 0.
  const float centred = std::abs(target->LocalPosition().y) - scrollRect->GetRect().Height() / 2;
  const float offset = std::clamp(centred, 0.0f, scrollRect->MaxOffset());
  tweenScroll = Tweens::Value(*this, 0.0f, offset, kScrollSeconds, [this](float value) {
                  scrollRect->SetOffset(value);
                }).OnComplete({*this, &PopupShop::OnScrolled});
}

void PopupShop::OnScrolled() {
  if (!IsFreeCoinTutorial()) return;
  StartRoutine(DelayCallbackEndOfFrame({*this, &PopupShop::PointAtFreeCoins}));
}

void PopupShop::PointAtFreeCoins() {
  PopupBlockOperation::Dismiss();
  PopupTutorial::PointAt(*objButtonFreeCoin, {0, 60}, {1.5f, 1}, DelayData{1.5f});
}

void PopupShop::OnClickItem(ItemShop& cell) {
  cell.UpdateUI();
  PopupReward::Show(cell.Row().rewards, 1, {});
}

void PopupShop::OnClickItem_Pack(ItemShop& cell) {
  OnClickItem(cell);
  GamePackagePrefs& packs = Progress().GamePackagePrefs;
  if (cell.packageTypeInShop == PackageTypeInShop::StartWithNitro) packs.SetUnlockStartWithNitro();
  if (cell.packageTypeInShop == PackageTypeInShop::X3Coin) packs.SetUnlockX3Coin();
}

void PopupShop::OnClickItem_Free(ItemShop& cell) {
  // Recorded before OnClickItem, whose cell.UpdateUI reads the claim and swaps the free button for
  // the video one.
  if (cell.Row().GetReward().rewardType == ItemType::Coin) {
    Progress().GameInfoPrefs.SetClaimFreeCoinInShop();
  }
  OnClickItem(cell);
  if (!IsFreeCoinTutorial()) return;
  Progress().TutorialPrefs.NextSaveTutorial(TutState::Done);
  Progress().TutorialPrefs.SaveTutorial();
  PopupTutorial::Dismiss();
}

}  // namespace Ostrel
