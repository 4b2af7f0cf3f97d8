/*
 * Moves one tab between its narrow and wide looks. The bar hands its tabs one shared layout, and
 * each works out its own place from its index and its selection from its type. The icon's height
 * is set from PosY, not from where it stands, so repeated switches don't add up.
 */
#include "screens/lobby/item_menu_select.h"

#include "engine/ui/tweens.h"

namespace Ostrel {

void ItemMenuSelect::Init(int index, ClickAction action) {
  id = index;
  onClick = std::move(action);
}

void ItemMenuSelect::SetSizeX(const BarLayout& bar) {
  const bool selected = futureMainMenuType == bar.selected;
  ui::Rect& tab = ui::Rect::Of(GetObject());
  const Vec2 size(selected ? bar.big : bar.small, tab.Height());
  if (selected) tab.SetSize(size);
  // The old alpha is kept, since the fade below drives it.
  imgBg->color = (selected ? colorActive : colorInActive).WithAlpha(imgBg->color.a);
  imgBgText->SetSprite(selected ? sprBgTextRed : sprBgTextBlack);

  const float seconds = bar.duration;
  const Tween rise = Tweens::MoveAnchoredY(imgIcon->GetRect(),
                                           PosY + (selected ? iconInActiveOffset : 0), seconds);
  motion.Kill();
  motion = Sequence(*this)
               .Insert(0, Tweens::MoveAnchoredX(tab, CentreX(bar, selected), seconds))
               .Insert(0, Tweens::Size(tab, size, seconds))
               .Insert(0, Tweens::Scale(imgIcon->GetObject(), selected ? scaleActive : 1, seconds))
               .Insert(0, Tweens::Fade(*imgSelected, selected ? 1 : 0, seconds))
               .Insert(0, Tweens::Fade(*imgBg, selected ? 0 : 1, seconds))
               .Insert(selected ? durationDelayIcon : 0, rise);
  // Even at zero duration the selected icon's rise would wait out its delay, so the sequence is
  // run to its end.
  if (seconds <= 0) motion.Complete();
}

float ItemMenuSelect::CentreX(const BarLayout& bar, bool selected) const {
  // With widths 212 and 202, gaps of 10 and tab 2 selected, tab 1 centres at 222 + 101 = 323, tab
  // 2 at 434 + 106 = 540 and tab 3 at 646 + 212 - 101 = 757.
  const float start = bar.spacing + static_cast<float>(id) * (bar.small + bar.spacing);
  if (selected) return start + bar.big / 2;
  return start + (bar.selectedIndex < id ? bar.big - bar.small / 2 : bar.small / 2);
}

}  // namespace Ostrel
