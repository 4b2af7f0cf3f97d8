#pragma once

#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"

namespace Ostrel {

// Everything one camera is about to draw. It is reused, and allocates only past a busy race's
// needs.
class DrawList {
 public:
  struct MeshDraw {
    const Mesh* mesh;
    const Material* material;
    const Mat4* matrix;
    float distance;
    // Settles ties, so that what lies in one place does not flicker.
    int order;
  };

  struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    // Premultiplied, which lets covering and glowing sprites share one draw.
    Pixel color;
  };

  DrawList();

  void Begin(const Vec3& eyePosition, const Quat& eyeRotation, const Fog& sceneFog);
  void AddMesh(const Mesh& mesh, const Material& material, const Mat4& matrix, float distance);

  // Starts a run of sprites that stay in the order given.
  void BeginSprites(float distance, float glow);
  void AddSprite(ParticleShape shape, const Vec3& center, float size, float angle,
                 const Color& color);
  // Trails behind `head`, against `travel`.
  void AddStreak(ParticleShape shape, const Vec3& head, const Vec3& travel, float width,
                 const Color& color);
  void AddRibbon(const Vec3& from, const Vec3& to, float width, const Color& color);

  // Puts the solid meshes near to far, and decals, then all else that blends, far to near.
  void Sort();

  const std::vector<MeshDraw>& Solid() const { return solid; }
  const std::vector<MeshDraw>& Blended() const { return blended; }
  const std::vector<SpriteVertex>& SpriteVertices() const { return spriteVertices; }
  const std::vector<std::uint32_t>& SpriteIndices() const { return spriteIndices; }

 private:
  struct SpriteRun {
    float distance;
    std::uint32_t firstVertex;
    std::uint32_t endVertex;
  };

  // `area` is a corner of the atlas and the one opposite; u runs along `along`.
  void AddQuad(const Vec4& area, const Vec3& center, const Vec3& along, const Vec3& across,
               const Color& color);

  Vec3 eye, right, up;
  Fog fog;
  float runGlow = 0;
  std::vector<MeshDraw> solid;
  std::vector<MeshDraw> blended;
  std::vector<SpriteRun> runs;
  std::vector<SpriteVertex> spriteVertices;
  std::vector<std::uint32_t> spriteIndices;
};

}  // namespace Ostrel
