#pragma once

// Everything a *_layout file needs. Each function adds one part under the builder it is given,
// centred, and returns the part's builder for placing. See docs/screens.md.
#include "screens/kit/buttons.h"
#include "screens/kit/frames.h"
#include "screens/kit/motion.h"
#include "screens/kit/palette.h"
#include "screens/kit/parts.h"
#include "screens/kit/text.h"
