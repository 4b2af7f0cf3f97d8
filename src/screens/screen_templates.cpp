#include "screens/screen_templates.h"

#include "engine/ui/draw/atlas.h"
#include "framework/popups/popup_manager.h"

namespace Ostrel {

void RegisterScreenTemplates() {
  // The rays behind rewards, offers and the garage's moments, shown at many sizes: the slowest
  // picture of the screens to decode. White, it is held as its alpha alone (0.6 MB).
  ui::KeepSprite("kit/rays");
  Framework::PopupManager::RegisterTemplates();
#define OSTREL_REGISTER_SCREEN_FAMILY(name) name();
  OSTREL_SCREEN_FAMILIES(OSTREL_REGISTER_SCREEN_FAMILY)
#undef OSTREL_REGISTER_SCREEN_FAMILY
}

}  // namespace Ostrel
