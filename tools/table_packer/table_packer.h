#pragma once

#include "engine/os/files.h"

namespace Ostrel {

// Reads the worksheets and hand-filled lists in `sourceFolder` and writes the game's tables under
// `assetFolder`. Any mistake in them throws before a single file has been replaced, and so does a
// table that can't be written: the tables are replaced all together or not at all.
void PackTables(const Path& sourceFolder, const Path& assetFolder);

}  // namespace Ostrel
