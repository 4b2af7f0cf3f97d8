/*
 * Measures the children in lines, resizes the rectangle if it fits its content, then places the
 * lines. ContentSize and Arrange both walk the lines with LineFrom, so what is measured is what is
 * placed. RectAt decides which children count, and each walk asks it anew.
 */
#include "engine/ui/layout.h"

#include "engine/ui/interface.h"

namespace Ostrel::ui {
namespace {

Layout* ActiveLayoutOf(const Object& object) {
  Layout* layout = object.Get<Layout>();
  return layout && layout->IsEnabled() && object.IsActiveSelf() ? layout : nullptr;
}

}  // namespace

void Layout::OnActivated() {
  Interface::Get().Enlist(*this);
  Arrange();
}

bool Layout::IsInLayout() const {
  const Object* parent = GetObject().Parent();
  return parent && ActiveLayoutOf(*parent);
}

void Layout::Arrange() {
  // Inner layouts go first, because they may resize themselves and their sizes feed the lines
  // measured below.
  for (const Object& child : GetObject().Children()) {
    if (Layout* inner = ActiveLayoutOf(child)) inner->Arrange();
  }

  Rect& rect = Rect::Of(GetObject());
  const Vec2 content = ContentSize();
  if (fitsContent) {
    const Vec2 needed = content + padding.Total();
    rect.Resize(perLine == kRow ? Vec2(needed.x, rect.Height()) : Vec2(rect.Width(), needed.y));
  }

  // Read after the resize, so a rectangle that fits its content has no room to spare along that
  // axis.
  const Vec2 room = rect.Size() - padding.Total();
  const bool linesGather = gathersLastLine || perLine == kColumn;
  float top = padding.top + (room.y - content.y) * gather.y;
  for (Line line = LineFrom(0); line.firstChild < line.endChild; line = LineFrom(line.endChild)) {
    // With the full content width, a last line of two in a grid of three starts under the first
    // column; with its own width it is moved by `gather`.
    const float width = linesGather ? line.size.x : content.x;
    Place(line, {padding.left + (room.x - width) * gather.x, top});
    top += line.size.y + spacing.y;
  }
}

Rect* Layout::RectAt(int child) const {
  const Object& object = GetObject().Child(child);
  Rect* rect = object.IsActiveSelf() && !object.IsDoomed() ? object.Get<Rect>() : nullptr;
  return rect && !rect->ignoresLayout ? rect : nullptr;
}

Layout::Line Layout::LineFrom(int child) const {
  Line line{child, child};
  // Only children that take part are counted, so a hidden one leaves no gap. `endChild` stays just
  // past the last that counted; with none left the line is empty, which ends the callers' loops.
  for (int count = 0; child < GetObject().ChildCount() && count < perLine; ++child) {
    const Rect* rect = RectAt(child);
    if (!rect) continue;
    line.size = {line.size.x + (count > 0 ? spacing.x : 0) + rect->Width(),
                 std::max(line.size.y, rect->Height())};
    line.endChild = child + 1;
    ++count;
  }
  return line;
}

Vec2 Layout::ContentSize() const {
  Vec2 size;
  for (Line line = LineFrom(0); line.firstChild < line.endChild; line = LineFrom(line.endChild)) {
    // Only the first line starts at child 0, so the spacing falls between lines and not before
    // them.
    size = {std::max(size.x, line.size.x),
            size.y + (line.firstChild > 0 ? spacing.y : 0) + line.size.y};
  }
  return size;
}

// `corner` is measured right and down from the top left.
void Layout::Place(const Line& line, Vec2 corner) const {
  for (int child = line.firstChild; child < line.endChild; ++child) {
    Rect* rect = RectAt(child);
    if (!rect) continue;
    const float top = corner.y + (line.size.y - rect->Height()) * gather.y;
    // Pin brings both anchors together, which would end the stretch of a child that spans the
    // column; it is left alone on that axis.
    if (perLine != kColumn || !rect->IsStretched(0)) rect->Pin(0, 0, corner.x);
    // Pin measures upwards from the parent's top edge, so a distance down is negative.
    if (perLine != kRow || !rect->IsStretched(1)) rect->Pin(1, 1, -top);
    corner.x += rect->Width() + spacing.x;
  }
}

}  // namespace Ostrel::ui
