#include "data/data_manager.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/os/device.h"
#include "framework/storage/archive.h"

namespace Ostrel {
namespace {

// Null when there is nothing to go on. A record that holds a value too large, too deep or not
// UTF-8 starts afresh on its own, so that the rest of the progress is kept.
Json ReadSavedProgress(KeyValueStore& store) {
  const std::string text = store.GetString(DataManager::dataKey);
  if (text.empty()) return {};
  std::vector<std::string> refused;
  Json saved;
  try {
    saved = Json(Json::ParseMembers(text, refused));
  } catch (const JsonError&) {
  }
  if (!saved.IsObject() || !refused.empty()) store.SetAside(DataManager::dataKey);
  for (const std::string& record : refused) {
    Log::Error(
        "The saved {} holds a value that can't be read (too large, too deep or not UTF-8), "
        "and starts afresh",
        record);
  }
  return saved;
}

}  // namespace

void DataManager::OnCreate() {
  SingletonDontDestroy::OnCreate();
  if (&Instance() == this) LoadData();
}

void DataManager::LoadData() {
  loaded = false;
  const Json saved = ReadSavedProgress(Device::Get().store);
  gameData = {};
  Framework::Archive::Read(saved, gameData);
  isNextDay = !saved["DayPrefs"].IsObject();
  gameData.OnLoad();
  loaded = true;
}

void DataManager::OnSaveData() {
  // A load that broke off, for want of the tables, must not replace a good save.
  if (!loaded) return;
  OnSave();
  gameData.OnSave();
  KeyValueStore& store = Device::Get().store;
  store.SetString(dataKey, Framework::Archive::Write(gameData).Dump());
  store.Save();
}

DateTime DataManager::GetTimeNow() const {
  const Clock& clock = Device::Get().clock;
  return isTestTime ? clock.DeviceNow() : clock.Now();
}

void DataManager::OnAppPause(bool paused) {
  if (paused) OnSaveData();
}

void DataManager::OnAppFocus(bool focused) {
  if (!focused) OnSaveData();
}

}  // namespace Ostrel
