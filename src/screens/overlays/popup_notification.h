#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"
#include "framework/popups/popup.h"

namespace Ostrel {

// One toast: it pops in, holds, rises away and goes back to its pool, all on real time.
class NotificationText : public Component {
 public:
  void Init(std::string_view content, const Object& upPoint);

  Ref<ui::Label> txtNotificationText;
  Ref<ui::AlphaGroup> canvasGroup;
  float duration = 0.3f;
  float durationFadeIn = 0.1f;
  float durationFadeOut = 0.5f;
  float durationDelay = 0.5f;

 private:
  void Despawn();

  Sequence sequence;
};

// Holds the toasts. It stays open and takes no touches.
class PopupNotification : public Framework::Popup<PopupNotification> {
 public:
  static void Show(std::string content);

  void Init() override;

  Ref<Object> parent;
  Ref<Object> upPoint;
  std::string notificationTextTemplate;

 private:
  std::string content;
};

}  // namespace Ostrel
