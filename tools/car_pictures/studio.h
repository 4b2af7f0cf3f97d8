#pragma once

#include "engine/os/window.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "car_model/car_player_render_config.h"

namespace Ostrel {

// A car and the numbers of the parts on it.
struct Outfit {
  int car = 0;
  int wheel = 0, front = 0, rear = 0, paint = 0;
  std::optional<int> light;
  Detail detail = Detail::Showroom;
};

struct View {
  Vec2i size;
  Vec3 target;
  // Degrees round the car from dead ahead, and above the ground.
  float around = 0, above = 0;
  // How many units the picture's width spans at the target.
  float width = 6;
};

// A world of its own in which one car at a time stands for its picture.
class Studio {
 public:
  Studio();

  int CarCount() const;
  // As in the name of its file.
  std::string CarName(int car) const;

  const CarPlayerRenderConfig& Place(const Outfit& outfit);
  // Replaces the car with its wheel alone, at the origin.
  void PlaceWheel(int car, int wheel);

  // With smooth edges, on a transparent ground.
  Bitmap Shoot(const View& view);

 private:
  CarPlayerRenderConfig& NewModel(int car, Detail detail);
  Object& AddPart(const CarPlayerRenderConfig& model, std::string_view kind, int id);
  Bitmap Expose(const Color& background);

  Window window = Window::Offscreen({16, 16});
  World world;
  Ref<Camera> camera;
  Ref<Object> subject;
};

}  // namespace Ostrel
