#pragma once

#include <string>

#include "race/traps/status_base.h"
#include "race/traps/trap_base.h"

namespace Ostrel {

class Bomb : public StatusBase {};

// Hands a bomb to every car that enters its collider. It vanishes at the first, but stays armed.
class Trap_Bomb : public TrapBase {
 public:
  Ref<TrapCollider> trapCollider;
  std::string bombTemplate;

  void OnFirstFrame() override { trapCollider->OnEnter = {*this, &Trap_Bomb::OnEnter}; }

 private:
  void OnEnter(Collider& other);
};

// Squirts ink over the player's screen each time the player drives in, and vanishes at the first.
// Computer cars pass it by.
class Trap_SquidAttack : public TrapBase {
 public:
  Ref<TrapCollider> trapCollider;

  void OnFirstFrame() override { trapCollider->OnEnter = {*this, &Trap_SquidAttack::OnEnter}; }

 private:
  void OnEnter(Collider& other);
};

}  // namespace Ostrel
