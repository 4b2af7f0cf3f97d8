#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/spline/spline_path.h"
#include "engine/tween/tween_animation.h"

// Harmless scenery that wakes up as the player's car passes. Its delays are in real time.
namespace Ostrel {

class DecorBase : public Component {
 public:
  Ref<Object> objRender;
  std::vector<Ref<TweenAnimation>> animations;
  bool activeOnStart = false;
  bool spawnCacheOnStart = false;

  void OnFirstFrame() override;
  virtual void SpawnCacheOnStart() {}
  virtual void Activate();
  virtual void Hide() { SetShown(false); }
  virtual void Show() { SetShown(true); }

 private:
  void SetShown(bool shown);
};

// A figure that splits into clones, which jump and leave logs behind.
class DecorCloneTechnique : public DecorBase {
 public:
  // The figure, then its clones.
  std::vector<Ref<Animator>> animators;
  // Where the clones start, then where each goes.
  std::vector<Ref<Object>> points;
  std::vector<Ref<Object>> woods;
  std::string jumping = "jumping";

  void OnFirstFrame() override;
  void Show() override;
  void Activate() override;

 private:
  void SwapFigures(bool clonesShown);
  void LeaveLogs();
};

// Flies along a path of its own.
class DecorFly : public DecorBase {
 public:
  Ref<SplineFollower> pathFollower;

  void Activate() override;
  void Hide() override;
};

// Figures that pop up and vanish again.
class DecorNinjaAppear : public DecorBase {
 public:
  std::vector<Ref<Animator>> animators;
  std::string animName = "play";

  void Activate() override;
};

class DecorNinjaWavingFigure : public Component {
 public:
  Ref<Animator> animator;
  std::vector<Ref<TweenAnimation>> tweenAnimations;
  std::string animationName = "waving";

  // Comes in, waves and leaves.
  void Play(Action<> onCompleted);
};

// A figure that rides with the camera and waves from the side of the screen.
class DecorNinjaWaving : public DecorBase {
 public:
  std::string figureTemplate;
  Ref<DecorNinjaWavingFigure> ninja;

  void SpawnCacheOnStart() override;
  void Activate() override;
  void OnTeardown() override;
};

}  // namespace Ostrel
