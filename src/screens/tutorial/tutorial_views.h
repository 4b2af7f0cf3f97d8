#pragma once

#include <optional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/label.h"

// The pieces of the tutorial overlay, each with the data that a step gives it. A piece that is
// given none hides.
namespace Ostrel {

struct HandTutData {
  bool showHand = true;
  bool enableClick = true;  // The target takes taps.
};

enum class HoleMaskType { Circle, Retangle };

struct HoleMaskData {
  // In interface units from the centre of the screen, or from `point` when there is one.
  Vec2 position;
  Vec2 scale{1};
  HoleMaskType holeMaskType = HoleMaskType::Circle;
  float duration = 0.35f;
  Ref<Object> point;

  Vec2 Position() const { return point ? Vec2(point->Position()) + position : position; }
};

struct TutorialContentData {
  std::string content;
  Vec2 position;
};

struct TapContinueData {
  Vec2 position;
  Action<> callback;
};

struct DelayData {
  float timeDelay = 0;
  Action<> OnComplete;
};

// The pointing hand. While it shows it is a child of its target, and so moves with it.
class HandTut : public Component {
 public:
  void SetData(Object& target, const std::optional<HandTutData>& data);
  // Also takes the hand back from its target.
  void Hide();

  Ref<Object> bg;
  // The part of the hand whose origin is the fingertip.
  Ref<Object> tip;
};

// The dim layer and its hole.
class HoleMask : public Component {
 public:
  void SetData(const std::optional<HoleMaskData>& data);
  // Leaves the layer up with its hole wide open: it dims nothing but still takes every touch.
  void Hide();

  void OnLateFrame() override;

  Ref<Object> bg;
  Ref<Object> imgHoleMask;

 private:
  std::optional<HoleMaskData> shown;
  Tween tween;
};

class TutorialContent : public Component {
 public:
  void SetData(const std::optional<TutorialContentData>& data);

  Ref<Object> bg;
  Ref<ui::Label> txtContent;
};

class TapContinue : public Component {
 public:
  void SetData(const std::optional<TapContinueData>& data);
  void ButtonTapToStart();

  Ref<Object> bg;
  Ref<Object> objTextLabel;

 private:
  std::optional<TapContinueData> tapContinueData;
};

}  // namespace Ostrel
