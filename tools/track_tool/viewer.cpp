/*
 * Draws a track offscreen from a camera placed relative to a car's pose on the road. The
 * constructor builds the map and camera and runs one frame; after that, each view goes through
 * Draw, and the pixels or counts are read straight after it. The Road is held by reference and
 * must outlive the viewer.
 */
#include "track_tool/viewer.h"

#include "engine/render/renderer.h"
#include "race/layers.h"
#include "race/track/map_builder.h"

namespace Ostrel {
namespace {

constexpr Vec3 kEye{0, 5.2f, -6.3f};
constexpr Vec3 kAim{0, 2.8f, 3};
constexpr float kFieldOfView = 110;
constexpr float kSurveySpacing = 30;

}  // namespace

Map& AddMap(const Road& road) {
  SetUpRaceLayers();
  RegisterTrapTemplates();
  return Templates::Instantiate("Map", [&](Object& root) { BuildMap(root, road); }).Require<Map>();
}

TrackViewer::TrackViewer(const Road& road) : road(road) {
  AddMap(road);
  camera = Object::Create("Camera").Add<Camera>();
  camera->fieldOfView = kFieldOfView;
  world.RunFrame(0.1f);
}

Bitmap TrackViewer::Photograph(float distance) {
  Draw(distance);
  return gpu::ReadScreen();
}

gpu::FrameCounts TrackViewer::HeaviestView() {
  gpu::FrameCounts most;
  // With the finish at 100 this draws at 30, 60 and 90; a finish at 30 or less draws nothing.
  for (float distance = kSurveySpacing; distance < road.FinishLine(); distance += kSurveySpacing) {
    Draw(distance);
    most.draws = std::max(most.draws, gpu::Counts().draws);
    most.triangles = std::max(most.triangles, gpu::Counts().triangles);
  }
  return most;
}

void TrackViewer::Draw(float distance) {
  const SplineSample car = road.GetSpline().AtDistance(distance);
  // Turning both points by the car's rotation keeps the view the same on slopes and banks.
  camera->GetObject().SetPosition(car.position + car.Rotation() * kEye);
  camera->GetObject().LookAt(car.position + car.Rotation() * kAim, car.up);
  Renderer::Get().Draw();
}

}  // namespace Ostrel
