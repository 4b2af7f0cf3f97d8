#pragma once

#include <memory>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/scene/world.h"

namespace Ostrel {

class Camera;
class Light;
class Renderable;
class ScenePainter;

// Knows the world's cameras, lights and renderables. Each frame it makes the visibility calls and,
// while drawing is on, draws the cameras; it leaves the screen bound for the interface.
class Renderer : public System {
 public:
  static Renderer& Get() { return World::Use<Renderer>(); }

  Renderer();
  ~Renderer() override;

  // For every camera that has none of its own.
  Atmosphere atmosphere;

  // Off at first. Whatever else draws in a frame asks here too.
  bool IsDrawing() const { return drawing; }
  // On needs a graphics context.
  void SetDrawing(bool on) { drawing = on; }

  // Draws the cameras at once, whether drawing is on or not, and starts the frame's counts.
  void Draw();
  // Leaves out the screen's cameras at the next drawing, for one who is about to paint over them.
  void SkipScreenOnce() { screenHidden = true; }
  void Run(Phase phase) override;

 private:
  friend class Camera;
  friend class Light;
  friend class Renderable;

  void Add(Renderable& renderable);
  void Remove(Renderable& renderable);
  void UnloadIdleMeshes();
  void SortCameras();
  void UpdateVisibility();
  const Light* LightFor(const Camera& camera) const;
  void DrawCamera(Camera& camera);

  bool drawing = false;
  bool screenHidden = false;
  long lastUnloading = 0;
  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Renderable*> renderables;
  std::vector<Ref<Renderable>> watched;
  std::unique_ptr<ScenePainter> painter;
};

}  // namespace Ostrel
