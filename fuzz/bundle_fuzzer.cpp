// A downloaded map: the track reader and the track check, and for a track that passes them the
// build of the map that is then raced.

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "race/track/map_builder.h"
#include "fuzz_support.h"

using namespace Ostrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Capture quiet;
  World world;
  Templates::Builder builder;
  try {
    builder = LoadMapTemplate(Fuzz::Text(data, size), "map_21.bundle");
  } catch (const JsonError&) {
    // The map manager logs it and races the built-in map.
    return 0;
  }
  Templates::Instantiate("Map", builder);
  world.RunFrame(1.0f / 60);
  Fuzz::RequireNoFaults(world);
  return 0;
}
