/*
 * Declares the component that keeps the player's details on view up to date while it is active.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Ostrel {

// The player's avatar, name and flag.
class HeaderBar : public Component {
 public:
  void OnActivated() override;
  void OnDeactivated() override;

  Ref<ui::Image> imgAvatar;
  Ref<ui::Image> imgFlag;
  Ref<ui::Label> txtPlayerName;
  // Indexed by the player's avatarId, so the order matters.
  std::vector<std::string> sprAvatars;

 private:
  void ShowPlayer();
  void ShowFlag();
};

}  // namespace Ostrel
