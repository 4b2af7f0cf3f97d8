/*
 * Decides what happens when something enters a pad: any car gets a bomb, but only the player gets
 * ink.
 */
#include "race/traps/pads.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/templates.h"
#include "race/car/car_base.h"
#include "race/car/car_status.h"
#include "race/traps/popup_squid_attack.h"

namespace Ostrel {
namespace {

// Null for a collider without a body, or whose body is no car, so callers must check.
CarBase* CarOf(const Collider& collider) {
  const RigidBody* body = collider.AttachedBody();
  return body ? body->GetObject().Get<CarBase>() : nullptr;
}

}  // namespace

void Trap_Bomb::OnEnter(Collider& other) {
  CarBase* car = CarOf(other);
  if (!car) return;
  const Ref<Object> bomb = Templates::Instantiate(bombTemplate);
  // Every entry instantiates a new bomb, so cars never share one.
  car->carStatus->AddStatus(bomb->Require<Bomb>());
  objRender->SetActive(false);
}

void Trap_SquidAttack::OnEnter(Collider& other) {
  const CarBase* car = CarOf(other);
  if (!car || !car->IsPlayer()) return;
  PopupSquidAttack::Show(nullptr);
  objRender->SetActive(false);
}

}  // namespace Ostrel
