#pragma once

#include <vector>

#include "framework/popups/popup.h"
#include "screens/lobby/item_menu_select.h"

namespace Ostrel {

// The lobby's tab bar, and the header with the counters. A switch is a handshake: the bar asks its
// owner, who closes the old tab's screens and accepts; the bar then has it open the new tab's.
class PopupMenuSelect : public Framework::Popup<PopupMenuSelect> {
 public:
  using OpenAction = Action<FutureMainMenuType>;
  using AskAction =
      Action<Action<> /*accept*/, FutureMainMenuType /*to*/, FutureMainMenuType /*from*/>;

  // With `firstOpen` the tabs snap into place.
  static void Show(FutureMainMenuType type, OpenAction onClickButton, AskAction onAcceptClickButton,
                   bool firstOpen);
  // Brings the bar, if it is open, in front of the other screens.
  static void SetAsLastSibling();
  // Opens a tab as a tap on it would, if the bar is open.
  static void Select(FutureMainMenuType type);

  // `force` reloads the tab that is already selected, should the owner accept that.
  void OnClick(FutureMainMenuType type, bool force);
  void OnClickFake(FutureMainMenuType type, bool force) { OnClick(type, force); }
  FutureMainMenuType SelectedTab() const { return futureMainMenuType; }
  void ButtonClose() { Dismiss(); }

  void ShowContent();
  void HideContent();

  // Point the tutorial's hand at a tab. The first two do so only in their own step.
  void ShowTutHome();
  void ShowShop();
  void ShowStorage();

  void OnCreate() override;
  void Init() override;

  // In the order of FutureMainMenuType.
  std::vector<Ref<ItemMenuSelect>> itemMenuSelects;
  Ref<ui::Rect> content;
  float spacing = 0;
  float durationScale = 0.25f;
  // A badge for the garage, shown on every other tab.
  Ref<Object> objUpgrade;

 private:
  void GetSizeScale();
  void OnChangeFuture(FutureMainMenuType type);
  void OnLoadFuture(FutureMainMenuType type, bool force);
  void MoveContentTo(float height);
  void PointAt(FutureMainMenuType tab);

  FutureMainMenuType futureMainMenuType = FutureMainMenuType::Quest;
  OpenAction OnClickButton;
  AskAction OnAcceptClickButton;
  bool firstOpen = false;
  // Where the content rests, from its anchors.
  Vec2 contentPosition;
  float bigSizeX = 0;
  float smallSizeX = 0;
  Tween contentMove;
};

inline bool IsTab(FutureMainMenuType type) {
  return type >= FutureMainMenuType::Shop && type <= FutureMainMenuType::Challenge;
}

}  // namespace Ostrel
