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
// Names are only a picture, so this is done only in frames that are drawn.
class NameTags : public Component {
 public:
  void OnActivated() override;
  void OnDeactivated() override;

  // Decides which names show. `atOnce` puts them in place without fading.
  void Arrange(bool atOnce);

 private:
  GamePlay& Race() const;
  void OnPaint();

  long lastPass = 0;
  long lastButtonSearch = 0;
};

}  // namespace Ostrel
