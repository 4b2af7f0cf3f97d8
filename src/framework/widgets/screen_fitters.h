#pragma once

#include "engine/ui/rect.h"

namespace Ostrel::Framework {

enum class SafeAreaCallType { Start, Update };

// Fits two bars into what `rectArea` leaves free above and below it.
class SafeAreaController : public Component {
 public:
  void UpdateUI();

  SafeAreaCallType safeAreaCallType = SafeAreaCallType::Start;
  Ref<ui::Rect> rectTop;
  Ref<ui::Rect> rectBottom;
  Ref<ui::Rect> rectArea;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

// Makes the canvas on its object match the height of a stout screen and the width of a tall one.
class FixCanvasScaler : public Component {
  void OnCreate() override;
};

}  // namespace Ostrel::Framework
