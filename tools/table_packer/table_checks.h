#pragma once

#include "engine/os/files.h"
#include "data/tables/table_set.h"

namespace Ostrel {

// Throws a TableError for what no single cell shows: a gap in ids that serve as positions, an id
// that names no row, a ladder too short for its car. `tables` were pulled from `folder`.
void CheckTables(const Path& folder, const TableSet& tables);

}  // namespace Ostrel
