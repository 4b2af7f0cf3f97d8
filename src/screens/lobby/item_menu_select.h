#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "data/enums.h"

namespace Ostrel {

// One tab of the lobby's tab bar.
class ItemMenuSelect : public Component {
 public:
  using ClickAction = Action<FutureMainMenuType, bool /*force*/>;

  // What all the tabs share in one layout.
  struct BarLayout {
    float big = 0;
    float small = 0;
    float spacing = 0;
    int selectedIndex = 0;
    FutureMainMenuType selected = FutureMainMenuType::Home;
    // 0 lays the tab out at once.
    float duration = 0;
  };

  void Init(int index, ClickAction action);
  void SetSizeX(const BarLayout& bar);
  void ButtonClick() { onClick(futureMainMenuType, false); }

  void OnCreate() override { PosY = imgBg->GetRect().AnchoredPosition().y; }

  FutureMainMenuType futureMainMenuType = FutureMainMenuType::Home;
  Ref<ui::Image> imgBg;
  Ref<ui::Image> imgBgText;
  Ref<ui::Image> imgSelected;
  Ref<ui::Image> imgIcon;
  std::string sprBgTextBlack;
  std::string sprBgTextRed;
  Color colorActive = Color::Hex(0xFFC158);
  Color colorInActive = Color::Hex(0x252736);
  // How far the selected tab's icon rises, how large it grows, and how long the rise waits.
  float iconInActiveOffset = 50;
  float scaleActive = 1.5f;
  float durationDelayIcon = 0.25f;

 private:
  float CentreX(const BarLayout& bar, bool selected) const;

  int id = 0;
  ClickAction onClick;
  // The icon's rest height.
  float PosY = 0;
  Sequence motion;
};

}  // namespace Ostrel
