/*
 * Keeps pictures in blocks from malloc and converts between PNG data, colours and pixels. Decoding
 * takes over the decoder's block, while the sizing and copying constructors allocate one and fill
 * it at once. Sizes and block have to change together, since Count, computed from the sizes,
 * bounds the copies and spans.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/os/files.h"

namespace Ostrel {
namespace {

constexpr int kChannels = sizeof(Pixel);

// Rounds to the nearest step, so 0.5 gives 127.5 and then 128. What is not above 0 gives 0, and so
// does NaN, as it fails the comparison.
std::uint8_t ToByte(float value) {
  return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 1.0f) * 255)) : 0;
}

// Weighs colour by alpha: one opaque red pixel among three clear ones gives r = 255 * 255 / 255 =
// 255 and alpha (255 + 2) / 4 = 64, a fainter red but no darker one. The block must lie wholly
// inside the picture.
Pixel AverageOfBlock(const Bitmap& bitmap, int left, int top, int size) {
  std::int64_t r = 0, g = 0, b = 0, a = 0;
  for (int y = top; y < top + size; ++y) {
    const std::size_t first = static_cast<std::size_t>(y) * bitmap.Width() + left;
    for (const Pixel p : bitmap.Pixels().subspan(first, size)) {
      r += p.r * p.a;
      g += p.g * p.a;
      b += p.b * p.a;
      a += p.a;
    }
  }
  // Without alpha there is no weight to divide by.
  if (a == 0) return {};
  const auto mean = [](std::int64_t total, std::int64_t weight) {
    return static_cast<std::uint8_t>((total + weight / 2) / weight);
  };
  const std::int64_t count = std::int64_t{size} * size;
  return {mean(r, a), mean(g, a), mean(b, a), mean(a, count)};
}

}  // namespace

Pixel ToPixel(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color ToColor(Pixel pixel) {
  return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

void Bitmap::FreeBlock::operator()(Pixel* block) const { std::free(block); }

// Must use malloc, as FreeBlock gives blocks back with free. The memory is not initialised, so
// callers have to fill it.
Bitmap::Block Bitmap::Allocate(std::size_t count) {
  if (count == 0) return nullptr;
  if (count > std::numeric_limits<std::size_t>::max() / sizeof(Pixel)) throw std::bad_alloc();
  void* block = std::malloc(count * sizeof(Pixel));
  if (!block) throw std::bad_alloc();
  return Block(static_cast<Pixel*>(block));
}

// Negative sizes count as 0. Both sizes must be set before Allocate, since Count reads them; the
// order of the members in the class sees to that.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(Allocate(Count())) {
  std::fill_n(pixels.get(), Count(), fill);
}

Bitmap::Bitmap(const Bitmap& other)
    : width(other.width), height(other.height), pixels(Allocate(Count())) {
  std::copy_n(other.pixels.get(), Count(), pixels.get());
}

Bitmap& Bitmap::operator=(const Bitmap& other) {
  // The copy is made first, so this picture is unchanged if the allocation throws.
  if (this != &other) *this = Bitmap(other);
  return *this;
}

Bitmap::Bitmap(Bitmap&& other) noexcept
    : width(std::exchange(other.width, 0)),
      height(std::exchange(other.height, 0)),
      pixels(std::move(other.pixels)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
  width = std::exchange(other.width, 0);
  height = std::exchange(other.height, 0);
  pixels = std::move(other.pixels);
  return *this;
}

Bitmap Bitmap::Paint(int width, int height, const std::function<Color(Vec2)>& colorAt) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.At(x, y) = ToPixel(colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
  }
  return bitmap;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? Decode(*bytes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  int width = 0;
  int height = 0;
  // The decoder takes its blocks from malloc, four bytes to a pixel as asked.
  Block data(reinterpret_cast<Pixel*>(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), ToInt(bytes.size()),
                            &width, &height, nullptr, kChannels)));
  if (!data) return std::nullopt;
  Bitmap bitmap;
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels = std::move(data);
  return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
  if (Count() == 0) return false;
  // Into memory, since the library ignores a write that fails, and then put in place whole.
  std::string bytes;
  const auto write = [](void* into, void* data, int size) {
    static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
  };
  return stbi_write_png_to_func(write, &bytes, width, height, kChannels, pixels.get(), 0) != 0 &&
         !ReplaceFile(path, bytes);
}

// A source 8 wide at x = -3 on a picture 4 wide has first = 3 and count = min(8, 7) - 3 = 4, so
// its columns 3 to 6 land on 0 to 3.
void Bitmap::Paste(const Bitmap& source, int x, int y) {
  const int first = std::max(0, -x);
  const int count = std::min(source.width, width - x) - first;
  if (count <= 0) return;
  for (int row = std::max(0, -y); row < std::min(source.height, height - y); ++row) {
    std::copy_n(&source.pixels[source.IndexOf(first, row)], count, &At(x + first, y + row));
  }
}

void Bitmap::FlipVertically() {
  // A picture of width 0 may still have a height, and At would throw on its rows.
  if (Count() == 0) return;
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
  }
}

// Leftover columns and rows are dropped: 10x7 by 4 gives 2x1.
Bitmap Bitmap::Shrunk(int factor) const {
  if (factor <= 1) return *this;
  Bitmap small(width / factor, height / factor);
  Pixel* into = small.pixels.get();
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      *into++ = AverageOfBlock(*this, x * factor, y * factor, factor);
    }
  }
  return small;
}

// An x past the end of its row would otherwise name a pixel of the next one.
std::size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range(fmt::format("No pixel ({}, {}) in {}x{}", x, y, width, height));
  }
  return static_cast<std::size_t>(y) * width + x;
}

}  // namespace Ostrel
