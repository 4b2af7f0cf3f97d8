#include "engine/ui/draw/atlas.h"

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/workers.h"

namespace Ostrel::ui {
namespace {

// At 540 pixels across, this holds the lobby and the race together. No side of a texture here is a
// power of two: for each kind of size, Mesa without a GPU stops to compile the shader again.
constexpr Vec2i kFirstSize{1020, 1530};
constexpr int kLargestSide = 4 * kFirstSize.x;
// A picture that would take more of the atlas than this gets a texture of its own.
constexpr float kLargestShare = 1.0f / 32;
constexpr int kShelfStep = 4;
// In seconds of real time, not in paintings, which come as seldom as the frames are drawn. An
// atlas that fills up again this soon is too small for the screen.
constexpr double kShortLife = 5;
// A large picture unseen this long gives its texture back.
constexpr double kLargePictureLife = 30;

std::map<const Sprite*, std::future<std::optional<Bitmap>>> prefetched;
// What is kept of a kept sprite's file: only its alpha where the picture is white wherever it
// shows, which the rays are, at a quarter of the memory.
struct KeptFile {
  static KeptFile Of(std::optional<Bitmap> file) {
    if (!file) return {};
    const std::span<const Pixel> pixels = file->Pixels();
    const auto isWhite = [](Pixel p) {
      return p.a == 0 || (p.r == 255 && p.g == 255 && p.b == 255);
    };
    if (!std::ranges::all_of(pixels, isWhite)) return {.whole = std::move(file)};
    KeptFile kept{.size = {file->Width(), file->Height()}};
    kept.alpha.reserve(pixels.size());
    for (const Pixel p : pixels) kept.alpha.push_back(p.a);
    return kept;
  }

  // Of one kept as its alpha. Transparent pixels come back white, which is the same once the alpha
  // is multiplied in.
  Bitmap White() const {
    Bitmap picture(size.x, size.y);
    std::ranges::transform(alpha, picture.Pixels().begin(), [](std::uint8_t a) {
      return Pixel{255, 255, 255, a};
    });
    return picture;
  }

  Vec2i size{0};
  std::vector<std::uint8_t> alpha;
  std::optional<Bitmap> whole;
};

// Not started until an atlas is made, as nothing undrawn needs them.
std::map<const Sprite*, std::shared_future<KeptFile>> kept;
bool atlasMade = false;

void StartKeeping(const Sprite& sprite, std::shared_future<KeptFile>& file) {
  if (file.valid()) return;
  file = Workers::Shared()
             .Run([path = sprite.File()] { return KeptFile::Of(Bitmap::LoadPng(path)); })
             .share();
}

// Glyphs are small and many: one thread of their own, beside the pictures' workers, keeps to one
// more copy of each font in memory.
Workers& GlyphWorker() {
  static Workers worker(1);
  return worker;
}

std::future<std::optional<Bitmap>> StartLoading(const Sprite& sprite) {
  return Workers::Shared().Run([file = sprite.File()] { return Bitmap::LoadPng(file); });
}

// Not valid for a sprite that was not prefetched, or whose picture was taken already.
std::shared_future<std::optional<Bitmap>> EarlyFile(const Sprite& sprite) {
  auto early = prefetched.extract(&sprite);
  return early ? early.mapped().share() : std::shared_future<std::optional<Bitmap>>();
}

// Each channel times alpha over 255, rounded down, from a table that spares the divisions.
void Premultiply(Bitmap& picture) {
  static const auto kProducts = [] {
    std::array<std::array<std::uint8_t, 256>, 256> table{};
    for (int alpha = 0; alpha < 256; ++alpha) {
      for (int channel = 0; channel < 256; ++channel) {
        table[alpha][channel] = static_cast<std::uint8_t>(channel * alpha / 255);
      }
    }
    return table;
  }();
  for (Pixel& p : picture.Pixels()) {
    if (p.a == 255) continue;
    const auto& scaled = kProducts[p.a];
    p = {scaled[p.r], scaled[p.g], scaled[p.b], p.a};
  }
}

void DrainHues(Bitmap& picture) {
  for (Pixel& p : picture.Pixels()) {
    p.r = p.g = p.b = static_cast<std::uint8_t>((p.r * 77 + p.g * 150 + p.b * 29) / 256);
  }
}

// Repeats the outermost pixels once, so that filtering at an edge reads no neighbour. Every
// picture is framed so on the thread that prepares it, and goes into a texture framed.
Bitmap WithBorder(const Bitmap& picture) {
  Bitmap framed(picture.Width() + 2, picture.Height() + 2);
  framed.Paste(picture, 1, 1);
  for (int y = 1; y <= picture.Height(); ++y) {
    framed.At(0, y) = framed.At(1, y);
    framed.At(picture.Width() + 1, y) = framed.At(picture.Width(), y);
  }
  for (int x = 0; x < framed.Width(); ++x) {
    framed.At(x, 0) = framed.At(x, 1);
    framed.At(x, picture.Height() + 1) = framed.At(x, picture.Height());
  }
  return framed;
}

Vec2i InnerSize(const Bitmap& framed) { return {framed.Width() - 2, framed.Height() - 2}; }

// Of a framed picture put in at `corner`.
Patch PatchAt(const Texture& texture, Vec2 corner, Vec2 size) {
  const Vec2 whole(texture.Width(), texture.Height());
  const Vec2 topLeft = (corner + 1.0f) / whole;
  const Vec2 bottomRight = topLeft + size / whole;
  return {&texture, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, size};
}

// Stops at the first alpha that differs from the first.
Patch::Middle MiddleOf(const Bitmap& picture, const Insets& borders) {
  const int left = std::max(0, ToInt(borders.left));
  const int right = std::min(picture.Width() - ToInt(borders.right), picture.Width());
  const int top = std::max(0, ToInt(borders.top));
  const int bottom = std::min(picture.Height() - ToInt(borders.bottom), picture.Height());
  if (left >= right || top >= bottom) return Patch::Middle::Mixed;
  const std::span<const Pixel> pixels = picture.Pixels();
  const std::uint8_t first = pixels[static_cast<std::size_t>(top) * picture.Width() + left].a;
  if (first != 0 && first != 255) return Patch::Middle::Mixed;
  for (int y = top; y < bottom; ++y) {
    const auto row = pixels.subspan(static_cast<std::size_t>(y) * picture.Width() + left,
                                    static_cast<std::size_t>(right - left));
    if (std::ranges::any_of(row, [first](Pixel p) { return p.a != first; })) {
      return Patch::Middle::Mixed;
    }
  }
  return first == 255 ? Patch::Middle::Opaque : Patch::Middle::Clear;
}

}  // namespace

void PrefetchSprite(std::string_view name) {
  const Sprite& sprite = Sprite::Named(name);
  prefetched[&sprite] = StartLoading(sprite);
}

void KeepSprite(std::string_view name) {
  const Sprite& sprite = Sprite::Named(name);
  std::shared_future<KeptFile>& file = kept[&sprite];
  if (atlasMade) StartKeeping(sprite, file);
}

Atlas::Atlas() : lastReset(-1), lastResetTime(-kShortLife) {
  Reset(kFirstSize);
  atlasMade = true;
  for (auto& [sprite, file] : kept) StartKeeping(*sprite, file);
}

void Atlas::BeginPainting(double now) {
  ++painting;
  clock = now;
  std::erase_if(sprites, [this](const auto& each) {
    return each.second.ownTexture && clock - each.second.lastUsed > kLargePictureLife;
  });
  TakeArrivals();
  if (!overflowed) return;
  Vec2i size(page->Width(), page->Height());
  if (clock - lastResetTime < kShortLife && size.x < kLargestSide)
    size[size.y > size.x ? 0 : 1] *= 2;
  lastReset = painting;
  lastResetTime = clock;
  Reset(size);
}

void Atlas::Reset(Vec2i size) {
  page = nullptr;
  page = std::make_unique<Texture>(size.x, size.y);
  shelves.clear();
  glyphs.clear();
  std::erase_if(sprites, [](const auto& each) { return !each.second.ownTexture; });
  overflowed = false;
  white = Add(WithBorder(Bitmap(2, 2, {255, 255, 255, 255})));
  white.middle = Patch::Middle::Opaque;
}

const Patch& Atlas::OfSprite(const Sprite& sprite, int reduction, bool grey) {
  const auto [found, isNew] = sprites.try_emplace({&sprite, reduction, grey});
  SpriteEntry& entry = found->second;
  entry.lastUsed = clock;
  if (!isNew) return entry.patch;
  const auto held = kept.find(&sprite);
  entry.coming = Workers::Shared().Run(
      [early = EarlyFile(sprite), path = sprite.File(),
       file = held == kept.end() ? std::shared_future<KeptFile>() : held->second,
       slice = sprite.slice, reduction, grey]() mutable {
        // A prefetched picture, or a kept one that is whole, is read where it lies, not copied.
        if (file.valid()) {
          const KeptFile& held = file.get();
          if (held.alpha.empty()) return Prepare(held.whole, slice, reduction, grey);
          return Prepare(held.White(), slice, reduction, grey);
        }
        if (early.valid()) return Prepare(early.get(), slice, reduction, grey);
        return Prepare(Bitmap::LoadPng(path), slice, reduction, grey);
      });
  arriving.push_back(&entry);
  return entry.patch;
}

std::optional<Atlas::Prepared> Atlas::Prepare(const std::optional<Bitmap>& file,
                                              const Insets& slice, int reduction, bool grey) {
  if (!file) return std::nullopt;
  // At its own size a picture is framed straight from the file, with no copy between.
  const Bitmap reduced = reduction > 1 ? file->Shrunk(reduction) : Bitmap();
  const Bitmap& picture = reduction > 1 ? reduced : *file;
  if (picture.Pixels().empty()) return std::nullopt;
  // Draining and multiplying leave the alpha as it is.
  Prepared prepared{WithBorder(picture),
                    MiddleOf(picture, slice * (1.0f / static_cast<float>(reduction)))};
  if (grey) DrainHues(prepared.picture);
  Premultiply(prepared.picture);
  return prepared;
}

// As the painting that asked for them would have, so that what does not fit an atlas just
// emptied is left out rather than emptying it again.
void Atlas::TakeArrivals() {
  addingFor = painting - 1;
  for (SpriteEntry* entry : std::exchange(arriving, {})) {
    std::optional<Prepared> prepared = entry->coming.get();
    if (!prepared) continue;
    Place(*entry, std::move(prepared->picture));
    entry->patch.middle = prepared->middle;
  }
  for (GlyphEntry* entry : std::exchange(arrivingGlyphs, {})) {
    GlyphPicture picture = entry->coming.get();
    entry->patch = Add(std::move(picture.bitmap));
    entry->patch.offset = picture.offset;
  }
  addingFor = painting;
}

void Atlas::Place(SpriteEntry& entry, Bitmap framed) {
  const Vec2 size(InnerSize(framed));
  const Vec2 pageSize(page->Width(), page->Height());
  if (size.x * size.y <= pageSize.x * pageSize.y * kLargestShare && size.x < pageSize.x / 2) {
    entry.patch = Add(std::move(framed));
  } else {
    entry.ownTexture = std::make_unique<Texture>(framed.Width(), framed.Height());
    entry.ownTexture->Paste(std::move(framed), 0, 0);
    entry.patch = PatchAt(*entry.ownTexture, Vec2i(0), size);
  }
}

const Patch& Atlas::OfGlyph(Font font, const GlyphRequest& request) {
  const auto [found, isNew] =
      glyphs.try_emplace({font, request.glyph, request.size, request.spread, request.shift});
  GlyphEntry& entry = found->second;
  if (!isNew) return entry.patch;
  entry.coming = GlyphWorker().Run([&face = Typeface::Of(font), request] {
    GlyphPicture picture = face.Raster(request);
    Premultiply(picture.bitmap);
    if (!picture.bitmap.Pixels().empty()) picture.bitmap = WithBorder(picture.bitmap);
    return picture;
  });
  arrivingGlyphs.push_back(&entry);
  return entry.patch;
}

Patch Atlas::Add(Bitmap framed) {
  if (framed.Pixels().empty()) return {};
  const Vec2i size = InnerSize(framed);
  const std::optional<Vec2i> corner = FindRoom(size + 2);
  if (!corner) {
    // What does not fit the largest atlas even when that was just emptied is left out.
    overflowed = addingFor != lastReset || page->Width() < kLargestSide;
    return {};
  }
  page->Paste(std::move(framed), corner->x, corner->y);
  return PatchAt(*page, *corner, size);
}

std::optional<Vec2i> Atlas::FindRoom(Vec2i size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
    return each.height >= height && each.height <= height * 3 / 2 &&
           each.used + size.x <= page->Width();
  });
  if (shelf == shelves.end()) {
    const int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > page->Height() || size.x > page->Width()) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {y, height});
  }
  return Vec2i(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

}  // namespace Ostrel::ui
