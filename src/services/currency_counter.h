#pragma once

#include "engine/scene/object.h"
#include "data/enums.h"

namespace Ostrel {

// An on-screen balance, as far as the Manager needs to know it: somewhere for rewards to fly to.
class CurrencyCounter : public Component {
 public:
  virtual ItemType Kind() const = 0;

  Ref<Object> to;
};

}  // namespace Ostrel
