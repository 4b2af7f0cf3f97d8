#include "engine/ui/text/typeface.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <stb_truetype.h>

#include "engine/os/files.h"

namespace Ostrel::ui {
namespace {

constexpr std::array kFontFiles{"fonts/LeagueSpartan-Bold.otf", "fonts/LeagueSpartan-ExtraBold.otf",
                                "fonts/Inter-Medium.otf", "fonts/Inter-Bold.otf"};

// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  const auto width = static_cast<int>(coverage.width);
  const auto height = static_cast<int>(coverage.rows);
  // A clear border lets the edges fade when the glyph is drawn off the pixel grid.
  GlyphPicture picture{Bitmap(width + 2, height + 2), Vec2(glyph.left - 1, glyph.top + 1)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.bitmap.At(x + 1, y + 1) = {255, 255, 255, coverage.buffer[y * coverage.pitch + x]};
    }
  }
  return picture;
}

// A FreeType library of one thread's own, with a face of the font file: FreeType is safe across
// threads only that way.
struct Rasterer {
  explicit Rasterer(std::shared_ptr<const std::string> file) : bytes(std::move(file)) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    if (FT_Init_FreeType(&library) || FT_Stroker_New(library, &stroker) ||
        FT_New_Memory_Face(library, data, std::ssize(*bytes), 0, &face)) {
      face = nullptr;
    }
  }
  ~Rasterer() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
  Rasterer(const Rasterer&) = delete;
  Rasterer& operator=(const Rasterer&) = delete;

  // The face reads from the bytes for as long as it lives.
  std::shared_ptr<const std::string> bytes;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FT_Stroker stroker = nullptr;
};

}  // namespace

// The measures come from stb, which unlike FreeType reads these fonts' kerning.
struct Typeface::Native {
  std::shared_ptr<const std::string> bytes;
  // The main thread's, which also finds the glyphs.
  std::unique_ptr<Rasterer> own;
  stbtt_fontinfo measures{};
  float scale = 0;
  float capHeight = 0;
};

const Typeface& Typeface::Of(Font font) {
  static std::array<std::unique_ptr<Typeface>, kFontFiles.size()> loaded;
  const auto index = static_cast<std::size_t>(font);
  if (!loaded.at(index)) loaded[index] = std::make_unique<Typeface>(kFontFiles[index]);
  return *loaded[index];
}

Typeface::Typeface(std::string_view file) : native(std::make_unique<Native>()) {
  native->bytes = std::make_shared<const std::string>(ReadFile(AssetPath(file)).value_or(""));
  native->own = std::make_unique<Rasterer>(native->bytes);
  const auto* bytes = reinterpret_cast<const unsigned char*>(native->bytes->data());
  if (!native->own->face || !stbtt_InitFont(&native->measures, bytes, 0)) {
    throw std::runtime_error("Cannot load the font " + AssetPath(file).string());
  }
  native->scale = stbtt_ScaleForMappingEmToPixels(&native->measures, 1);
  int top = 0;
  stbtt_GetCodepointBox(&native->measures, 'H', nullptr, nullptr, nullptr, &top);
  native->capHeight = static_cast<float>(top) * native->scale;
}

Typeface::~Typeface() = default;

int Typeface::GlyphOf(char32_t character) const {
  return static_cast<int>(FT_Get_Char_Index(native->own->face, character));
}

float Typeface::Advance(int glyph) const {
  int advance = 0;
  stbtt_GetGlyphHMetrics(&native->measures, glyph, &advance, nullptr);
  return static_cast<float>(advance) * native->scale;
}

float Typeface::Kerning(int left, int right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&native->measures, left, right)) *
         native->scale;
}

float Typeface::CapHeight() const { return native->capHeight; }

GlyphPicture Typeface::Raster(const GlyphRequest& request) const {
  // Made on the thread's first glyph of this face, and kept while the thread lasts.
  thread_local std::map<const Typeface*, std::unique_ptr<Rasterer>> others;
  std::unique_ptr<Rasterer>& other = others[this];
  if (!other) other = std::make_unique<Rasterer>(native->bytes);
  Rasterer& rasterer = *other;
  FT_Face face = rasterer.face;
  if (!face) return {};
  if (FT_Set_Char_Size(face, 0, ToFixed(request.size), 0, 0) ||
      FT_Load_Glyph(face, request.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return {};
  }
  FT_Outline_Translate(&face->glyph->outline, ToFixed(request.shift), 0);
  FT_Glyph glyph = nullptr;
  if (FT_Get_Glyph(face->glyph, &glyph)) return {};
  if (request.spread > 0) {
    FT_Stroker_Set(rasterer.stroker, ToFixed(request.spread), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, rasterer.stroker, false, true);
  }
  const bool rastered = !FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
  const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(glyph, FT_Done_Glyph);
  return rastered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

}  // namespace Ostrel::ui
