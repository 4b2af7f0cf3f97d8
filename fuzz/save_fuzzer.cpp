// The saved progress: the text that a launch finds under the data key of the store.

#include "engine/core/log.h"
#include "data/data_manager.h"
#include "fuzz_support.h"

using namespace Ostrel;

namespace {

std::string LoadAndSave(std::string text) {
  KeyValueStore& store = Device::Get().store;
  store.SetString(DataManager::dataKey, std::move(text));
  DataManager::Instance().LoadData();
  DataManager::Instance().OnSaveData();
  return store.GetString(DataManager::dataKey);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Capture quiet;
  // One world for all runs, since reading the design tables at each would cost the most.
  static World world;
  Fuzz::StopTheClock();
  const std::string saved = LoadAndSave(std::string(Fuzz::Text(data, size)));
  if (saved.empty()) Fuzz::Fail("nothing was saved");
  // Whatever the game made of the input, its own save must come back as it was written.
  if (LoadAndSave(saved) != saved) Fuzz::Fail("a second launch changed the save");
  world.RunFrame(1.0f / 60);
  Fuzz::RequireNoFaults(world);
  return 0;
}
