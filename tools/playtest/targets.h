#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace Ostrel::Playtest {

// A target is a path of object names, each anywhere below the one before: "PopupShop" or
// "PopupShop/ButtonClose". A name may end in #n for its n-th active match, from 0.
bool IsWellFormedTarget(std::string_view target);

// Null unless it is active.
Object* FindTarget(std::string_view target);

// Whether or not a finger would reach them.
std::vector<const Object*> ActiveButtons();

// The middle of an interface object, in fractions of the screen from the top left.
Vec2 CentreOf(const Object& object);

// The names of the screens that are open, from the bottom one up.
std::string OpenScreens();

}  // namespace Ostrel::Playtest
