#pragma once

#include "playtest/session.h"

namespace Ostrel::Playtest {

enum class Steering { RoundTraps, None };

// Starts a race from the home screen, drives it until the HUD closes, and prints how it went.
void Drive(Session& session, Steering steering);

// From wherever the game is to a home screen that takes input, declining whatever is offered.
void GoHome(Session& session);

}  // namespace Ostrel::Playtest
