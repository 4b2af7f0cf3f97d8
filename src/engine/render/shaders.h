#pragma once

#include "engine/render/gpu/program.h"
#include "engine/render/material.h"

namespace Ostrel {

// Materials with the same key can be drawn by the same program.
int ShaderKey(const Material& material);
gpu::Program MeshProgram(const Material& material);
gpu::Program SkyProgram();
gpu::Program SpriteProgram();

}  // namespace Ostrel
