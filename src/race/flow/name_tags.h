#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace Ostrel {

class GamePlay;

// The pixels that a name's letters take, which are fewer than its rectangle's.
ui::Box LettersOf(ui::Label& label);

// Keeps the names over the cars apart. A rival's name gives way, fading, to the name of any nearer
// car and to the buttons of the screens, so that no two names overlap and none lies half under a
// button. The player's own name always shows.
class NameTags : public Component {
 public:
  void OnLateFrame() override;

  // Names are only a picture: with nothing drawn they are left as they are, unless a test asks.
  bool evenUndrawn = false;

 private:
  GamePlay& Race() const;
};

}  // namespace Ostrel
