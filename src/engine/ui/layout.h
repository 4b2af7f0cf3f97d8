#pragma once

#include <limits>

#include "engine/ui/rect.h"

namespace Ostrel::ui {

// Places the active children in lines from the top left, every frame while it is enabled. They keep
// their sizes; one that is stretched across a row or a column stays so.
class Layout final : public Component {
 public:
  static constexpr int kRow = std::numeric_limits<int>::max();
  static constexpr int kColumn = 1;

  // Does it now, for a caller that must know the positions before the frame's end.
  void Arrange();
  // Whether the layout of its parent arranges it first.
  bool IsInLayout() const;

  void OnActivated() override;

  // kRow, kColumn, or the columns of a grid.
  int perLine = kColumn;
  Vec2 spacing;
  Insets padding;
  // Where the children gather when there is room to spare: (0, 0) top left, (1, 1) bottom right.
  Vec2 gather{0.5f};
  // A grid's short last line is placed by `gather` instead of under the first columns.
  bool gathersLastLine = false;
  // The rectangle follows the children: a row's width, a column's or a grid's height.
  bool fitsContent = false;

 private:
  struct Line {
    int firstChild = 0;
    int endChild = 0;
    Vec2 size;
  };

  Rect* RectAt(int child) const;
  Line LineFrom(int child) const;
  Vec2 ContentSize() const;
  void Place(const Line& line, Vec2 corner) const;
};

}  // namespace Ostrel::ui
