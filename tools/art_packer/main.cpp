// Turns the packaged country flags into sprites: without their empty margin, and at half the size.
// Also stores a drawn sprite's rows unfiltered, which the game decodes in half the time.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

namespace {

namespace fs = std::filesystem;

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
constexpr int kMargin = 24;
constexpr int kCountryCodeLength = 2;

void PackFlag(const fs::path& from, const fs::path& to) {
  int width = 0;
  int height = 0;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> source(
      stbi_load(from.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
  const int innerWidth = width - 2 * kMargin;
  const int innerHeight = height - 2 * kMargin;
  if (!source || innerWidth < 2 || innerHeight < 2) {
    throw std::runtime_error("cannot read " + from.string());
  }

  const int outWidth = innerWidth / 2;
  const int outHeight = innerHeight / 2;
  const int innerStart = (kMargin * width + kMargin) * kChannels;
  std::vector<stbi_uc> out(static_cast<size_t>(outWidth) * outHeight * kChannels);
  stbir_resize_uint8_srgb(source.get() + innerStart, innerWidth, innerHeight, width * kChannels,
                          out.data(), outWidth, outHeight, 0, kChannels, kAlphaChannel, 0);
  if (!stbi_write_png(to.c_str(), outWidth, outHeight, kChannels, out.data(), 0)) {
    throw std::runtime_error("cannot write " + to.string());
  }
}

// The drawings' large smooth areas pack as well with rows left as they are, and the game's
// decoder is spared undoing a filter on every byte.
void StoreRowsPlain(const fs::path& picture) {
  int width = 0;
  int height = 0;
  int channels = 0;
  // In the channels it has: a picture without alpha stays without.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load(picture.c_str(), &width, &height, &channels, 0), stbi_image_free);
  if (!pixels) throw std::runtime_error("cannot read " + picture.string());
  constexpr int kBestCompression = 9;
  stbi_write_png_compression_level = kBestCompression;
  stbi_write_force_png_filter = 0;
  if (!stbi_write_png(picture.c_str(), width, height, channels, pixels.get(), 0)) {
    throw std::runtime_error("cannot write " + picture.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr,
               "usage: art_packer FLAG_FOLDER OUTPUT_FOLDER\n       art_packer --plain-rows "
               "PICTURE.png\n");
    return 2;
  }
  try {
    if (std::string_view(argv[1]) == "--plain-rows") {
      StoreRowsPlain(argv[2]);
      return 0;
    }
    const fs::path output = argv[2];
    fs::create_directories(output);
    for (const fs::path& file : fs::directory_iterator(argv[1])) {
      if (file.stem().string().size() == kCountryCodeLength)
        PackFlag(file, output / file.filename());
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "art_packer: {}\n", error.what());
    return 1;
  }
  return 0;
}
