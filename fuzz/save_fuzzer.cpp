// The saved progress: the text that a launch finds under the data key of the store. Each record
// that it names is read as a load reads it, mended by its load step and written as a save writes
// it, over the progress of a launch that found nothing. The records that it leaves out would be
// the same at every run, and a save of all of them would take most of the time of a run.

#include "engine/core/log.h"
#include "framework/storage/archive.h"
#include "data/data_manager.h"
#include "fuzz_support.h"

using namespace Ostrel;
using Framework::Archive;

namespace {

const GameData& NewPlayer() {
  static const GameData progress = [] {
    Device::Get().store.SetString(DataManager::dataKey, "");
    DataManager::Instance().LoadData();
    return Progress();
  }();
  return progress;
}

// In the order of a load: all are read before the first load step runs. The day always is, since
// it decides which of the other load steps count a new day.
std::string LoadAndSave(const Json& saved) {
  GameData& data = Progress();
  data = NewPlayer();
  DataManager::Instance().isNextDay = !saved["DayPrefs"].IsObject();
  const auto named = [&](std::string_view name) {
    return name == "DayPrefs" || saved.Find(name) != nullptr;
  };
  GameData::ForEachRecord(data, [&](const char* name, auto& record) {
    if (!named(name)) return;
    record = {};
    Archive::Read(saved[name], record);
  });
  GameData::ForEachRecord(data, [&](const char* name, auto& record) {
    if (named(name)) record.OnLoad();
  });
  Json::Members written;
  GameData::ForEachRecord(data, [&](const char* name, auto& record) {
    if (!named(name)) return;
    record.OnSave();
    written.push_back({name, Archive::Write(record)});
  });
  return Json(std::move(written)).Dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Capture quiet;
  // One world for all runs, since reading the design tables at each would cost the most.
  static World world;
  Fuzz::StopTheClock();
  NewPlayer();
  // What is no object the game keeps aside, and starts afresh.
  const std::optional<Json> saved = Json::TryParse(Fuzz::Text(data, size));
  if (!saved || !saved->IsObject()) return 0;
  const std::string written = LoadAndSave(*saved);
  // Whatever the game made of the input, its own save must come back as it was written.
  if (LoadAndSave(Json::Parse(written)) != written) Fuzz::Fail("a second launch changed the save");
  Fuzz::RequireNoFaults(world);
  return 0;
}
