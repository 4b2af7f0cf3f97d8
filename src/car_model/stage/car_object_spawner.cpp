/*
 * Passes a car to its skin setup together with Shake as a callback, and animates the landing with
 * two tweens, one for the whole car and one for its body.
 */
#include "car_model/stage/car_object_spawner.h"

#include "engine/tween/tweens.h"
#include "car_model/car_player_skin_setup.h"

namespace Ostrel {

void CarObjectSpawner::Init(int carID, SelectCarChangeInfo info, const CarMaterialPrefs* preview,
                            Action<> onComplete) {
  carPlayerSkinSetup->Setup(carID, info, preview, {*this, &CarObjectSpawner::Shake}, onComplete);
}

void CarObjectSpawner::Shake() {
  // Along the car's scaled Z this comes to 0.0007 * 1000 = 0.7 units.
  constexpr float kDropHeight = 0.0007f;
  constexpr float kBounceHeight = 0.07f;
  drop.Kill();
  bounce.Kill();

  // Height is zeroed rather than read, so a shake that interrupts another doesn't take a
  // half-finished drop for the resting place.
  const Vec3 rest = car->LocalPosition() * Vec3(1, 1, 0);
  car->SetLocalPosition(rest + kForward * kDropHeight);
  drop = Tweens::MoveLocal(*car, rest, 0.2f).SetEase(Ease::InQuad);

  body->SetLocalPosition(kZero);
  bounce = Sequence(*body)
               .Append(Tweens::MoveLocal(*body, kUp * kBounceHeight, 0.12f))
               .Append(Tweens::MoveLocal(*body, kZero, 0.5f).SetEase(Ease::OutBounce));
}

}  // namespace Ostrel
