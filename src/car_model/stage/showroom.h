#pragma once

#include "engine/render/camera.h"

namespace Ostrel {

// The floor and the back wall. The turntable's top is at height 0, and the camera is toward -Z.
void AddShowroom(Object& parent);
void AddTurntableDisc(Object& turntable);
// Gives a camera the showroom's own light, whatever the weather on the track.
void LightAsShowroom(Camera& camera, Object& parent);

}  // namespace Ostrel
