#pragma once

#include "engine/os/device.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace Ostrel::Framework {

// Opens the link that is tapped in the label on its object; the link's id is its address.
class LinkOpener : public ui::Control {
  void OnCreate() override { GetRect().takesTouch = true; }

  void OnClick(Vec2 point) override {
    const std::string url(GetObject().Require<ui::Label>().LinkAt(point));
    if (!url.empty()) Device::Get().OpenUrl(url);
  }
};

}  // namespace Ostrel::Framework
