#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/gpu/texture.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/typeface.h"

namespace Ostrel::ui {

// Starts to decode a large sprite on another thread, ahead of its first drawing.
void PrefetchSprite(std::string_view name);
// Has a sprite that many screens show at many sizes decoded on another thread as the first atlas
// is made, and keeps it, so that no screen waits for its file.
void KeepSprite(std::string_view name);

// Where a picture lies in a texture, with its alpha multiplied in.
struct Patch {
  // None for a picture with nothing in it.
  const Texture* texture = nullptr;
  // Of the picture's bottom left and top right corners.
  Box uv;
  // In texels.
  Vec2 size;
  // A glyph's top left corner, from the pen.
  Vec2 offset;
  // What lies inside a sprite's slice borders.
  enum class Middle { Mixed, Opaque, Clear } middle = Middle::Mixed;
};

// One texture that takes in sprites and glyphs as they are first drawn, each at about the size it
// is shown at, so that a whole screen is a draw or two with plain bilinear filtering. When it is
// full it is emptied, and the frame is painted again. A new sprite or glyph is prepared on the
// workers and left out of the painting that asked for it; the next waits for all such, and so a
// screen's first frame waits for the slowest of its pictures rather than for all of them in turn.
class Atlas {
 public:
  // Starts to decode the kept sprites, once a process.
  Atlas();

  // Takes in the sprites prepared since the last painting, and empties it if that overflowed;
  // patches taken before are then void. `now` is in seconds of real time.
  void BeginPainting(double now);
  // Whether a patch since then came back empty for want of room or for a sprite or glyph still
  // being prepared, which painting again will mend.
  bool IsIncomplete() const { return overflowed || !arriving.empty() || !arrivingGlyphs.empty(); }

  // At 1/`reduction` of its size.
  const Patch& OfSprite(const Sprite& sprite, int reduction, bool grey);
  const Patch& OfGlyph(Font font, const GlyphRequest& request);
  const Patch& White() const { return white; }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  // A sprite's picture as it will be shown: reduced, drained if grey, alpha multiplied in, framed.
  struct Prepared {
    Bitmap picture;
    Patch::Middle middle = Patch::Middle::Mixed;
  };

  struct GlyphEntry {
    Patch patch;
    std::future<GlyphPicture> coming;
  };

  struct SpriteEntry {
    Patch patch;
    // For a picture too large to share.
    std::unique_ptr<Texture> ownTexture;
    std::future<std::optional<Prepared>> coming;
    double lastUsed = 0;
  };

  // On a worker.
  static std::optional<Prepared> Prepare(const std::optional<Bitmap>& file, const Insets& slice,
                                         int reduction, bool grey);
  void Reset(Vec2i size);
  void TakeArrivals();
  // Of a picture framed by WithBorder, or empty.
  void Place(SpriteEntry& entry, Bitmap framed);
  Patch Add(Bitmap framed);
  std::optional<Vec2i> FindRoom(Vec2i size);

  std::unique_ptr<Texture> page;
  std::vector<Shelf> shelves;
  Patch white;
  std::map<std::tuple<const Sprite*, int, bool>, SpriteEntry> sprites;
  // Those of `sprites` being prepared.
  std::vector<SpriteEntry*> arriving;
  std::map<std::tuple<Font, int, float, float, float>, GlyphEntry> glyphs;
  std::vector<GlyphEntry*> arrivingGlyphs;
  bool overflowed = false;
  long painting = 0;
  // The painting for which patches are being added.
  long addingFor = 0;
  long lastReset = 0;
  double clock = 0;
  double lastResetTime = 0;
};

}  // namespace Ostrel::ui
