#pragma once

#include <iterator>
#include <vector>

#include "engine/scene/object.h"

namespace Ostrel {

// Shows the first `count` of a template's cells, calling `fill(cell, index)` for each, and hides
// the rest. What there is no cell for is not shown.
template <class Cell, class Fill>
void FillCells(const std::vector<Ref<Cell>>& cells, std::ptrdiff_t count, const Fill& fill) {
  for (int i = 0; i < std::ssize(cells); ++i) {
    cells[i]->GetObject().SetActive(i < count);
    if (i < count) fill(*cells[i], i);
  }
}

}  // namespace Ostrel
