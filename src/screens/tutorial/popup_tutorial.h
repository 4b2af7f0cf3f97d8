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
  // Lifts `lifted` above the dim layer, and remembers where the hand goes.
  void AddCanvas(Object& lifted, Object& handHolder, const std::optional<HandTutData>& handTutData);
  // Puts the lifted object back where it was, and takes the hand away.
  void RemoveCanvas();
  // For a hand that points at something in the 3D scene, which cannot be lifted: remembers the
  // target and the hand's holder, and lifts nothing.
  void AddHandWorldSpace(Object& pointed, Object& handHolder);
  void RemoveHandWorldSpace();

  void Init() override;
  void Hide() override;
  void OnFrame() override;

  Ref<HandTut> handTut;
  Ref<HoleMask> holeMask;
  Ref<TutorialContent> tutorialContent;
  Ref<TapContinue> tapContinue;
  // The wait before a step's pieces appear, unless the step gives its own.
  float timeDelayDefault = 1;
  // The step's target, and the object the hand hangs from; read only.
  Ref<Object> parent, handParent;

 private:
  void ShowPieces();
  // Undoes the lift, if there is one.
  void PutBack();

  Ref<Object> target;
  TutorialStep step;
  RoutineHandle waiting;

  // Set while `parent` is lifted, with what it takes to put it back.
  Ref<ui::Canvas> liftCanvas;
  float restingDepth = 0;
};

}  // namespace Ostrel
