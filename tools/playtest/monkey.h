#pragma once

#include "playtest/session.h"

namespace Ostrel::Playtest {

// Random acts: taps on live buttons and anywhere, drags, typing, waits and trips to the background.
void Monkey(Session& session, long acts);

}  // namespace Ostrel::Playtest
