#pragma once

#include <string>

#include "engine/os/device.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "support/world_test.h"

namespace Ostrel {

// A world with the real tables and a new player's progress, kept in memory, on a clock that stands
// at 10:00 on 31 January 2027.
class DataTest : public WorldTest {
 protected:
  DataTest() {
    SetClock("2027-01-31T10:00:00");
    Progress();
  }

  static void SetClock(std::string_view now) {
    Device::Get().clock.Set(DateTime::Parse(now).value());
  }

  // Starts again from a saved text.
  static void LoadSave(std::string text) {
    Device::Get().store.SetString(DataManager::dataKey, std::move(text));
    DataManager::Instance().LoadData();
  }

  // Saves, and loads again as a launch at `now` would.
  static void Relaunch(std::string_view now) {
    DataManager::Instance().OnSaveData();
    SetClock(now);
    DataManager::Instance().LoadData();
  }
};

}  // namespace Ostrel
