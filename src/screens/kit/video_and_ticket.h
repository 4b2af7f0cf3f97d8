#pragma once

#include "engine/scene/object.h"

namespace Ostrel {

// The face of a button that costs one rewarded video: a ticket while the player has one to spend
// instead, and else the video mark.
class VideoAndTicket : public Component {
 public:
  // Spends a ticket if there is one.
  bool PayTicket();
  // Runs `grant` at once for a ticket, or else when a video closes. With no video ready it never
  // runs.
  void Pay(Action<> grant);

  void OnActivated() override;
  void OnDeactivated() override;

  Ref<Object> objVideo;
  Ref<Object> objTicket;

 private:
  void ShowFace(int tickets);
};

}  // namespace Ostrel
