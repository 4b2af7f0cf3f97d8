/*
 * Loads, saves and serializes the whole progress through ForEachRecord, so that all three visit
 * the records in the one order set there.
 */
#include "data/records/game_data.h"

#include "framework/storage/archive.h"

namespace Ostrel {

void GameData::OnLoad() {
  ForEachRecord(*this, [](const char*, Framework::BasePrefs& record) { record.OnLoad(); });
}

void GameData::OnSave() {
  ForEachRecord(*this, [](const char*, Framework::BasePrefs& record) { record.OnSave(); });
}

void GameData::Serialize(Framework::Archive& archive) {
  ForEachRecord(
      *this, [&](const char* name, Framework::BasePrefs& record) { archive.Member(name, record); });
}

}  // namespace Ostrel
