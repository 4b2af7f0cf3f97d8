#pragma once

#include "engine/os/files.h"

namespace Ostrel {

// Reads the worksheets and hand-filled lists in `sourceFolder` and writes the game's tables under
// `assetFolder`. Any mistake in them throws before a single file has been replaced.
void PackTables(const Path& sourceFolder, const Path& assetFolder);

}  // namespace Ostrel
