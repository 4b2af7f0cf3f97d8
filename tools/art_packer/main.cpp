// Turns the packaged country flags into sprites: without their empty margin, and at half the size.
// Also stores a drawn sprite's rows unfiltered, which the game decodes in half the time.

#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "engine/os/files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
constexpr int kMargin = 24;
constexpr int kCountryCodeLength = 2;

// Encoded in memory, since the library ignores a write that fails, and then put in place whole.
void SavePng(const fs::path& file, int width, int height, int channels, const stbi_uc* pixels) {
  std::string bytes;
  const auto write = [](void* into, void* data, int size) {
    static_cast<std::string*>(into)->append(static_cast<const char*>(data), size);
  };
  if (!stbi_write_png_to_func(write, &bytes, width, height, channels, pixels, 0)) {
    throw std::runtime_error("cannot encode " + file.string());
  }
  if (const std::error_code error = Ostrel::ReplaceFile(file, bytes)) {
    throw std::system_error(error, "cannot write " + file.string());
  }
}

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
  SavePng(to, outWidth, outHeight, kChannels, out.data());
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
  SavePng(picture, width, height, channels, pixels.get());
}

}  // namespace

// What it prints goes through std::cerr, which fails quietly where a print that throws would end
// the program: when standard error is a file past the size limit, the exit code still tells.
int main(int argc, char** argv) {
  Ostrel::FailWritesRatherThanDie();
  if (argc != 3) {
    std::cerr << "usage: art_packer FLAG_FOLDER OUTPUT_FOLDER\n"
                 "       art_packer --plain-rows PICTURE.png\n";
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
    std::cerr << "art_packer: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
