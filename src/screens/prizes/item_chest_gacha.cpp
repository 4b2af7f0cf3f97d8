/*
 * Keeps one chest's prize row and whether it is open, and shows the picture and badge to match.
 * Both buttons end in Open, the paid one only once Pay calls back.
 */
#include "screens/prizes/item_chest_gacha.h"

#include <utility>

namespace Ostrel {

void ItemChestGacha::Init(const DB_Gacha_Model& content, OnOpened opens) {
  row = content;
  onClick = std::move(opens);
  opened = false;
  UpdateUI(true);
}

void ItemChestGacha::UpdateUI(bool freeOpen) {
  imgIcon->GetObject().SetActive(!opened);
  imgIconOpened->GetObject().SetActive(opened);
  objFree->SetActive(!opened && freeOpen);
  objVideo->SetActive(!opened && !freeOpen);
}

void ItemChestGacha::ButtonClickVideo() {
  videoAndTicket->Pay({*this, [this] { Open(false); }});
}

void ItemChestGacha::Open(bool free) {
  // Marked open before onClick, since the popup redraws the chests from there. A second call does
  // nothing.
  if (std::exchange(opened, true)) return;
  onClick(*this, free);
}

}  // namespace Ostrel
