/*
 * Applies a map's light, ambient colours, fog and sky to the scene, either on the first frame,
 * which also clears the finish order, or for a preview, which leaves that order alone.
 */
#include "race/track/map.h"

#include "engine/core/log.h"
#include "engine/render/renderer.h"

namespace Ostrel {

void Map::Preview() const {
  if (light) {
    ApplyLighting();
  } else {
    Log::Error("{} has no light", GetObject().name);
  }
}

void Map::OnFirstFrame() {
  end->Init();
  ApplyLighting();
}

void Map::ApplyLighting() const {
  light->color = lightColor;
  light->intensity = intensity;
  Renderer::Get().atmosphere = {
      {ambientSkyColor, ambientEquatorColor, ambientGroundColor}, fog, sky};
}

}  // namespace Ostrel
