#include "engine/ui/canvas.h"

#include "engine/ui/interface.h"

namespace Ostrel::ui {

Canvas& Canvas::Create(std::string name, int sortingOrder, Space space) {
  Canvas& canvas = Object::Create(std::move(name)).Add<Canvas>(sortingOrder, space);
  // In the middle of a build its hooks come too late for what is about to be built on it.
  canvas.FitToScreen();
  return canvas;
}

void Canvas::SetMatch(float widthOrHeight) {
  match = Clamp01(widthOrHeight);
  FitToScreen();
}

float Canvas::PixelsPerUnit() const {
  const Vec2 ratio = Vec2(World::ScreenSize()) / kReferenceSize;
  if (!match) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

Box Canvas::Area() const {
  return space == Space::Screen ? Interface::Get().UsableArea() : Box{{}, World::ScreenSize()};
}

bool Canvas::IsNested() const {
  const Object* parent = GetObject().Parent();
  return parent && parent->GetInParents<Canvas>();
}

void Canvas::FitToScreen() const {
  if (IsInWorld() || IsNested()) return;
  Rect::Of(GetObject()).SetSize(Area().Size() / PixelsPerUnit());
}

void Canvas::OnActivated() {
  FitToScreen();
  Interface::Get().Enlist(*this);
}

}  // namespace Ostrel::ui
