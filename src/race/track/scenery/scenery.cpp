/*
 * Makes the camera path first, since the terrain and the chunks both take it, then lets each step
 * add its meshes to the same chunks and attaches them to the parent last.
 */
#include "race/track/scenery/scenery.h"

#include "race/track/grid.h"
#include "race/track/scenery/planting.h"
#include "race/track/scenery/road_surface.h"

namespace Ostrel {

void BuildScenery(Object& parent, const Road& road) {
  const Theme& theme = *road.Plan().theme;
  const CameraPath camera(road, FinishCameraPosition(road));
  const Terrain terrain(road, camera);
  Chunks chunks(theme, camera);
  terrain.AddTo(chunks);
  AddRoadPaint(chunks, road);
  AddRoadBody(chunks, road, terrain);
  AddRoadSupports(chunks, road, terrain);
  PlantProps(chunks, road, terrain);
  chunks.Attach(parent);
}

}  // namespace Ostrel
