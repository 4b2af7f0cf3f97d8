#pragma once

#include "engine/ui/builder.h"
#include "screens/kit/palette.h"

namespace Ostrel {

// A square card that carries an ItemReward.
ui::Builder ItemRewardCell(ui::Builder parent, float size, Tone tone = Tone::Navy);

}  // namespace Ostrel
