#pragma once

#include "engine/os/window.h"
#include "engine/render/gpu/context.h"
#include "engine/scene/world.h"
#include "race/track/map.h"
#include "race/track/road.h"

namespace Ostrel {

// Builds the track in the current world, which needs nothing else of the game.
Map& AddMap(const Road& road);

// Shows one track, without cars, as the race camera sees it at full speed.
class TrackViewer {
 public:
  static constexpr Vec2i kSize{540, 960};

  explicit TrackViewer(const Road& road);

  // From behind a car at that distance along the road.
  Bitmap Photograph(float distance);
  // The most draws and the most triangles of any view, each wherever it occurs.
  gpu::FrameCounts HeaviestView();

 private:
  void Draw(float distance);

  const Road& road;
  Window window = Window::Offscreen(kSize);
  World world;
  Ref<Camera> camera;
};

}  // namespace Ostrel
