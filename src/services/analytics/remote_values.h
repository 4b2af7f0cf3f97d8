#pragma once

#include "platform/remote_settings.h"
#include "data/records/remote_prefs.h"

namespace Ostrel {

// Copies every remote key into the record. A number or switch that the server doesn't define is
// copied as 0, as is a whole number that it gives as something else; a list that is missing,
// malformed or of the wrong length leaves the record's own. A value that no rule can use, such as a
// multiplier that is no number, is mended as it arrives.
void CopyRemoteValues(const RemoteSettings& remote, RemotePrefs& prefs);

}  // namespace Ostrel
