#pragma once

#include "engine/os/files.h"

// Each throws std::runtime_error if it can't write its pictures.
namespace Ostrel {

// The pictures that the tables name, in cars/ and parts/ under `folder`.
void SaveCarSprites(const Path& folder);
// Every car from the front and from the rear.
void SaveContactSheet(const Path& file);
// A row for every car, as it races and with each set of parts on, to check how they sit.
void SaveFittingSheet(const Path& file);

}  // namespace Ostrel
