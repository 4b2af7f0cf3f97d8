#pragma once

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

namespace Ostrel {

// A developer's aid for tuning how hard things strike: put on a body, it logs each contact's push,
// the first normal scaled by the impulse, as an error so that it stands out. The game carries none.
class Test : public Component {
 public:
  void OnCreate() override { body = GetObject().Get<RigidBody>(); }
  void OnContactStarted(const Collision& collision) override;

 private:
  Ref<RigidBody> body;
};

}  // namespace Ostrel
