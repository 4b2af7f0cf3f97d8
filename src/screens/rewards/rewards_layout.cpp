/*
 * Builds the reward popup, the popup that flies icons and the icons themselves, and registers each
 * as a template. The builders store the widgets they make in the fields that the popups' own code
 * works on. FlyingIconPath joins the two ends of the flying icons: the popup keeps the same paths
 * under which the icons are registered, and spawns by them.
 */
#include <fmt/core.h>

#include "screens/kit/kit.h"
#include "screens/overlays/overlay_order.h"
#include "screens/rewards/popup_collect_item.h"
#include "screens/rewards/popup_reward.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr int kRewardCells = 6;

ui::Builder AddRewardCell(ui::Builder cells) {
  const auto cell = Card(cells, "Reward", Tone::Purple).Size(300);
  auto& item = cell.Add<ItemReward>();
  Glow(cell, 280).Y(26);
  // The picture gets a 190 frame as its parent because ItemReward scales it to fit that parent.
  // The car picture has a fixed size and needs none.
  Picture(cell.Child("Icon").Size(190).Top(22), "imgIcon").Into(item.imgIcon);
  Picture(cell, "imgCarIcon").Size(280, 200).Top(20).Into(item.imgCarIcon);
  Title(cell, "txtNumber", "", 60).StretchX(20).Bottom(20).Into(item.txtNumber);
  return cell;
}

void BuildReward(ui::Builder root, PopupReward& popup) {
  popup.liftCanvas = root.Add<ui::Canvas>(OverlayOrder::kNotice);
  const auto stage = Overlay(root, popup);
  Rays(stage, 1000, Palette::kAmber.WithAlpha(0.55f)).Y(40);
  Ribbon(stage, "YOU GOT").Y(520);
  const auto cells = stage.Child("Cells").Size(1000, 660).Y(40).Grid(3, 24);
  cells.Get<ui::Layout>().gathersLastLine = true;
  for (int i = 0; i < kRewardCells; ++i) {
    const auto cell = AddRewardCell(cells).Into(popup.lstItemReward);
    // The first cell gets 0.1 and the sixth 0.1 + 5 * 0.08 = 0.5, so they appear one after
    // another.
    PoppingIn(cell, 0.1f + 0.08f * static_cast<float>(i));
  }
  Sparkles(stage.Child("Shine").Size(900, 760).Y(40));
  PrimaryButton(stage, "ButtonClose", "CONTINUE", {popup, &PopupReward::ButtonClose}).Y(-480);
}

std::string FlyingIconPath(std::string_view icon) { return fmt::format("Popups/Item_{}", icon); }

void BuildFlyingIcon(ui::Builder root, std::string_view icon) {
  Item& item = root.Add<Item>();
  // It hangs back a little, then darts in.
  item.animationCurve = {{0, 0, -0.4f}, {1, 1, 2.4f}};
  // The alpha group sits on the root, so Item fades the whole icon through it.
  Icon(root.Alpha(1).Into(item.canvasGroup), icon).Size(88);
}

void BuildCollectItem(ui::Builder root, PopupCollectItem& popup) {
  LiftOverScreens(root, popup, OverlayOrder::kFlyingRewards);
  root.Layer("Icons").Into(popup.parent);
  popup.coin_Template = FlyingIconPath("coin");
  popup.nitro_Template = FlyingIconPath("nitro");
  popup.shield_Template = FlyingIconPath("shield");
}

}  // namespace

void RegisterRewardTemplates() {
  RegisterScreen(BuildReward);
  RegisterScreen(BuildCollectItem);
  for (const char* icon : {"coin", "nitro", "shield"}) {
    // The lambda keeps just the pointer. It points to a string literal, which lives as long as the
    // program, so the builder can run at any later time.
    Templates::Register(FlyingIconPath(icon),
                        [icon](Object& root) { BuildFlyingIcon(root, icon); });
  }
}

}  // namespace Ostrel
