#pragma once

#include "engine/scene/object.h"

namespace Ostrel::Framework {

// Base of the cells of a list.
class BaseItem : public Component {
 public:
  virtual void SetDefault() {
    GetObject().SetLocalPosition(kZero);
    GetObject().SetLocalScale(1);
  }
};

}  // namespace Ostrel::Framework
