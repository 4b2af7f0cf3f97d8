#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/particles.h"

namespace Ostrel {

// One white shape with its coverage in alpha, `size` pixels square.
Bitmap PaintParticleShape(ParticleShape shape, int size);
// Every shape side by side.
Bitmap PaintParticleAtlas();
// The uv of a shape's top left corner in the atlas, and of its bottom right.
Vec4 ParticleAtlasArea(ParticleShape shape);

}  // namespace Ostrel
