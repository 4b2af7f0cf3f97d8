#include "race/track/scenery/scenery.h"

#include "engine/render/mesh_renderer.h"
#include "race/track/grid.h"
#include "race/track/scenery/planting.h"
#include "race/track/scenery/road_surface.h"

namespace Ostrel {

void BuildScenery(Object& parent, const Road& road) {
  const Theme& theme = *road.Plan().theme;
  const CameraPath camera(road, FinishCameraPosition(road));
  const Terrain terrain(road, camera);
  for (MeshPtr& mesh : terrain.BuildMeshes()) {
    auto& land = parent.AddChild("Land").Add<MeshRenderer>(std::move(mesh), Material::Unlit());
    land.maxDistance = theme.fog.end;
  }

  Chunks chunks(theme, camera);
  AddRoadPaint(chunks, road);
  AddRoadBody(chunks, road, terrain);
  AddRoadSupports(chunks, road, terrain);
  PlantProps(chunks, road, terrain);
  chunks.Attach(parent);
}

}  // namespace Ostrel
