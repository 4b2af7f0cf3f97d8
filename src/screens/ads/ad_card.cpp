/*
 * Shows a card with a countdown over the game until it is closed. Show builds it, OnCreate covers
 * the device and hands it Advance, and ButtonClose undoes the cover, destroys the card and reports
 * back. The whole picture is worked out from the elapsed time that Advance adds up.
 */
#include "screens/ads/ad_card.h"

#include "engine/os/device.h"
#include "engine/scene/templates.h"

namespace Ostrel {
namespace {

constexpr float kArrivalSeconds = 0.7f;
// Far enough to the side to be off the widest screen.
constexpr float kOffScreen = 1200;
constexpr float kStreakSpeed = 1500;
constexpr float kRaysDegreesPerSecond = 12;

}  // namespace

void AdCard::Show(AdFormat format, Action<> onClosed) {
  Object& root = Templates::Instantiate("AdCard", [&](Object& object) {
    AdCard& card = object.Add<AdCard>();
    card.onClosed = std::move(onClosed);
    BuildAdCard(object, card, format);
  });
  root.KeepAcrossScenes();
}

void AdCard::OnCreate() {
  Device::Get().Cover({*this, &AdCard::Advance});
  // Puts everything in its starting place before any time has passed.
  Advance(0);
}

void AdCard::ButtonClose() {
  Device::Get().Uncover();
  GetObject().Destroy();
  std::exchange(onClosed, nullptr)();
}

void AdCard::Advance(float delta) {
  elapsed += delta;
  ShowCountdown();
  MoveScenery();
}

void AdCard::ShowCountdown() {
  const float left = std::max(seconds - elapsed, 0.0f);
  imgCountdown->fill = left / seconds;
  // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the wait is over.
  txtCountdown->SetNumber(ToInt(std::ceil(left)));
  for (const Ref<Object>& object : objUntilDone) object->SetActive(left > 0);
  for (const Ref<Object>& object : objWhenDone) object->SetActive(left <= 0);
}

void AdCard::MoveScenery() {
  rays->SetLocalEulerAngles({0, 0, -kRaysDegreesPerSecond * elapsed});

  const float stillToCome = 1 - Clamp01(elapsed / kArrivalSeconds);
  const float shudder = 4 * std::sin(9 * elapsed) + 2 * std::sin(23 * elapsed);
  // The cube makes the car rush in and settle gently: halfway through its arrival it is only 150
  // of the 1200 away.
  car->SetLocalPosition({-kOffScreen * std::pow(stillToCome, 3.0f), shudder, 0});

  // Each at a pace of its own, so that they never fall into a pattern.
  float pace = 1;
  for (const Ref<Object>& streak : streaks) {
    // Wraps round after 2400 units. The 5 seconds added spread the streaks from the start: the
    // first begins at x = 900, the second at -75.
    const float travelled = std::fmod((elapsed + 5) * pace * kStreakSpeed, 2 * kOffScreen);
    streak->SetLocalPosition({kOffScreen - travelled, streak->LocalPosition().y, 0});
    pace += 0.13f;
  }
}

}  // namespace Ostrel
