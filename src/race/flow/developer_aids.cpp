/*
 * Turns typed text into the stored level and rebuilds the race from it.
 */
#include "race/flow/developer_aids.h"

#include "engine/core/text.h"
#include "engine/ui/input_field.h"
#include "data/data_manager.h"
#include "race/flow/game_play.h"

namespace Ostrel {

void UIGamePlay::ButtonReload() {
  // Text that is no number counts as 0, so "abc", "0" and "-3" are all refused below.
  const int level = NumberFrom<int>(Trimmed(txtLevel->Text())).value_or(0);
  if (level < 1) return Log::Error("\"{}\" is not a level", txtLevel->Text());
  // InitGame reads the level from here, so it must be stored first.
  Progress().GameInfoPrefs.level = level;
  gamePlay->InitGame(false);
}

}  // namespace Ostrel
