#pragma once

#include "engine/scene/object.h"
#include "race/track/road.h"

namespace Ostrel {

// Adds everything of a track that is only looked at and never moves: the road as it is drawn, the
// land and the props.
void BuildScenery(Object& parent, const Road& road);

}  // namespace Ostrel
