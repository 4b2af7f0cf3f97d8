#include "engine/ui/draw/painter.h"

namespace Ostrel::ui {
namespace {

// A shape that covers this share of the screen is worth a draw of its own, if that spares it the
// blending or the texture: without a GPU, the pixels cost far more than the draws.
constexpr float kLargeShare = 1.0f / 16;
// How far a reduced sprite may be stretched before the next larger one is taken.
constexpr float kMaxMagnification = 1.15f;
// Smaller text is also rastered half a pixel along, which keeps its letters evenly spaced.
constexpr float kSmallTextPixels = 26;
constexpr float kMaxGlyphPixels = 400;
constexpr int kHoleSegments = 48;
constexpr int kRehearsalFrame = 5;

float Area(const Box& box) { return box.Size().x * box.Size().y; }

Vec2 Clockwise(float degrees) { return {std::sin(Radians(degrees)), std::cos(Radians(degrees))}; }

// The largest whole factor that leaves the sprite about a texel for each pixel.
int ReductionFor(const Sprite& sprite, float pixelsPerTexel) {
  const float limit =
      std::min(kMaxMagnification / pixelsPerTexel, std::min(sprite.size.x, sprite.size.y));
  int reduction = 1;
  while (static_cast<float>(reduction * 2) <= limit) reduction *= 2;
  return reduction;
}

// By how much a sliced sprite's borders must shrink to fit.
float SliceShrink(const Sprite& sprite, const Box& box, int axis) {
  const float borders = sprite.slice.Total()[axis];
  return borders > box.Size()[axis] ? box.Size()[axis] / borders : 1;
}

}  // namespace

void Painter::Begin(Vec2i screenSize, const Box& usableArea, double now) {
  usable = usableArea;
  screen = {Vec2(0), Vec2(screenSize)};
  coversScreen = false;
  batcher.Clear();
  borrowed.clear();
  atlas.BeginPainting(now);
}

void Painter::Submit() {
  // Early, so that no screen stalls as it first opens, but not so early as to delay the launch.
  if (++framesDrawn == kRehearsalFrame) {
    for (const bool opaque : {false, true}) {
      batcher.Rehearse({nullptr, opaque});
      batcher.Rehearse({atlas.White().texture, opaque});
    }
  }
  batcher.Submit(screen.Size());
}

bool Painter::CanShow(const Box& box) const {
  return !look.toScreen.Bounds(box).Within(look.clip).IsEmpty();
}

bool Painter::Shows(const Brush& brush) const {
  return std::max(brush.top.a, brush.bottom.a) > 0 && CanShow(brush.window);
}

float Painter::Detail() const {
  const float scale = glm::length(look.toScreen.y) / look.density;
  return look.density * (scale < 1.25f ? 1.0f : scale < 1.75f ? 1.5f : 2.0f);
}

bool Painter::IsOnPixelGrid() const {
  const Affine& placement = look.toScreen;
  return placement.IsUpright() && std::abs(placement.x.x - Detail()) < 1e-4f &&
         std::abs(placement.y.y - Detail()) < 1e-4f;
}

Color Painter::Finished(const Color& color, bool additive) const {
  const Color tinted = color * look.tint;
  const float alpha = Clamp01(tinted.a);
  return tinted.Shade(alpha).WithAlpha(additive ? 0 : alpha);
}

void Painter::DrawColor(const Brush& brush) {
  if (Shows(brush)) DrawPart(atlas.White(), brush.box, atlas.White().uv, brush, true);
}

void Painter::DrawTexture(const TexturePtr& texture, const Brush& brush) {
  if (!Shows(brush)) return;
  borrowed.push_back(texture);
  DrawPart({texture.get()}, brush.box, {{0, 1}, {1, 0}}, brush, false);
}

void Painter::DrawSprite(const Sprite& sprite, const Brush& brush, SpriteOptions options) {
  if (!Shows(brush)) return;
  const Vec2 stretch = brush.box.Size() / sprite.size;
  // Corners shrink with the height alone, so that a bar that is nearly empty keeps its thickness.
  const float scale =
      options.sliced ? SliceShrink(sprite, brush.box, 1) : std::max(stretch.x, stretch.y);
  const Patch& patch = atlas.OfSprite(sprite, ReductionFor(sprite, scale * Detail()), options.grey);
  if (!patch.texture) return;
  if (options.sliced) return DrawSliced(sprite, patch, brush, scale);
  DrawPart(patch, brush.box, patch.uv, brush,
           !sprite.IsSliced() && patch.middle == Patch::Middle::Opaque);
}

void Painter::DrawSliced(const Sprite& sprite, const Patch& patch, const Brush& brush,
                         float shrink) {
  const Insets& slice = sprite.slice;
  const float across = std::min(shrink, SliceShrink(sprite, brush.box, 0));
  const Box middle = brush.box.Inset(
      {slice.left * across, slice.top * shrink, slice.right * across, slice.bottom * shrink});
  const Box source = Box{Vec2(0), sprite.size}.Inset(slice);
  const std::array at{brush.box.min, middle.min, middle.max, brush.box.max};
  const std::array uv{patch.uv.min, patch.uv.At(source.min / sprite.size),
                      patch.uv.At(source.max / sprite.size), patch.uv.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Patch::Middle inside = x == 1 && y == 1 ? patch.middle : Patch::Middle::Mixed;
      if (inside == Patch::Middle::Clear) continue;
      DrawPart(patch, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
               {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, brush,
               inside == Patch::Middle::Opaque);
    }
  }
}

void Painter::DrawPart(const Patch& patch, const Box& box, const Box& uv, const Brush& brush,
                       bool opaque) {
  if (box.IsEmpty()) return;
  const auto colorAt = [&](float y) {
    const float share = InverseLerp(brush.box.min.y, brush.box.max.y, y);
    return Finished(Mix(brush.bottom, brush.top, share), brush.additive);
  };
  const Color top = colorAt(box.max.y);
  const Color bottom = colorAt(box.min.y);
  Polygon polygon = Polygon::Of(box, uv, top, bottom);
  polygon.CutTo(brush.window);
  if (brush.sweep >= 360) {
    return EmitLocal(polygon, patch, opaque && top.a >= 1 && bottom.a >= 1, IsOnPixelGrid());
  }
  // A sector of up to half a turn is convex.
  for (const float from : {0.0f, 180.0f}) {
    if (brush.sweep <= from) break;
    Polygon sector = polygon;
    sector.Cut(brush.box.Centre(), Clockwise(brush.sweepStart + from + 90));
    if (brush.sweep < from + 180) {
      sector.Cut(brush.box.Centre(), Clockwise(brush.sweepStart + brush.sweep - 90));
    }
    EmitLocal(sector, patch, false, false);
  }
}

void Painter::DrawText(const TextLayout& text, const Ink& ink) {
  if (ink.color.a <= 0) return;
  const GlyphRequest request{.size = std::min(text.FontSize() * Detail(), kMaxGlyphPixels),
                             .spread = ink.spread * Detail()};
  for (const PlacedGlyph& glyph : text.Glyphs()) {
    if (glyph.character <= ' ') continue;
    const Color color =
        ink.usesMarkup && glyph.color ? glyph.color->WithAlpha(ink.color.a) : ink.color;
    DrawGlyph(glyph, request, glyph.position + ink.offset, Finished(color));
  }
}

void Painter::DrawGlyph(const PlacedGlyph& glyph, GlyphRequest request, Vec2 pen,
                        const Color& color) {
  request.glyph = glyph.glyph;
  Affine fromTexels = look.toScreen * Affine{{1 / Detail(), 0}, {0, 1 / Detail()}, pen};
  if (IsOnPixelGrid()) {
    const Vec2 steps(request.size < kSmallTextPixels ? 2 : 1, 1);
    const Vec2 nearest = glm::round(fromTexels.origin * steps) / steps;
    fromTexels.origin = glm::floor(nearest);
    request.shift = nearest.x - fromTexels.origin.x;
  }
  const Patch& patch = atlas.OfGlyph(glyph.font, request);
  if (!patch.texture) return;
  const Box box{patch.offset - Vec2(0, patch.size.y), patch.offset + Vec2(patch.size.x, 0)};
  Polygon polygon = Polygon::Of(box, patch.uv, color, color);
  for (Corner& corner : polygon.Corners()) corner.position = fromTexels(corner.position);
  Emit(polygon, patch, false);
}

void Painter::DrawHole(const Box& box, float softness, const Color& color) {
  const Box ellipse = look.toScreen.Bounds(box);
  const float beyondScreen =
      glm::distance(ellipse.Centre(), screen.Centre()) + glm::length(screen.Size());
  const Color dim = Finished(color);
  // Rings from the clear edge outward; the last one reaches past the screen's corners.
  const auto corner = [&](int segment, int ring) {
    const Vec2 direction =
        Clockwise(360.0f * static_cast<float>(segment % kHoleSegments) / kHoleSegments);
    const Vec2 radius = ellipse.Size() / 2.0f * (ring == 0 ? 1 - softness / 2 : 1 + softness / 2);
    const Vec2 reach = ring == 2 ? radius + beyondScreen : radius;
    return Corner{ellipse.Centre() + direction * reach, {}, ring == 0 ? kClear : dim};
  };
  for (int segment = 0; segment < kHoleSegments; ++segment) {
    for (const int ring : {0, 1}) {
      Polygon polygon(corner(segment, ring), corner(segment + 1, ring),
                      corner(segment + 1, ring + 1), corner(segment, ring + 1));
      polygon.CutTo(look.clip);
      batcher.Add(polygon, {});
    }
  }
}

void Painter::EmitLocal(Polygon polygon, const Patch& patch, bool opaque, bool snap) {
  for (Corner& corner : polygon.Corners()) {
    corner.position = look.toScreen(corner.position);
    // The nudge keeps two edges that meet on a half pixel from rounding apart.
    if (snap) corner.position = glm::round(corner.position + 0.01f);
  }
  Emit(polygon, patch, opaque);
}

void Painter::Emit(Polygon& polygon, const Patch& patch, bool opaque) {
  polygon.CutTo(look.clip);
  const Box bounds = polygon.Bounds();
  if (bounds.IsEmpty()) return;
  if (Area(bounds) < Area(screen) * kLargeShare) return batcher.Add(polygon, {patch.texture});

  if (opaque && look.toScreen.IsUpright() && Area(bounds.Within(usable)) >= Area(usable) - 1) {
    batcher.Clear();
    coversScreen = true;
  }
  batcher.Add(polygon, {&patch == &atlas.White() ? nullptr : patch.texture, opaque});
}

}  // namespace Ostrel::ui
