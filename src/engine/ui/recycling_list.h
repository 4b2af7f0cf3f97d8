#pragma once

#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"

namespace Ostrel::ui {

// What a recycling list shows.
class ListSource {
 public:
  virtual int GetItemCount() const = 0;
  virtual void SetCell(Object& cell, int index) = 0;

 protected:
  ~ListSource() = default;
};

// A long grid in a vertical scroll view, with only as many cells as can be seen at once.
class RecyclingList final : public Component {
 public:
  // Starts again from the top. The list stops asking once the source is destroyed.
  template <std::derived_from<ListSource> Source>
  void SetDataSource(Source& newSource) {
    source = &newSource;
    sourceLifetime = newSource.GetLifetime();
    Reload();
  }

  void Reload();
  void OnLateFrame() override { FillVisibleCells(); }

  Ref<ScrollView> view;
  // Builds one cell on an object that already has its rectangle.
  Templates::Builder buildCell;
  Vec2 cellSize{200};
  Vec2 spacing;
  int columns = 1;

 private:
  struct Cell {
    Ref<Object> object;
    int index = -1;
  };

  Vec2 Pitch() const { return glm::max(cellSize + spacing, Vec2(1)); }
  void FillVisibleCells();
  void Show(Cell& cell, int index);

  ListSource* source = nullptr;
  Lifetime sourceLifetime;
  int itemCount = 0;
  std::vector<Cell> cells;
};

}  // namespace Ostrel::ui
