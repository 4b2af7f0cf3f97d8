/*
 * Looks up sprites by name, reading the size and borders at the first request and keeping them
 * until the program ends.
 */
#include "engine/ui/sprite.h"

#include <map>
#include <sstream>

#include <stb_image.h>

#include "engine/core/log.h"

namespace Ostrel::ui {
namespace {

Sprite ReadSprite(std::string_view name) {
  Sprite sprite{std::string(name)};
  if (name.empty()) return sprite;
  Vec2i size;
  // Reads the size from the file without decoding the pixels.
  if (!stbi_info(sprite.File().c_str(), &size.x, &size.y, nullptr)) {
    Log::Error("No sprite {}", name);
    return sprite;
  }
  sprite.size = size;
  // The borders are optional; without them they stay zero and the sprite is not sliced.
  if (const auto borders = ReadFile(sprite.File().replace_extension(".slice"))) {
    Insets& slice = sprite.slice;
    std::istringstream(*borders) >> slice.left >> slice.top >> slice.right >> slice.bottom;
  }
  return sprite;
}

}  // namespace

const Sprite& Sprite::Named(std::string_view name) {
  // Packed files never change, so one catalogue serves every world.
  static std::map<std::string, Sprite, std::less<>> known;
  const auto found = known.find(name);
  // A missing sprite is stored too, so it is not sought again. Map entries do not move when others
  // are added, so the returned references stay valid.
  return (found != known.end() ? found : known.emplace(name, ReadSprite(name)).first)->second;
}

Path Sprite::File() const { return AssetPath(fmt::format("sprites/{}.png", name)); }

}  // namespace Ostrel::ui
