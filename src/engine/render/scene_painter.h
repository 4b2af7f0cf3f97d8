#pragma once

#include <map>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/filter_chain.h"
#include "engine/render/gpu/program.h"
#include "engine/render/sky_painter.h"

namespace Ostrel {

// Turns a camera's draw list into draw calls.
class ScenePainter {
 public:
  ScenePainter();

  DrawList& List() { return list; }
  void Paint(const Camera& camera, const Atmosphere& atmosphere, const Light* light);

 private:
  // What all draws of one camera share.
  struct View {
    Mat4 viewProjection;
    Vec3 eye;
    // Textures are drawn top row first, which reverses every triangle.
    bool upsideDown;
    Vec3 toLight, lightColor;
    Ambient ambient;
    Fog fog;
    Vec3 fogColor, fogColorAbove, mirrorHigh, mirrorHorizon, mirrorLow;
  };

  struct MeshShader {
    gpu::Program program;
    // The view whose uniforms the program holds.
    long viewNumber = 0;
  };

  void SetView(const Camera& camera, const Atmosphere& atmosphere, const Light* light,
               bool upsideDown);
  void DrawScene(const Camera& camera, const Atmosphere& atmosphere);
  gpu::Program& UseProgram(const Material& material);
  void DrawMesh(const DrawList::MeshDraw& draw);
  void DrawSprites();

  DrawList list;
  FilterChain filters;
  std::vector<std::uint32_t> facing;
  View view{};
  long viewNumber = 0;
  std::map<int, MeshShader> meshShaders;
  SkyPainter skyPainter;
  gpu::Program spriteProgram;
  gpu::Geometry sprites;
  Texture particleAtlas;
};

}  // namespace Ostrel
