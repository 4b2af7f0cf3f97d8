/*
 * Turns the measured length of each frame into real and scaled game time, and hands the latter out
 * in fixed physics steps. World calls Advance at the start of a frame and, in a full frame,
 * BeginStep until it gives false.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Ostrel {
namespace {

// After a stall the game falls behind the clock rather than choking on the steps it missed.
constexpr float kLongestFrame = 0.2f;

}  // namespace

float Time::Delta() {
  const Time& time = World::Current().time;
  return time.inStep ? kStep : time.delta;
}

float Time::RealDelta() { return World::Current().time.realDelta; }

float Time::Delta(Timeline timeline) { return timeline == Timeline::Game ? Delta() : RealDelta(); }

double Time::Now(Timeline timeline) {
  const Time& time = World::Current().time;
  return timeline == Timeline::Game ? time.now : time.realNow;
}

long Time::Frame() { return World::Current().time.frame; }

float Time::StepFraction() {
  return std::min(static_cast<float>(World::Current().time.unstepped / kStep), 1.0f);
}

float Time::Scale() { return World::Current().time.scale; }

void Time::SetScale(float scale) { World::Current().time.scale = std::max(scale, 0.0f); }

void Time::Advance(float seconds) {
  ++frame;
  realDelta = std::clamp(seconds, 0.0f, kLongestFrame);
  // Scaled after the clamp: a stall of 0.5 s at scale 2 gives 0.2 s of real time and 0.4 s of game
  // time.
  delta = realDelta * scale;
  realNow += realDelta;
  now += delta;
  unstepped += delta;
}

// The call that gives false also clears inStep, which returns Delta to the frame's length.
bool Time::BeginStep() {
  inStep = unstepped >= kStep;
  if (inStep) unstepped -= kStep;
  return inStep;
}

}  // namespace Ostrel
