#pragma once

#include <string>

#include "engine/os/date_time.h"
#include "engine/scene/world.h"
#include "framework/events/singleton.h"
#include "data/records/game_data.h"

namespace Ostrel {

// What the records tell the player and the analytics. Both lie in layers above, so app/ fills
// these in.
class RecordNotices : public System {
 public:
  static RecordNotices& Get() { return World::Use<RecordNotices>(); }

  Action<const std::string&> showToast;
  Action<int> reportLevel;
};

// The player's progress. It is loaded as the store is created, and written only when the app is
// paused, loses the focus or quits.
class DataManager : public Framework::SingletonDontDestroy<DataManager> {
 public:
  static constexpr char dataKey[] = "dataKey";

  // Replaces the progress with what the key-value store holds. Pointers to records go stale.
  void LoadData();
  void OnSaveData();

  // The one source of the time for every rule about dates.
  DateTime GetTimeNow() const;

  void OnCreate() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override { OnSaveData(); }

  GameData gameData;
  // True for the whole run when the load counted a new day, as a first launch does.
  bool isNextDay = false;
  // Follow the device's clock, which anyone can wind forward.
  bool isTestTime = false;

  // Runs first at every save.
  Action<> OnSave;

 private:
  bool loaded = false;
};

// `Progress().GameCurrencyPrefs.AddCoin(50)`.
inline GameData& Progress() { return DataManager::Instance().gameData; }

}  // namespace Ostrel
