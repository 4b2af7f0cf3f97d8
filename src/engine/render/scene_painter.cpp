/*
 * Paints one camera's view in a fixed order: the target is bound, the values shared by the view
 * are worked out, the meshes, sky and sprites of the draw list are drawn, and the filters run last
 * if the camera needs them. Mesh programs are built when a material first needs them and kept by
 * shader key. Each remembers the number of the view whose uniforms it holds, so these are sent
 * once per program and view. SetView has to come before any drawing.
 */
#include "engine/render/scene_painter.h"

#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/light.h"
#include "engine/render/particle_atlas.h"
#include "engine/render/shaders.h"

namespace Ostrel {
namespace {

// Every moving paint pattern repeats in this many seconds, so the shaders' clock can wrap.
constexpr double kPatternPeriod = 64;
// In triangles; a larger one only costs an allocation.
constexpr std::size_t kLargestMesh = 16384;

gpu::VertexLayout SpriteLayout() {
  using enum gpu::Attribute::Type;
  using SpriteVertex = DrawList::SpriteVertex;
  // The attributes stand in the order of the locations 0, 1 and 2 in the sprite vertex shader.
  return {sizeof(SpriteVertex),
          {{Float, 3, offsetof(SpriteVertex, position)},
           {Float, 2, offsetof(SpriteVertex, uv)},
           {Byte, 4, offsetof(SpriteVertex, color)}}};
}

gpu::DrawState StateFor(const Material& material, bool reversed) {
  gpu::DrawState state{.depth = gpu::Depth::TestAndWrite, .decal = material.decal};
  if (material.blending != Blending::Opaque) {
    state.blend = material.blending == Blending::Alpha ? gpu::Blend::Alpha : gpu::Blend::Additive;
    // Blended surfaces test depth but leave it unwritten, so one does not hide another drawn after
    // it.
    state.depth = gpu::Depth::Test;
  }
  if (!material.twoSided) state.cull = reversed ? gpu::Cull::Clockwise : gpu::Cull::Anticlockwise;
  return state;
}

// The factor and the offset that take a distance to the share of fog.
Vec2 FogRamp(const Fog& fog) {
  // A start of 10 and an end of 60 give the factor 0.02 and the offset -0.2, so a distance of 35
  // is half fogged. The lower bound avoids a division by zero when both are equal.
  const float slope = 1 / std::max(fog.end - fog.start, 1e-3f);
  return {slope, -fog.start * slope};
}

}  // namespace

ScenePainter::ScenePainter()
    : spriteProgram(SpriteProgram()),
      sprites(SpriteLayout(), gpu::Geometry::Usage::EveryFrame),
      particleAtlas(PaintParticleAtlas()) {
  facing.reserve(3 * kLargestMesh);
}

void ScenePainter::Paint(const Camera& camera, const Atmosphere& atmosphere, const Light* light) {
  const bool filtered = FilterChain::IsNeededBy(camera);
  const RenderTexture* target = filtered ? &filters.Source() : camera.target.get();
  target ? target->BindAsTarget() : gpu::BindScreen();
  // The flag is true for the filters' source as well as for a camera's own texture; only the
  // screen is drawn upright.
  SetView(camera, atmosphere, light, target != nullptr);
  DrawScene(camera, atmosphere);
  if (filtered) filters.Run(camera);
}

void ScenePainter::SetView(const Camera& camera, const Atmosphere& atmosphere, const Light* light,
                           bool upsideDown) {
  const Mat4 flip = Compose(kZero, kNoRotation, {1, upsideDown ? -1 : 1, 1});
  const Ambient& ambient = atmosphere.ambient;
  const SkyStyle* sky = atmosphere.sky ? &atmosphere.sky->Style() : nullptr;
  // Without a light the colour is zero, which cancels the diffuse term and the highlight whatever
  // the direction.
  view = {.viewProjection = flip * camera.ProjectionMatrix() * camera.ViewMatrix(),
          .eye = camera.GetObject().Position(),
          .upsideDown = upsideDown,
          .toLight = light ? -light->GetObject().Forward() : kUp,
          .lightColor = light ? light->color.Rgb() * light->intensity : kZero,
          .ambient = ambient,
          .fog = atmosphere.fog,
          .fogColor = (sky ? sky->horizon : camera.background).Rgb(),
          .fogColorAbove = (sky ? sky->middle : camera.background).Rgb(),
          .mirrorHigh = (sky ? Mix(sky->middle, sky->zenith, 0.4f) : ambient.sky).Rgb(),
          .mirrorHorizon = Mix(sky ? sky->horizon : ambient.sky, kWhite, 0.5f).Rgb(),
          .mirrorLow = ambient.ground.Rgb() * 0.45f};
  ++viewNumber;
}

void ScenePainter::DrawScene(const Camera& camera, const Atmosphere& atmosphere) {
  const bool showsSky = camera.backdrop == Camera::Backdrop::Sky && atmosphere.sky;
  if (!showsSky && camera.backdrop != Camera::Backdrop::Keep) gpu::ClearColor(camera.background);
  gpu::ClearDepth();
  for (const auto& draw : list.Solid()) DrawMesh(draw);
  // The sky comes after the solid meshes, which hide it by depth, and before the blended ones,
  // which write no depth and would be painted over.
  if (showsSky) skyPainter.Paint(*atmosphere.sky, view.viewProjection);
  for (const auto& draw : list.Blended()) DrawMesh(draw);
  DrawSprites();
}

gpu::Program& ScenePainter::UseProgram(const Material& material) {
  const int key = ShaderKey(material);
  auto found = meshShaders.find(key);
  if (found == meshShaders.end())
    found = meshShaders.emplace(key, MeshShader{MeshProgram(material)}).first;
  gpu::Program& program = found->second.program;
  program.Use();
  // A new program holds 0 while views count from 1, so its first use sends everything.
  if (std::exchange(found->second.viewNumber, viewNumber) == viewNumber) return program;
  program.Set("uViewProjection", view.viewProjection);
  program.Set("uEye", view.eye);
  program.Set("uToLight", view.toLight);
  program.Set("uLightColor", view.lightColor);
  program.Set("uAmbientSky", view.ambient.sky.Rgb());
  program.Set("uAmbientEquator", view.ambient.equator.Rgb());
  program.Set("uAmbientGround", view.ambient.ground.Rgb());
  program.Set("uFogColor", view.fogColor);
  program.Set("uFogColorAbove", view.fogColorAbove);
  program.Set("uMirrorHigh", view.mirrorHigh);
  program.Set("uMirrorHorizon", view.mirrorHorizon);
  program.Set("uMirrorLow", view.mirrorLow);
  // The remainder is taken as a double, before the cast loses precision. The veins move by uTime *
  // 0.125, which is 8 whole waves in 64 seconds, so the wrap does not show.
  program.Set("uTime", static_cast<float>(std::fmod(Time::Now(), kPatternPeriod)));
  return program;
}

void ScenePainter::DrawMesh(const DrawList::MeshDraw& draw) {
  const Material& material = *draw.material;
  const NormalTransform normals(*draw.matrix);
  const gpu::Program& program = UseProgram(material);
  program.Set("uModel", *draw.matrix);
  program.Set("uNormalMatrix", normals.matrix);
  program.Set("uColor", material.color.Rgba());
  program.Set("uAccent", material.accent.Rgba());
  program.Set("uFog", material.fogged ? FogRamp(view.fog) : Vec2(0));
  if (material.texture) {
    program.Set("uUvTransform", Vec4(material.textureScale, material.textureOffset));
    material.texture->Bind();
  }
  // A mirroring matrix and an upside-down target each reverse the winding, and together they
  // cancel out.
  gpu::SetState(StateFor(material, normals.mirrored != view.upsideDown));
  if (material.twoSided) return draw.mesh->Draw(draw.mesh->Indices(), Time::Frame());
  // Without a GPU, a triangle costs the driver far more to reject than it costs us.
  draw.mesh->FindFacing(glm::affineInverse(*draw.matrix) * Vec4(view.eye, 1), facing);
  // The eye was moved into the mesh's own space, so the vertices need no transforming here. The
  // indices in the buffer hold for this draw only.
  draw.mesh->Draw(facing, Time::Frame());
}

void ScenePainter::DrawSprites() {
  if (list.SpriteIndices().empty()) return;
  spriteProgram.Use();
  spriteProgram.Set("uViewProjection", view.viewProjection);
  particleAtlas.Bind();
  gpu::SetState({.blend = gpu::Blend::Premultiplied, .depth = gpu::Depth::Test});
  sprites.Upload(list.SpriteVertices(), list.SpriteIndices());
  sprites.Draw();
}

}  // namespace Ostrel
