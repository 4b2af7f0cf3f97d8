#pragma once

namespace Ostrel {

// Registers the template of every screen.
void RegisterScreenTemplates();

// One for each family, in its *_layout file.
void RegisterNotEnoughMoneyTemplate();

}  // namespace Ostrel
