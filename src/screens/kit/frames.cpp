/*
 * Sets up the frames that screens stand in. Panel builds on Overlay and Page on PageColumn, and
 * the caller adds its parts to the builder it gets back. Overlay and Page also write settings into
 * the popup, so root and popup must belong together.
 */
#include "screens/kit/frames.h"

#include "screens/kit/parts.h"

namespace Ostrel {

ui::Builder Overlay(ui::Builder root, Framework::BasePopup& popup) {
  popup.isScaleBG = true;
  popup.animShow = Ease::OutBack;
  popup.animHide = Ease::InCubic;
  popup.animDuration = 0.25f;
  popup.customScale = {0.7f, 0.7f, 1};
  // Dims the root rather than the Stage layer, so the dim does not scale with bgScale.
  root.Fill(Palette::kDim).Named("Dim").BlocksTouch();
  return root.Layer("Stage").Into(popup.bgScale);
}

ui::Builder Panel(ui::Builder root, Framework::BasePopup& popup, std::string_view title,
                  Tone tone) {
  const auto panel = Overlay(root, popup).Image("Panel", "kit/panel").Size(920, 900).Y(-20);
  Ribbon(panel, title, tone).StretchX(100).Top(-44).IgnoreLayout();
  return panel;
}

ui::Builder Page(ui::Builder root, Framework::BasePopup& popup) {
  popup.ignoreMaskClose = true;
  root.Image("Backdrop", "kit/page").Stretch().BlocksTouch();
  // Added before the header strip, so that the strip is drawn over it.
  const auto column = PageColumn(root);
  // Gives a list something to scroll away under. Its shadow hangs below the header.
  root.Image("kit/header").StretchX().Height(kHeaderHeight + 15).Top(0);
  return column;
}

ui::Builder PageColumn(ui::Builder root) {
  return root.Child("Page").Width(kPageWidth).StretchY(kHeaderHeight, kTabBarHeight);
}

}  // namespace Ostrel
