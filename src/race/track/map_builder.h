#pragma once

#include <string>
#include <string_view>

#include "engine/scene/templates.h"
#include "race/track/road.h"

namespace Ostrel {

// Builds a whole track on `root`, which gains a Map. The root must stay at the world's origin.
void BuildMap(Object& root, const Road& road);

// The template of a track file, whoever wrote it. Throws a JsonError with the file, the place and
// the reason if the text is no track or the track breaks a rule of track_check.h.
Templates::Builder LoadMapTemplate(std::string_view text, const std::string& fileName);

// Registers "Maps/map_1" for assets/tracks/map_1.json, and so on. A file is read when it is raced.
void RegisterMapTemplates();

}  // namespace Ostrel
