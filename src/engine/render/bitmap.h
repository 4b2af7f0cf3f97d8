#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Ostrel {

// A colour as it is stored in pictures and vertices.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

Pixel ToPixel(const Color& color);
Color ToColor(Pixel pixel);

// A picture in main memory: top row first, alpha not premultiplied.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  Bitmap(const Bitmap& other);
  Bitmap& operator=(const Bitmap& other);
  Bitmap(Bitmap&& other) noexcept;
  Bitmap& operator=(Bitmap&& other) noexcept;
  ~Bitmap() = default;

  // Asks `colorAt` for the centre of every pixel, from (0, 0) top left to (1, 1) bottom right.
  static Bitmap Paint(int width, int height, const std::function<Color(Vec2)>& colorAt);
  // Empty when the file is missing or is no picture.
  static std::optional<Bitmap> LoadPng(const std::filesystem::path& path);
  // The same for the bytes of a file.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // As ReplaceFile does: false, and the old file as it was, if it can't be written whole.
  [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

  int Width() const { return width; }
  int Height() const { return height; }
  std::span<Pixel> Pixels() { return {pixels.get(), Count()}; }
  std::span<const Pixel> Pixels() const { return {pixels.get(), Count()}; }

  // Throws std::out_of_range outside the picture.
  Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  Pixel At(int x, int y) const { return pixels[IndexOf(x, y)]; }

  // Copies `source` with its top left corner at (x, y); what does not fit is left out.
  void Paste(const Bitmap& source, int x, int y);
  void FlipVertically();
  // Averages blocks of `factor` by `factor` pixels, weighted by alpha so that edges keep their hue.
  Bitmap Shrunk(int factor) const;

 private:
  // A block from malloc, which is where the decoder leaves a picture: it is taken over as it is.
  struct FreeBlock {
    void operator()(Pixel* block) const;
  };
  using Block = std::unique_ptr<Pixel[], FreeBlock>;

  static Block Allocate(std::size_t count);
  std::size_t Count() const { return static_cast<std::size_t>(width) * height; }
  std::size_t IndexOf(int x, int y) const;

  int width = 0;
  int height = 0;
  Block pixels;
};

}  // namespace Ostrel
