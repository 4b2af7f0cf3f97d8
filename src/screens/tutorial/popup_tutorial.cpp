#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

constexpr float kLiftDepth = 0.1f;

void SetDepth(Object& object, float depth) {
  object.SetLocalPosition(Vec3(Vec2(object.LocalPosition()), depth));
}

}  // namespace

void PopupTutorial::Show(Object& target, TutorialStep step) {
  Open([&](PopupTutorial& popup) {
    popup.target = target;
    popup.step = std::move(step);
  });
}

void PopupTutorial::PointAt(Object& target, Vec2 holeOffset, Vec2 holeScale,
                            std::optional<DelayData> delay) {
  Show(target, {.hand = HandTutData{},
                .hole = HoleMaskData{.position = holeOffset, .scale = holeScale, .point = target},
                .delay = std::move(delay)});
}

void PopupTutorial::Init() {
  BasePopup::Init();
  tapContinue->SetData({});
  tutorialContent->SetData({});
  holeMask->Hide();
  RemoveCanvas();
  // Nothing is dimmed yet, so this does not show; it lets a quick player go on without waiting.
  AddCanvas(*target, *target, step.hand);

  waiting.Stop();
  const float seconds = step.delay ? step.delay->timeDelay : timeDelayDefault;
  waiting = StartRoutine(DelayCallback(seconds, {*this, &PopupTutorial::ShowPieces}));
}

void PopupTutorial::ShowPieces() {
  if (!target) return;
  tapContinue->SetData(step.tapContinue);
  tutorialContent->SetData(step.content);
  holeMask->SetData(step.hole);
  AddCanvas(*target, *target, step.hand);
  handTut->SetData(*handParent, step.hand);
  if (step.delay) step.delay->OnComplete();
}

void PopupTutorial::Hide() {
  waiting.Stop();
  RemoveCanvas();
  BasePopup::Hide();
}

// With its target gone from the screen, the dim layer would leave the player nothing to tap.
void PopupTutorial::OnFrame() {
  holeMask->GetObject().SetActive(target && target->IsActiveInHierarchy());
}

void PopupTutorial::AddCanvas(Object& lifted, Object& handHolder,
                              const std::optional<HandTutData>& handTutData) {
  if (parent.Get() != &lifted || !liftCanvas) {
    RemoveCanvas();
    parent = lifted;
    liftCanvas = lifted.Add<ui::Canvas>(kLiftedOrder);
    restingDepth = lifted.LocalPosition().z;
    SetDepth(lifted, restingDepth - kLiftDepth);
  }
  handParent = handHolder;
  liftCanvas->takesTouch = handTutData && handTutData->enableClick;
}

void PopupTutorial::RemoveCanvas() {
  handTut->Hide();
  RemoveHandWorldSpace();
}

void PopupTutorial::AddHandWorldSpace(Object& pointed, Object& handHolder) {
  PutBack();
  parent = pointed;
  handParent = handHolder;
}

// Whatever was lifted goes back first: it would otherwise stay above the dim layer for good.
void PopupTutorial::RemoveHandWorldSpace() {
  PutBack();
  parent = nullptr;
  handParent = nullptr;
}

void PopupTutorial::PutBack() {
  if (!liftCanvas) return;
  liftCanvas->Destroy();
  liftCanvas = nullptr;
  if (parent) SetDepth(*parent, restingDepth);
}

}  // namespace Ostrel
