#pragma once

namespace Ostrel {

// Game time follows the time scale and can stand still; real time always runs.
enum class Timeline { Game, Real };

// The clocks of the current world, in seconds.
class Time {
 public:
  // A power of two, so that sums of steps are exact.
  static constexpr float kStep = 1.0f / 64;
  // Sixty frames of 1/60 s must add up to a second, whichever way the sum rounds.
  static constexpr double kTolerance = 1e-5;

  // The game time this frame covers; inside a physics step, the step.
  static float Delta();
  static float RealDelta();
  static float Delta(Timeline timeline);
  static double Now(Timeline timeline = Timeline::Game);
  static long Frame();
  // How far this frame lies between the last physics step and the next, from 0 to 1.
  static float StepFraction();

  static float Scale();
  // Holds from the next frame. At 0 frames go on and physics steps do not.
  static void SetScale(float scale);

 private:
  friend class World;

  void Advance(float seconds);
  bool BeginStep();

  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  double unstepped = 0;
  long frame = 0;
  bool inStep = false;
};

}  // namespace Ostrel
