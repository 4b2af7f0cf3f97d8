#include "screens/screen_templates.h"

#include "framework/popups/popup_manager.h"

namespace Ostrel {

void RegisterScreenTemplates() {
  Framework::PopupManager::RegisterTemplates();
  RegisterNotEnoughMoneyTemplate();
  RegisterTutorialTemplate();
  RegisterStorageTemplates();
  RegisterCarUpgradeTemplate();
  RegisterGarageDialogTemplates();
}

}  // namespace Ostrel
