/*
 * Each call writes straight to the object behind the builder, through its Rect or a component, so
 * order matters: a later placement replaces an earlier one, and calls that use Get throw if the
 * component is not there yet. Sprite, Label and LayOut bring a component, while Tint, Font and
 * Padding need one. Calls that make whole controls, such as Toggle and InputField, are put
 * together from the same small calls and use Into to tie the parts to the control's fields.
 */
#include "engine/ui/builder.h"

namespace Ostrel::ui {
namespace {

// A multiple of the text size: a label of size 72 is 93.6 high.
constexpr float kLabelHeight = 1.3f;
constexpr float kFieldPadding = 28;
constexpr float kCaretWidth = 4;

}  // namespace

Builder Builder::Image(std::string name, std::string_view sprite) const {
  const Builder child = Child(std::move(name)).Sprite(sprite);
  child.Get<ui::Image>().SetNaturalSize();
  return child;
}

Builder Builder::Fill(const Color& color) const {
  const Builder child = Layer("Fill");
  child.Add<ui::Image>().color = color;
  return child;
}

Builder Builder::Label(std::string name, std::string_view text, float size) const {
  const Builder child = Child(std::move(name)).Height(size * kLabelHeight).StretchX();
  auto& label = child.Add<ui::Label>();
  label.style.size = size;
  label.SetText(text);
  return child;
}

Builder Builder::Toggle(std::string name, std::string_view box, std::string_view tick,
                        Action<bool> onChanged) const {
  const Builder child = Image(std::move(name), box).OnClick<ui::Toggle>({});
  auto& toggle = child.Get<ui::Toggle>();
  toggle.onChanged = std::move(onChanged);
  child.Image("Tick", tick).Stretch().KeepAspect().Hidden().Into(toggle.tick);
  return child;
}

Builder Builder::Slider(std::string name, std::string_view track, std::string_view bar) const {
  const Builder child = Image(std::move(name), track);
  auto& slider = child.Add<ui::Slider>();
  child.Image("Bar", bar).Stretch().Into(slider.bar);
  slider.SetValue(0);
  return child;
}

Builder Builder::InputField(std::string name, std::string_view placeholder, float size) const {
  // At size 44 the field is 100 high. The labels keep only half the padding at top and bottom,
  // which leaves them 72, more than the 57.2 of one line.
  const Builder child = Child(std::move(name)).Size(600, size + 2 * kFieldPadding).BlocksTouch();
  const auto text = [&](std::string labelName, std::string_view shown) {
    return child.Label(std::move(labelName), shown, size)
        .Stretch({kFieldPadding, kFieldPadding / 2})
        .Font(ui::Font::Body)
        .Align(ui::Align::Left);
  };
  auto& field = child.Add<ui::InputField>();
  text("Placeholder", placeholder).Tint(kWhite.WithAlpha(0.4f)).Into(field.placeholder);
  const Builder label = text("Text", "").Into(field.label);
  // Size takes the fill out of its stretch over the label.
  label.Fill(kWhite).Size(kCaretWidth, size).Pivot(0, 0.5f).Hidden().Into(field.caret);
  return child;
}

Builder Builder::Size(float width, float height) const { return Width(width).Height(height); }
Builder Builder::Width(float width) const { return SizeAlong(0, width); }
Builder Builder::Height(float height) const { return SizeAlong(1, height); }

// Axis 0 is x and 1 is y. A stretched axis takes its length from the parent, so it is pinned to
// the centre before it gets one of its own.
Builder Builder::SizeAlong(int axis, float length) const {
  if (rect->IsStretched(axis)) rect->Pin(axis, 0.5f, 0);
  Vec2 size = rect->Size();
  size[axis] = length;
  rect->Resize(size);
  return *this;
}

Builder Builder::Pin(int axis, float fraction, float offset) const {
  rect->Pin(axis, fraction, offset);
  return *this;
}

Builder Builder::Anchor(float x, float y) const {
  // Pins both axes first, which ends any stretch; then both anchors go to one point and the pivot
  // onto it.
  At(0, 0);
  rect->SetAnchors({x, y}, {x, y});
  rect->SetAnchoredPosition({});
  return *this;
}

Builder Builder::Stretch(const Insets& margins) const {
  rect->StretchOverParent(margins);
  return *this;
}

Builder Builder::StretchX(float left, float right) const {
  rect->Span(0, left, right);
  return *this;
}

Builder Builder::StretchY(float top, float bottom) const {
  // Span takes the lower end first, and Y points up, so bottom comes before top.
  rect->Span(1, bottom, top);
  return *this;
}

Builder Builder::Pivot(float x, float y) const {
  rect->SetPivot({x, y});
  return *this;
}

Builder Builder::Scale(float x, float y) const {
  object->SetLocalScale({x, y, 1});
  return *this;
}

Builder Builder::Rotate(float degrees) const {
  object->SetLocalEulerAngles({0, 0, degrees});
  return *this;
}

Builder Builder::Sprite(std::string_view sprite) const {
  object->GetOrAdd<ui::Image>().SetSprite(sprite);
  return *this;
}

Builder Builder::Tint(const Color& color) const {
  Get<Graphic>().color = color;
  return *this;
}

// The top colour is the ordinary tint, so a later Tint changes only the top.
Builder Builder::Gradient(const Color& top, const Color& bottom) const {
  Get<ui::Image>().bottomColor = bottom;
  return Tint(top);
}

Builder Builder::KeepAspect() const {
  Get<ui::Image>().fit = ui::Image::Fit::Inside;
  return *this;
}

Builder Builder::Cover() const {
  Get<ui::Image>().fit = ui::Image::Fit::Cover;
  return *this;
}

Builder Builder::Additive() const {
  Get<ui::Image>().additive = true;
  return *this;
}

Builder Builder::Filled(ui::Image::FillMode mode, float fill) const {
  Get<ui::Image>().fillMode = mode;
  Get<ui::Image>().fill = fill;
  return *this;
}

Builder Builder::Font(ui::Font font) const {
  Get<ui::Label>().style.font = font;
  return *this;
}

// Sets both directions: without a second argument, an earlier vertical choice goes back to Middle.
Builder Builder::Align(ui::Align align, VerticalAlign vertical) const {
  Get<ui::Label>().style.align = align;
  Get<ui::Label>().style.verticalAlign = vertical;
  return *this;
}

Builder Builder::Wrap() const {
  Get<ui::Label>().style.wrap = true;
  return *this;
}

Builder Builder::Markup() const {
  Get<ui::Label>().style.markup = true;
  return *this;
}

Builder Builder::Tracking(float share) const {
  Get<ui::Label>().style.tracking = share;
  return *this;
}

Builder Builder::Shadow(const Color& color) const {
  auto& label = Get<ui::Label>();
  // Taken from the size at this moment: 72 gives 4.5 down, and a later change of size does not
  // move it.
  label.effects.shadowOffset = {0, -label.style.size / 16};
  label.effects.shadowColor = color;
  return *this;
}

Builder Builder::Outline(float width, const Color& color) const {
  Get<ui::Label>().effects.outlineWidth = width;
  Get<ui::Label>().effects.outlineColor = color;
  return *this;
}

// Uses the layout that is already there, so a second call changes the lines and spacing but leaves
// the padding and the rest.
Builder Builder::LayOut(int perLine, Vec2 spacing) const {
  auto& layout = object->GetOrAdd<Layout>();
  layout.perLine = perLine;
  layout.spacing = spacing;
  return *this;
}

Builder Builder::Padding(const Insets& padding) const {
  Get<Layout>().padding = padding;
  return *this;
}

Builder Builder::Gather(float x, float y) const {
  Get<Layout>().gather = {x, y};
  return *this;
}

Builder Builder::FitContent() const {
  if (auto* layout = object->Get<Layout>()) {
    layout->fitsContent = true;
    return *this;
  }
  auto& label = Get<ui::Label>();
  // A label starts stretched over its parent's width. Without wrapping it is pinned at its present
  // width, so that the text can set the size; a wrapping one keeps the stretch.
  if (!label.style.wrap) Width(rect->Width());
  label.FitToText();
  return *this;
}

Builder Builder::IgnoreLayout() const {
  rect->ignoresLayout = true;
  return *this;
}

Builder Builder::Clipped() const {
  object->GetOrAdd<Clip>();
  return *this;
}

Builder Builder::Scroll(ScrollView::Direction direction) const {
  auto& view = Clipped().BlocksTouch().Add<ScrollView>();
  view.direction = direction;
  const Builder content = Layer("Content").Into(view.content);
  // The content is pinned to the edge where it begins, with its pivot there, so it grows away from
  // that edge: downwards or to the right.
  return direction == ScrollView::Direction::Vertical ? content.Pivot(0.5f, 1).Top(0)
                                                      : content.Pivot(0, 0.5f).Left(0);
}

Builder Builder::Recycle(int columns, Vec2 cellSize, float spacing,
                         Templates::Builder buildCell) const {
  // Goes first, as it adds the ScrollView that Into looks up below. The content's builder is
  // dropped, and the caller gets this object's.
  Scroll();
  auto& list = Add<RecyclingList>();
  list.columns = columns;
  list.cellSize = cellSize;
  list.spacing = Vec2(spacing);
  list.buildCell = std::move(buildCell);
  return Into(list.view);
}

Builder Builder::Handle(std::string_view sprite, float size) const {
  auto& slider = Get<ui::Slider>();
  Image("Handle", sprite).Size(size).KeepAspect().Into(slider.handle);
  // Sets the value it already has, so that the new handle takes its place.
  slider.SetValue(slider.Value());
  return *this;
}

Builder Builder::Draggable(Action<float> onChanged) const {
  auto& slider = Get<ui::Slider>();
  slider.interactable = true;
  slider.onChanged = std::move(onChanged);
  return BlocksTouch();
}

// Each call overwrites the margin. OnClick, Draggable and Scroll call this with 0, so ask for a
// margin after them.
Builder Builder::BlocksTouch(float margin) const {
  rect->takesTouch = true;
  rect->touchMargin = margin;
  return *this;
}

Builder Builder::Untouchable() const {
  // Shares one AlphaGroup with Alpha, so the two can be combined.
  object->GetOrAdd<AlphaGroup>().takesTouch = false;
  return *this;
}

Builder Builder::Alpha(float alpha) const {
  object->GetOrAdd<AlphaGroup>().alpha = alpha;
  return *this;
}

Builder Builder::Hidden() const {
  object->SetActive(false);
  return *this;
}

Builder Builder::Named(std::string name) const {
  object->name = std::move(name);
  return *this;
}

}  // namespace Ostrel::ui
