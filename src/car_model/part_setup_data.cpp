/*
 * Turns part numbers into things to see on a car. Fit picks a design by number, builds its mesh
 * from the model's design, mounts and detail, and adds a renderer to the part's own object; a
 * light adds a pool and perhaps sparks below it instead. The model must have been through Shape,
 * which provides the mounts and the body mesh whose size the light takes. Paint has no mesh and is
 * looked up by car index.
 */
#include "car_model/part_setup_data.h"

#include <map>

#include "engine/core/log.h"
#include "engine/render/mesh_builder.h"
#include "engine/tween/tweens.h"
#include "car_model/car_player_render_config.h"
#include "car_model/part_catalogue.h"
#include "car_model/shape/wheel.h"

namespace Ostrel {
namespace {

// A wheel outlasts the near body by a car's length, so that the far body's own are there in time.
constexpr float kSmallPartDistance = kFarCarDistance + 5;
constexpr float kLightDistance = 50;

template <class Design>
const Design& Choose(int material_id, const Design& stock, std::span<const Design> catalogue) {
  // Numbers start at 1 and the list at 0. With four wheels listed, 4 gives the last of them, while
  // 0, 5 or a negative number gives the stock design.
  const bool isListed = material_id >= 1 && material_id <= std::ssize(catalogue);
  return isListed ? catalogue[material_id - 1] : stock;
}

void Show(Object& part, MeshPtr mesh, const CarPlayerRenderConfig& model, bool isSmall) {
  MeshRenderer& renderer = part.Add<MeshRenderer>(std::move(mesh), model.body->material);
  // Parts of a car built at Detail::Far get no limit here, since no near body hands over to a far
  // one.
  if (isSmall && model.detail == Detail::Near) renderer.maxDistance = kSmallPartDistance;
}

// A pool of light two units across, brightest where the sills are.
MeshPtr BuildPool(const LightDesign& light) {
  // Radius and opacity.
  constexpr Vec2 kRings[] = {{0, 0.2f}, {0.62f, 1}, {0.8f, 0.5f}, {1, 0}};
  // A star needs a vertex for each tip and each notch, so 12 tips make 24 sides. An oval is drawn
  // with 14.
  const std::uint32_t sides = light.points > 0 ? light.points * 2 : 14;
  const int colorCount = static_cast<int>(light.colors.size());
  MeshBuilder mesh;
  for (std::uint32_t ring = 0; ring < std::size(kRings); ++ring) {
    for (std::uint32_t side = 0; side < sides; ++side) {
      // `place` counts colours round the circle. With 6 colours and 24 sides, side 2 is at 0.5,
      // halfway between the first two. The remainder below joins the last colour to the first, and
      // lets a single colour blend with itself. The list must not be empty.
      const float turn = static_cast<float>(side) / sides, place = turn * colorCount;
      const int index = ToInt(place);
      const Color color =
          Mix(light.colors[index], light.colors[(index + 1) % colorCount], place - index);
      // Even sides are tips and odd ones notches: a notch of 0.72 puts them at 1.12 and about 0.81
      // of the ring's radius.
      const float spike = light.points == 0 ? 1 : side % 2 == 0 ? 1.12f : 1.12f * light.notch;
      const Vec3 at = AngleAxis(360 * turn, kUp) * kForward * kRings[ring].x * spike;
      mesh.AddVertex({at, kUp, {color.WithAlpha(color.a * kRings[ring].y)}});
      // The innermost ring has nothing inside it to join up with.
      if (ring == 0) continue;
      const std::uint32_t here = ring * sides + side, next = ring * sides + (side + 1) % sides;
      mesh.AddTriangle(here - sides, here, next);
      // The vertices of ring 0 all lie at the centre, so between rings 0 and 1 this second
      // triangle would have no area.
      if (ring > 1) mesh.AddTriangle(here - sides, next, next - sides);
    }
  }
  return mesh.Build();
}

ParticleStyle SparksOf(const LightDesign& light) {
  return {.shape = *light.sparks,
          .glow = 0.8f,
          .rate = 22,
          .lifetime = {0.6f, 1},
          .speed = {0.5f, 1.2f},
          .radius = {1.6f, 2.4f},
          .size = {0.14f, 0.3f},
          .growth = 0.4f,
          .spin = {-120, 120},
          .palette = light.colors,
          .followEmitter = true};
}

// A car's four wheels share the mesh built for the first, and cars with the same rims theirs.
MeshPtr SharedWheel(const RimDesign& rim, Detail detail) {
  static std::map<std::pair<const RimDesign*, Detail>, std::weak_ptr<const Mesh>> shown;
  // Held weakly, so the mesh goes with the last wheel that shows it and is built again when next
  // asked for. The key is the rim's address, so a rim has to stay where it is.
  std::weak_ptr<const Mesh>& known = shown[{&rim, detail}];
  if (MeshPtr mesh = known.lock()) return mesh;
  MeshPtr mesh = BuildWheel(rim, detail);
  known = mesh;
  return mesh;
}

}  // namespace

void WheelSetupData::Fit(const CarPlayerRenderConfig& model) {
  const RimDesign& rim = Choose(material_id, model.design->wheels.rim, WheelCatalogue());
  Show(GetObject(), SharedWheel(rim, model.detail), model, true);
}

void FrontSetupData::Fit(const CarPlayerRenderConfig& model) {
  const FrontDesign& front = Choose(material_id, model.design->front, FrontCatalogue());
  Show(GetObject(), BuildFront(front, *model.design, model.mounts, model.detail), model, true);
}

void RearSetupData::Fit(const CarPlayerRenderConfig& model) {
  const RearDesign& rear = Choose(material_id, model.design->rear, RearCatalogue());
  // Not small, so unlike the wheels and the front it isn't cut off at kSmallPartDistance.
  Show(GetObject(), BuildRear(rear, *model.design, model.mounts, model.detail), model, false);
}

void LightSetupData::Fit(const CarPlayerRenderConfig& model) {
  // Skipping the first entry makes up for the one that Choose takes off, so number 3 gives entry 3
  // of the whole list.
  const LightDesign& light =
      Choose(material_id, LightCatalogue().front(), LightCatalogue().subspan(1));
  const Vec3 size = model.body->GetMesh()->LocalBounds().Size();
  // The pool turns inside a stretched frame, so its outline stays that of the car.
  Object& frame = GetObject().AddChild("Frame");
  frame.SetLocalPosition(kUp * 0.05f);
  // The pool has a radius of one. A body 2 wide and 4 long gives scales of 2.25 and 3.4, which
  // lets the light reach past the sides and ends.
  frame.SetLocalScale({size.x / 2 + 1.25f, 1, size.z / 2 + 1.4f});
  Object& pool = frame.AddChild("Pool");
  Material glow = Material::Glow();
  glow.decal = true;
  pool.Add<MeshRenderer>(BuildPool(light), glow).maxDistance = kLightDistance;
  if (light.spin != 0) {
    // One full turn lasts 360 / |spin| seconds and its direction comes from the sign: 150 takes
    // 2.4 seconds, and -60 takes 6 the other way. The test above keeps 0 out of the division.
    Tweens::Spin(pool, kUp, std::copysign(360.0f, light.spin), 360 / std::abs(light.spin))
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
  }
  if (!light.sparks) return;
  Object& sparks = GetObject().AddChild("Sparks");
  // Points the emitter's forward axis upwards, so that the sparks rise.
  sparks.SetLocalRotation(LookRotation(kUp, kBack));
  sparks.Add<ParticleSystem>(SparksOf(light)).maxDistance = kSmallPartDistance + 10;
}

const Material& PaintSetupData::GetPaintMaterial(int index) const {
  if (index >= 0 && index < std::ssize(materials)) return materials[index];
  Log::Error("Cant find material: {}", index);
  // The list needs at least one material, or at() throws.
  return materials.at(0);
}

}  // namespace Ostrel
