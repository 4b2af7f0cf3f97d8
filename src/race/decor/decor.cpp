/*
 * Runs roadside scenery through three steps: Show and Hide switch the rendered object, and
 * Activate starts the act. Acts that end by themselves do so through delayed calls, whose lengths
 * have to fit the animations built for them. Subclasses call the base step first, then add their
 * own figures, path or camera rider.
 */
#include "race/decor/decor.h"

#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "services/camera_manager.h"

namespace Ostrel {
namespace {

constexpr float kCloneSpreadSeconds = 0.5f;
constexpr float kCloneJumpSeconds = 1.15f;
constexpr float kAppearSeconds = 2.5f;
constexpr float kWaveSeconds = 3.5f;
constexpr float kLeaveSeconds = 1;

}  // namespace

void DecorBase::OnFirstFrame() {
  activeOnStart ? Show() : Hide();
  if (spawnCacheOnStart) SpawnCacheOnStart();
}

void DecorBase::Activate() {
  for (const auto& animation : animations) animation->Restart();
}

void DecorBase::SetShown(bool shown) {
  if (objRender) objRender->SetActive(shown);
}

void DecorCloneTechnique::OnFirstFrame() {
  DecorBase::OnFirstFrame();
  // The base call may already have run Show, which brings the clones out, so the lone figure is
  // restored after it.
  SwapFigures(false);
  for (const auto& wood : woods) wood->SetActive(false);
}

void DecorCloneTechnique::Show() {
  DecorBase::Show();
  SwapFigures(true);
  // Clone i goes from point 0 to point i, so there must be at least as many points as animators.
  for (std::size_t i = 1; i < animators.size(); ++i) {
    Object& clone = animators[i]->GetObject();
    clone.SetLocalPosition(points.at(0)->LocalPosition());
    Tweens::MoveLocal(clone, points.at(i)->LocalPosition(), kCloneSpreadSeconds);
  }
}

void DecorCloneTechnique::Activate() {
  DecorBase::Activate();
  SwapFigures(true);
  for (std::size_t i = 1; i < animators.size(); ++i) animators[i]->SetFlag(jumping, true);
  // The clones' jump lasts 1.1 seconds, so the logs replace them just after it ends.
  Tweens::DelayedCall(*this, kCloneJumpSeconds, &DecorCloneTechnique::LeaveLogs);
}

void DecorCloneTechnique::SwapFigures(bool clonesShown) {
  for (std::size_t i = 0; i < animators.size(); ++i) {
    // With clonesShown true, figure 0 goes off and the rest come on; with false it is the reverse.
    animators[i]->GetObject().SetActive((i > 0) == clonesShown);
  }
}

void DecorCloneTechnique::LeaveLogs() {
  for (const auto& animator : animators) animator->GetObject().SetActive(false);
  for (const auto& wood : woods) wood->SetActive(true);
}

void DecorFly::Activate() {
  DecorBase::Activate();
  pathFollower->SetEnabled(true);
  pathFollower->Restart(0);
}

void DecorFly::Hide() {
  DecorBase::Hide();
  pathFollower->SetEnabled(false);
}

void DecorNinjaAppear::Activate() {
  DecorBase::Activate();
  for (const auto& animator : animators) animator->Play(animName);
  // This equals the length of the pop-up animation, which has sunk the figure again by then.
  Tweens::DelayedCall(*this, kAppearSeconds, &DecorNinjaAppear::Hide);
}

void DecorNinjaWavingFigure::Play(Action<> onCompleted) {
  for (const auto& tween : tweenAnimations) tween->Restart();
  animator->SetFlag(animationName, true);
  // The wait covers the way in as well as the waving. One more second for the way out makes 4.5 in
  // all before onCompleted runs.
  Tweens::DelayedCall(*this, kWaveSeconds, [this, onCompleted] {
    for (const auto& tween : tweenAnimations) tween->PlayBackwards();
    Tweens::DelayedCall(*this, kLeaveSeconds, [onCompleted] { onCompleted(); });
  });
}

void DecorNinjaWaving::SpawnCacheOnStart() {
  // A map that is only being looked at has no race camera.
  const Ref<CameraManager> cameras = CameraManager::Instance();
  if (!cameras) return;
  // From here on Show and Hide switch the spawned figure instead of the map piece. Without cameras
  // ninja stays empty, hence the checks below.
  objRender = Templates::Instantiate(figureTemplate, cameras->objCamera.Get());
  ninja = objRender->Get<DecorNinjaWavingFigure>();
  Hide();
}

void DecorNinjaWaving::Activate() {
  DecorBase::Activate();
  if (ninja) ninja->Play({*this, &DecorNinjaWaving::Hide});
}

// The figure hangs under the camera, which outlives the map.
void DecorNinjaWaving::OnTeardown() {
  if (ninja) ninja->GetObject().Destroy();
}

}  // namespace Ostrel
