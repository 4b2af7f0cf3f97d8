#pragma once

#include "engine/ui/builder.h"

namespace Ostrel {

// The remove-ads button that floats over the screens while there is still a banner to remove.
class NoAdsButton : public Component {
 public:
  void ButtonClick();

  void OnActivated() override;
  void OnDeactivated() override;
  void OnLateFrame() override;

  Ref<Object> objButton;

 private:
  void Check();
};

// Adds it to the canvas of the screens, over those that are on it so far.
void BuildNoAdsButton(ui::Builder canvas);

}  // namespace Ostrel
