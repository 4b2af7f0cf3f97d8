#pragma once

#include <vector>

#include "engine/ui/builder.h"
#include "platform/ad_network.h"

namespace Ostrel {

// A full-screen ad of the local networks: a car and a tip, with a countdown to its close button.
// The game is suspended under it, tweens and all, so it moves its own parts.
class AdCard : public Component {
 public:
  static void Show(AdFormat format, Action<> onClosed);

  void OnCreate() override;
  void ButtonClose();

  // Until it can be closed.
  float seconds = 0;

  Ref<ui::Image> imgCountdown;
  Ref<ui::Label> txtCountdown;
  std::vector<Ref<Object>> objWhenDone;
  std::vector<Ref<Object>> objUntilDone;

  Ref<Object> rays;
  Ref<Object> car;
  std::vector<Ref<Object>> streaks;

 private:
  void Advance(float delta);
  void ShowCountdown();
  void MoveScenery();

  Action<> onClosed;
  float elapsed = 0;
};

void BuildAdCard(ui::Builder root, AdCard& card, AdFormat format);

}  // namespace Ostrel
