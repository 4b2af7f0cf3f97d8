/*
 * Closes a reward bubble when a finger lands anywhere but on its button, which is left to toggle
 * it. The listener is added on activation and removed on deactivation, so a closed bubble doesn't
 * react to touches.
 */
#include "screens/missions/box_detail.h"

#include "engine/ui/interface.h"
#include "screens/kit/kit.h"

namespace Ostrel {

void BoxDetail::OnActivated() {
  Input::Get().onFingerDown.AddListener({*this, &BoxDetail::OnFingerDown});
}

void BoxDetail::OnDeactivated() {
  Input::Get().onFingerDown.RemoveListener({*this, &BoxDetail::OnFingerDown});
}

void BoxDetail::OnFingerDown(const Finger& finger) {
  // Closing under the button's own finger would have its click open the bubble again.
  if (ui::Interface::Get().ObjectAt(finger.position) != button.Get()) Close();
}

ui::Builder BoxBubble(ui::Builder parent, ui::Builder button, float tailInset) {
  const auto bubble = parent.Image("objBoxDetail", "kit/panel_light").Size(600, 236).Hidden();
  bubble.Image("kit/pointer").Rotate(180).Top(-26).Right(tailInset);
  auto& detail = bubble.Add<BoxDetail>();
  // OnFingerDown compares the touched object with this one, so it must be the object that takes
  // the touch.
  detail.button = button.GetObject();
  RewardRow(bubble, 3, 176, detail.itemRewards).Y(3);
  return bubble.BlocksTouch();
}

}  // namespace Ostrel
