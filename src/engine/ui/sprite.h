#pragma once

#include <string>
#include <string_view>

#include "engine/os/files.h"
#include "engine/ui/box.h"

namespace Ostrel::ui {

// A packed picture, one pixel to a unit. Its pixels are not read until it is drawn.
struct Sprite {
  // "x/y" is sprites/x/y.png. One that is missing is logged, once, and has no size.
  static const Sprite& Named(std::string_view name);

  Path File() const;
  bool Exists() const { return size.x > 0; }
  bool IsSliced() const { return slice.Total() != Vec2(0); }

  std::string name;
  Vec2 size;
  // The borders that keep their size when the middle is stretched.
  Insets slice;
};

}  // namespace Ostrel::ui
