#pragma once

#include <vector>

#include "engine/ui/builder.h"
#include "framework/popups/popup.h"

namespace Ostrel {

struct DB_LightUpStar_Model;

class ItemLightUpStar : public Component {
 public:
  void Init(int currentStar, const DB_LightUpStar_Model& bonus);

  Ref<ui::Label> txtName, txtStarNumber;
  Ref<Object> objReached, objLock;
  Color normalColor, lightColor;
};

// The bonuses that the stars of all owned cars earn, lit as far as the player has come.
class PopupLightUpStar : public Framework::Popup<PopupLightUpStar> {
 public:
  static void Show(Action<> onClose);

  void ButtonClose();
  void Init() override;

  Ref<ui::Label> txtStar;
  // One for each row of the table.
  std::vector<Ref<ItemLightUpStar>> lstItemLightUpStar;

 private:
  Action<> onClose;
};

}  // namespace Ostrel
