/*
 * Turns the text of a track into scene objects. LoadMapTemplate parses and checks the text at once
 * and returns a builder that holds the finished Road, so building again needs no new parse.
 * BuildMap adds the Map first, because the steps after it fill in its fields, and sets roadSpline
 * before AddPieces hands it to the trap spawner. Registered templates put off both reading and
 * checking until they are built.
 */
#include "race/track/map_builder.h"

#include "engine/core/json.h"
#include "engine/os/files.h"
#include "engine/physics/collider.h"
#include "data/keys.h"
#include "race/layers.h"
#include "race/track/grid.h"
#include "race/track/map.h"
#include "race/track/road_colliders.h"
#include "race/track/scenery/scenery.h"
#include "race/track/scenery/theme.h"
#include "race/track/track_check.h"
#include "race/traps/trap_base.h"

namespace Ostrel {
namespace {

// Far wider and higher than the road, so that no car gets past it.
constexpr Vec3 kFinishZone{60, 40, 6};
constexpr float kFinishFieldOfView = 41;

void AddGrid(Map& map, const Road& road) {
  Object& grid = map.GetObject().AddChild("Grid");
  for (const GridSlot& slot : kGrid) {
    const RoadSection section = road.At(slot.distance);
    Object& point = grid.AddChild("CarPoint");
    // The car's point is moved sideways by the slot's offset, while its frame stays on the road's
    // centre at the same distance.
    point.SetPose(section.At(slot.offset), section.Rotation());
    ApplyTarget& frame = AddApplyTarget(grid);
    frame.GetObject().SetPose(section.position, section.Rotation());
    // The first slot is recognised by its address, which works only because the loop takes each
    // slot by reference.
    if (&slot == &kGrid.front()) {
      map.carPoint = point;
      map.applyTarget_Player = frame;
    } else {
      map.computerPoints.emplace_back(point);
      map.applyTarget_Computers.emplace_back(frame);
    }
  }
}

End& AddFinish(Object& root, const Road& road) {
  const RoadSection line = road.At(road.FinishLine());
  Object& finish = root.AddChild("End");
  finish.SetPose(line.position, line.Rotation());

  Object& zone = finish.AddChild("EndPoint");
  zone.tag = Tagkeys::EndPoint;
  zone.layer = Layer::Zone;
  // The box starts at the line and reaches 6 beyond it. It spans from 2 below the road to 38
  // above, so a car that sits low still touches it.
  zone.Add<Collider>(Geometry::Box(kFinishZone, {0, kFinishZone.y / 2 - 2, kFinishZone.z / 2}),
                     Collider::Kind::Trigger);

  Object& view = finish.AddChild("FinishCamera");
  // Stays off until End::SetActiveCamera turns it on.
  view.SetActive(false);
  view.SetPosition(FinishCameraPosition(road));
  view.LookAt(line.At(0, 6));
  Camera& camera = view.Add<Camera>();
  camera.fieldOfView = kFinishFieldOfView;
  camera.nearClip = 1;
  camera.depth = 1;
  camera.isMain = true;
  camera.closeUpLayers = MaskOf(Layer::CarBody);

  End& end = finish.Add<End>();
  end.caneraEnd = camera;
  return end;
}

void AddPieces(Map& map, const Road& road) {
  Object& spawner = map.GetObject().AddChild("Traps");
  spawner.Add<TrapSpawner>().roadSpline = map.roadSpline;
  for (const PlannedPiece& piece : road.Pieces()) PlacePiece(spawner, piece.plan);
}

void AddWeather(Map& map, const TrackPlan& plan) {
  const Theme& theme = *plan.theme;
  Object& sun = map.GetObject().AddChild("Light");
  sun.SetRotation(LookRotation(theme.light.direction));
  map.light = sun.Add<Light>();
  map.lightColor = theme.light.color;
  map.intensity = theme.light.intensity;
  map.ambientSkyColor = theme.light.ambient.sky;
  map.ambientEquatorColor = theme.light.ambient.equator;
  map.ambientGroundColor = theme.light.ambient.ground;
  map.fog = theme.fog;
  // The theme is read-only here, so the track's seed goes into a copy of its sky style.
  SkyStyle sky = theme.sky;
  sky.seed = plan.seed;
  map.sky = std::make_shared<const Sky>(std::move(sky));
}

}  // namespace

void BuildMap(Object& root, const Road& road) {
  Map& map = root.Add<Map>();
  map.roadSpline = root.AddChild("RoadSpline").Add<SplinePath>(road.GetSpline());
  map.end = AddFinish(root, road);
  AddGrid(map, road);
  AddWeather(map, road.Plan());
  BuildRoadColliders(root.AddChild("Road"), road);
  BuildScenery(root.AddChild("Scenery"), road);
  AddPieces(map, road);
}

Templates::Builder LoadMapTemplate(std::string_view text, const std::string& fileName) {
  const auto road = std::make_shared<const Road>(ParseTrack(text, fileName));
  const std::vector<std::string> faults = CheckTrack(*road);
  // One fault is enough to refuse the track, and only the first is reported.
  if (!faults.empty()) throw JsonError(faults.front());
  // The builder shares ownership of the road, which therefore lives as long as the template does.
  return [road](Object& root) { BuildMap(root, *road); };
}

void RegisterMapTemplates() {
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath("tracks"))) {
    const Path& path = entry.path();
    if (path.extension() != ".json") continue;
    // The path is captured by value, since the directory entry is gone by the time the map is
    // built. A file that can't be read reaches the parser as empty text.
    Templates::Register("Maps/" + path.stem().string(), [path](Object& root) {
      LoadMapTemplate(ReadFile(path).value_or(""), path.filename().string())(root);
    });
  }
}

}  // namespace Ostrel
