#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"

// To be put in the race scene while working on it. The shipped scene has neither.
namespace Ostrel {

class GamePlay;
namespace ui {
class InputField;
}

// Rebuilds the race at the level typed into a field, from whatever screen is open.
class UIGamePlay : public Component {
 public:
  // A text that names no level is logged, and changes nothing.
  void ButtonReload();

  Ref<ui::InputField> txtLevel;
  Ref<GamePlay> gamePlay;
};

// Bind a trigger along the road to this to see in the log when it fires.
class TestSplineEvent : public Component {
 public:
  void OnEvent() { Log::Error("1230"); }
};

}  // namespace Ostrel
