/*
 * Shows a long list through a small pool of cells. Each frame FillVisibleCells finds the first
 * visible item from the scroll offset and calls Show for cells that hold another item; Show builds
 * the cell if needed, places it and lets the source fill it. The source's lifetime is checked
 * before that, since Show uses it unchecked.
 */
#include "engine/ui/recycling_list.h"

namespace Ostrel::ui {

void RecyclingList::Reload() {
  if (!sourceLifetime.IsAlive()) return;
  columns = std::max(columns, 1);
  itemCount = source->GetItemCount();
  // Rounds up: 10 items in 4 columns make 13 / 4 = 3 rows.
  const int rows = (itemCount + columns - 1) / columns;
  view->content->SetSize(
      {view->content->Width(), static_cast<float>(rows) * Pitch().y + spacing.y});
  view->SetOffset(0);
  // No item has index -1, so even a cell that gets the same item again is refilled.
  for (Cell& cell : cells) cell.index = -1;
  FillVisibleCells();
}

void RecyclingList::FillVisibleCells() {
  if (!sourceLifetime.IsAlive()) return;
  // The spare rows cover those cut off at the top and bottom edges.
  const int rowsInView = ToInt(std::max(view->GetRect().Height(), 0.0f) / Pitch().y) + 2;
  const int count = std::max(rowsInView * columns, static_cast<int>(cells.size()));
  cells.resize(count);
  // An item always falls to the same cell, so scrolling refills only the row that comes in.
  const int first = std::max(0, ToInt(view->Offset() / Pitch().y)) * columns;
  for (int index = first; index < first + count; ++index) {
    Cell& cell = cells[index % count];
    if (cell.index != index) Show(cell, index);
  }
}

void RecyclingList::Show(Cell& cell, int index) {
  cell.index = index;
  if (index >= itemCount) {
    if (cell.object) cell.object->SetActive(false);
    return;
  }
  if (!cell.object) {
    const auto build = [this](Object& root) {
      Rect::Of(root).SetSize(cellSize);
      buildCell(root);
    };
    cell.object = Templates::Instantiate("Cell", build, &view->content->GetObject());
  }
  const Vec2 place(index % columns, index / columns);
  Rect& rect = Rect::Of(*cell.object);
  // Three columns lie at -1, 0 and 1 pitches from the middle.
  rect.Pin(0, 0.5f, (place.x - static_cast<float>(columns - 1) / 2) * Pitch().x);
  rect.Pin(1, 1, -spacing.y - place.y * Pitch().y);
  cell.object->SetActive(true);
  source->SetCell(*cell.object, index);
}

}  // namespace Ostrel::ui
