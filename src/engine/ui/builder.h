#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"

namespace Ostrel::ui {

// Builds a template so that it reads like the screen it makes:
//
//   auto card = root.Image("kit/panel").Size(880, 600);
//   card.Label("txtTitle", "SHOP", 72).StretchX(40).Top(30).Shadow().Into(popup.txtTitle);
//   card.Button("ButtonClose", {popup,
//   &Popup::ButtonClose}).Sprite("kit/round_red").Size(128).Right(0);
//
// A builder stands for one object. The calls of the first group add a child, centred on it, and
// return the child's builder; all others change the object and return the same builder.
class Builder {
 public:
  // Gives the object a rectangle if it has none.
  Builder(Object& object) : object(object), rect(Rect::Of(object)) {}

  Object& GetObject() const { return *object; }
  Rect& GetRect() const { return *rect; }

  // Children

  // An empty rectangle, 100 by 100.
  Builder Child(std::string name) const { return object->AddChild(std::move(name)); }
  // An empty rectangle stretched over this one.
  Builder Layer(std::string name) const { return Child(std::move(name)).Stretch(); }
  // At the sprite's own size, and named after it unless a name is given.
  Builder Image(std::string_view sprite) const { return Image(std::string(sprite), sprite); }
  Builder Image(std::string name, std::string_view sprite) const;
  // A plain colour stretched over this one.
  Builder Fill(const Color& color) const;
  // White, in the heading font, one line high and as wide as this one until it is placed otherwise.
  Builder Label(std::string name, std::string_view text, float size) const;
  // It shows nothing until it is given a sprite or children.
  template <std::derived_from<ui::Button> T = ui::Button>
  Builder Button(std::string name, Action<> onClick) const {
    return Child(std::move(name)).OnClick<T>(std::move(onClick));
  }
  Builder Toggle(std::string name, std::string_view box, std::string_view tick,
                 Action<bool> onChanged) const;
  // A bar on a track, at the track's size. It only shows a value until it is Draggable.
  Builder Slider(std::string name, std::string_view track, std::string_view bar) const;
  // One line, in the body font. `Get<ui::InputField>().label` is there for restyling.
  Builder InputField(std::string name, std::string_view placeholder, float size) const;

  // Placement. Distances run inward from the parent's edges, and hold whatever size comes later.

  Builder Size(float width, float height) const;
  Builder Size(float side) const { return Size(side, side); }
  Builder Width(float width) const;
  Builder Height(float height) const;
  Builder Left(float distance) const { return Pin(0, 0, distance); }
  Builder Right(float distance) const { return Pin(0, 1, -distance); }
  Builder Bottom(float distance) const { return Pin(1, 0, distance); }
  Builder Top(float distance) const { return Pin(1, 1, -distance); }
  // Of its centre from the parent's, right and up.
  Builder X(float offset) const { return Pin(0, 0.5f, offset); }
  Builder Y(float offset) const { return Pin(1, 0.5f, offset); }
  Builder At(float x, float y) const { return X(x).Y(y); }
  // Its pivot at a fraction of the parent, from the bottom left.
  Builder Anchor(float x, float y) const;
  Builder Stretch(const Insets& margins = {}) const;
  Builder StretchX(float margin = 0) const { return StretchX(margin, margin); }
  Builder StretchX(float left, float right) const;
  Builder StretchY(float margin = 0) const { return StretchY(margin, margin); }
  Builder StretchY(float top, float bottom) const;
  Builder Pivot(float x, float y) const;
  Builder Scale(float scale) const { return Scale(scale, scale); }
  Builder Scale(float x, float y) const;
  // Anticlockwise.
  Builder Rotate(float degrees) const;

  // Pictures

  // Shows the sprite on this object, keeping its size.
  Builder Sprite(std::string_view sprite) const;
  // Of its image or label.
  Builder Tint(const Color& color) const;
  Builder Gradient(const Color& top, const Color& bottom) const;
  Builder KeepAspect() const;
  Builder Cover() const;
  Builder Additive() const;
  Builder Filled(ui::Image::FillMode mode, float fill) const;

  // Text

  Builder Font(ui::Font font) const;
  Builder Align(ui::Align align, VerticalAlign vertical = VerticalAlign::Middle) const;
  Builder Wrap() const;
  Builder Markup() const;
  Builder Tracking(float share) const;
  // Straight down by a sixteenth of the text's size.
  Builder Shadow(const Color& color = kBlack.WithAlpha(0.45f)) const;
  Builder Outline(float width, const Color& color) const;

  // Layout of its children

  Builder Row(float spacing = 0) const { return LayOut(Layout::kRow, {spacing, 0}); }
  Builder Column(float spacing = 0) const { return LayOut(Layout::kColumn, {0, spacing}); }
  Builder Grid(int columns, float spacing = 0) const { return LayOut(columns, Vec2(spacing)); }
  Builder Padding(const Insets& padding) const;
  // (0, 0) gathers them at the top left and (1, 1) at the bottom right, instead of at the centre.
  Builder Gather(float x, float y) const;
  // Its size follows its layout or its text; call it after the calls that set those up.
  Builder FitContent() const;
  Builder IgnoreLayout() const;
  Builder Clipped() const;
  // Makes this a scroll view, and returns its content: give that a layout and FitContent.
  Builder Scroll(ScrollView::Direction direction = ScrollView::Direction::Vertical) const;
  // Makes this a recycling list.
  Builder Recycle(int columns, Vec2 cellSize, float spacing, Templates::Builder buildCell) const;

  // Behaviour

  // Makes this a button.
  template <std::derived_from<ui::Button> T = ui::Button>
  Builder OnClick(Action<> onClick) const {
    Add<T>().onClick = std::move(onClick);
    return BlocksTouch();
  }
  // Gives a slider a handle, which follows its value.
  Builder Handle(std::string_view sprite, float size) const;
  Builder Draggable(Action<float> onChanged) const;
  // Nothing takes a touch but controls and what is marked so: mark pages, dim layers and cards.
  Builder BlocksTouch(float margin = 0) const;
  // Fingers pass through it and all below it.
  Builder Untouchable() const;
  // Of it and all below it, through an AlphaGroup.
  Builder Alpha(float alpha) const;
  Builder Hidden() const;
  Builder Named(std::string name) const;

  // Components

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) const {
    return object->Add<T>(std::forward<Args>(args)...);
  }

  // Throws if it has none.
  template <class T>
  T& Get() const {
    return object->Require<T>();
  }

  // Points a field at the object, or at its component of the field's class.
  template <class T>
  Builder Into(Ref<T>& field) const {
    if constexpr (std::same_as<T, Object>) {
      field = object;
    } else {
      field = Get<T>();
    }
    return *this;
  }

  // The same for one more entry of a list.
  template <class T>
  Builder Into(std::vector<Ref<T>>& list) const {
    return Into(list.emplace_back());
  }

 private:
  Builder Pin(int axis, float fraction, float offset) const;
  Builder SizeAlong(int axis, float length) const;
  Builder LayOut(int perLine, Vec2 spacing) const;

  Ref<Object> object;
  Ref<Rect> rect;
};

}  // namespace Ostrel::ui
