/*
 * Builds the tab bar and the header and wires them to PopupMenuSelect. AddTab makes a tab and
 * appends it to the popup's list, AddLock adds a padlock to those that can be locked, and RedDot
 * or AddUpgradeBadge put marks on top. The order of the AddTab calls fixes both the tabs' places
 * and their types. The popup's OnCreate works out the tab widths from the content, spacing and
 * list filled in here.
 */
#include "framework/widgets/ui_button.h"
#include "services/ui_manager.h"
#include "screens/currency/counters_layout.h"
#include "screens/kit/feature_lock.h"
#include "screens/kit/kit.h"
#include "screens/lobby/popup_menu_select.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr float kTabsWidth = 1060;
constexpr float kTabSpacing = 10;
constexpr float kTabHeight = 168;
// The tutorial's hole lies this far above a tab's pivot.
constexpr float kPivotBelowCentre = 100;
constexpr float kIconRestHeight = 18;

void AddHeader(ui::Builder root) {
  root.Fill(kClear)
      .Height(kHeaderHeight + 30)
      .Top(0)
      .Gradient(Palette::kInk.WithAlpha(0.6f), Palette::kInk.WithAlpha(0));
  const auto header = root.Child("Header").StretchX().Height(kHeaderHeight).Top(0).BlocksTouch();
  const auto counters = header.Child("Counters").Height(120).Left(22).Row(12).FitContent();
  for (const ItemType kind :
       {ItemType::Coin, ItemType::Nitro, ItemType::Shield, ItemType::Ticket}) {
    Counter(counters, kind, true);
  }
  auto& currency = header.Add<Currency>();
  RoundButton(header, "ButtonSetting", "gear", {currency, &Currency::ButtonSetting}).Right(24);
}

ui::Builder AddTab(PopupMenuSelect& popup, std::string_view icon, std::string_view name) {
  const auto tab = ui::Builder(popup.content->GetObject()).Child("ButtonClick");
  auto& item = tab.Add<ItemMenuSelect>();
  // The type is the number of tabs made so far, so it is read before the append below: the first
  // call gets 0, the third 2.
  item.futureMainMenuType = static_cast<FutureMainMenuType>(popup.itemMenuSelects.size());
  item.sprBgTextBlack = "kit/pill";
  item.sprBgTextRed = "kit/tag_red";
  popup.itemMenuSelects.emplace_back(item);

  tab.OnClick<Framework::UIButton>({item, &ItemMenuSelect::ButtonClick})
      .BlocksTouch(kTabSpacing / 2);
  // The pivot lies 100 below the middle of a tab 168 high, so 16 below its lower edge (0.5 - 100 /
  // 168 is about -0.095). The tutorial's hole offset of 100 in PopupMenuSelect makes up for this,
  // so the two numbers change together. The middle x lets CentreX give the tab's centre as its
  // position.
  tab.Size(200, kTabHeight).Left(0).Bottom(0).Pivot(0.5f, 0.5f - kPivotBelowCentre / kTabHeight);
  // The icon rests at the height of the background's pivot.
  tab.Image("imgBg", "kit/tab_plain")
      .Stretch()
      .Height(kTabHeight)
      .Pivot(0.5f, 0.5f + kIconRestHeight / kTabHeight)
      .Into(item.imgBg);
  // Starts transparent; SetSizeX fades it in on the selected tab.
  tab.Image("imgSelected", "kit/tab_selected")
      .Stretch({0, -20, 0, 0})
      .Tint(kWhite.WithAlpha(0))
      .Into(item.imgSelected);
  // Must match the height in the background's pivot, because ItemMenuSelect reads the icon's rest
  // height from the background.
  Icon(tab, icon).Size(100).Y(kIconRestHeight).Into(item.imgIcon);
  const auto plate = tab.Image("imgBgText", item.sprBgTextBlack).StretchX(14).Height(44).Bottom(8);
  Heading(plate.Into(item.imgBgText), "objName", name, 28).StretchX(12).Y(1);
  return tab;
}

// Returns the layer for what the tab shows once it is unlocked.
template <class Lock>
ui::Builder AddLock(ui::Builder tab) {
  FeatureLock& lock = tab.Add<Lock>();
  tab.Into(lock.btn);
  // Needs a tab from AddTab, whose component already holds the icon.
  lock.objUnlockeds.emplace_back(tab.Get<ItemMenuSelect>().imgIcon->GetObject());
  // Placed at the icon's rest height, so the padlock sits where the icon would.
  Icon(tab, "lock").Size(84).Y(kIconRestHeight).Into(lock.objLocks).Get<ui::Image>().grey = true;
  return tab.Child("Unlocked").Stretch({0, 14, 18, 0}).Into(lock.objUnlockeds);
}

void AddUpgradeBadge(ui::Builder garage, PopupMenuSelect& popup) {
  // Two nested objects keep two switches apart: the popup turns the layer off on the garage tab,
  // while DotUpgrade is given the icon inside it.
  const auto badge = garage.Layer("objUpgrade").Into(popup.objUpgrade);
  Pulsing(Icon(badge, "upgrade").Size(64).Top(-20).Right(-16), 1.15f)
      .Into(badge.Add<DotUpgrade>().objDots);
}

void BuildMenuSelect(ui::Builder root, PopupMenuSelect& popup) {
  popup.ignoreMaskClose = true;
  popup.spacing = kTabSpacing;

  root.Image("kit/tab_bar").StretchX().Height(kTabBarHeight).Bottom(0).BlocksTouch();
  // The first tab lies one gap in from the content's left edge, and the last as far past its right.
  root.Child("Content").Size(kTabsWidth, kTabHeight).X(-kTabSpacing).Bottom(0).Into(popup.content);
  RedDot<DotShop>(AddLock<LockShop>(AddTab(popup, "tab_shop", "SHOP")));
  RedDot<DotQuest>(AddLock<LockDailyQuest>(AddTab(popup, "tab_quest", "QUESTS")));
  AddTab(popup, "tab_home", "HOME");
  AddUpgradeBadge(AddLock<LockStorage>(AddTab(popup, "tab_garage", "GARAGE")), popup);
  AddLock<LockChallenge>(AddTab(popup, "tab_challenge", "CHALLENGE"));
  // After the tabs, so that scripts count those first among the buttons named ButtonClick.
  AddHeader(root);
}

}  // namespace

void RegisterTabBarTemplate() { RegisterScreen(BuildMenuSelect); }

}  // namespace Ostrel
