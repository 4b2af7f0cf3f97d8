#pragma once

#include "engine/ui/canvas.h"
#include "framework/popups/popup.h"
#include "screens/tutorial/tutorial_views.h"

namespace Ostrel {

// What one step of the tutorial shows.
struct TutorialStep {
  std::optional<HandTutData> hand;
  std::optional<TutorialContentData> content;
  std::optional<HoleMaskData> hole;
  std::optional<TapContinueData> tapContinue;
  std::optional<DelayData> delay;
};

// Dims the screen and takes every touch but those on its target, which it lifts above itself.
// The target must hold its own button. Each Show replaces the step before it.
class PopupTutorial : public Framework::Popup<PopupTutorial> {
 public:
  static constexpr int kOverlayOrder = 10;
  static constexpr int kLiftedOrder = 15;

  static void Show(Object& target, TutorialStep step);
  // The usual step: a hand on the target, and a hole `holeOffset` from the target's pivot.
  static void PointAt(Object& target, Vec2 holeOffset, Vec2 holeScale,
                      std::optional<DelayData> delay = {});

  void ButtonClose() { Dismiss(); }
  void AddCanvas(Object& target, const std::optional<HandTutData>& handTutData);
  void RemoveCanvas();

  void Init() override;
  void Hide() override;
  void OnFrame() override;

  Ref<HandTut> handTut;
  Ref<HoleMask> holeMask;
  Ref<TutorialContent> tutorialContent;
  Ref<TapContinue> tapContinue;
  // The wait before a step's pieces appear, unless the step gives its own.
  float timeDelayDefault = 1;

 private:
  void ShowPieces();

  Ref<Object> target;
  TutorialStep step;
  RoutineHandle waiting;

  // The lifted object, and what it takes to put it back.
  Ref<Object> parent;
  Ref<ui::Canvas> liftCanvas;
  float restingDepth = 0;
};

}  // namespace Ostrel
