#pragma once

#include "platform/remote_settings.h"
#include "data/records/remote_prefs.h"

namespace Ostrel {

// Copies every remote key into the record. A number or switch that the server doesn't define is
// copied as 0; a list that is missing, malformed or of the wrong length leaves the record's own.
// A value out of range is mended as it arrives, as the next load would.
void CopyRemoteValues(const RemoteSettings& remote, RemotePrefs& prefs);

}  // namespace Ostrel
