#pragma once

namespace Ostrel {

// Registers the templates of every folder with the current world.
void RegisterTemplates();

// Fills in the calls that lower layers make upward.
void ConnectLayers();

}  // namespace Ostrel
