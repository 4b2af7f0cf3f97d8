/*
 * Builds a car or a wheel under one `subject` object and photographs it with transparency. Place
 * and PlaceWheel clear away the previous subject, so they come before Shoot, which draws whatever
 * stands there at the time. Shoot aims the camera and its light, exposes the same scene on black
 * and on white, and works out colour and alpha from the two.
 */
#include "car_pictures/studio.h"

#include <fmt/core.h>

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "data/data_connector.h"
#include "car_model/car_player_skin_setup.h"
#include "car_model/part_setup_data.h"
#include "car_model/shape/wheel.h"
#include "car_model/stage/showroom.h"

namespace Ostrel {
namespace {

constexpr int kSamples = 3;
constexpr float kDistance = 15;

const std::vector<std::string>& CarPaths() {
  return Tables().DB_CarModule.lstCarPlayerRenderConfig;
}

// A picture taken on black and again on white tells how much of the ground shows through.
void RecoverAlpha(Bitmap& onBlack, const Bitmap& onWhite) {
  const auto white = onWhite.Pixels();
  for (std::size_t i = 0; Pixel & pixel : onBlack.Pixels()) {
    const Pixel lit = white[i++];
    // Half-covering red of 200 reads 100 on black and 227 on white: 127 shows through, alpha is
    // 128, and 100 * 255 / 128 restores 199. The smallest difference of the three channels
    // decides.
    const int showsThrough = std::min({lit.r - pixel.r, lit.g - pixel.g, lit.b - pixel.b});
    const int alpha = 255 - std::max(showsThrough, 0);
    const auto unmixed = [&](int value) {
      // The inner limit avoids dividing by zero where nothing was drawn. The outer one holds
      // glowing pixels, brighter than their alpha accounts for, at 255.
      return static_cast<std::uint8_t>(std::min(value * 255 / std::max(alpha, 1), 255));
    };
    pixel = {unmixed(pixel.r), unmixed(pixel.g), unmixed(pixel.b),
             static_cast<std::uint8_t>(alpha)};
  }
}

}  // namespace

Studio::Studio() {
  RegisterCarTemplates();
  Object& eye = Object::Create("Camera");
  camera = eye.Add<Camera>();
  // Clips at 5 and 30 units, around a target that is 15 away.
  camera->nearClip = kDistance / 3;
  camera->farClip = kDistance * 2;
  LightAsShowroom(*camera, Object::Create("Lights"));
}

int Studio::CarCount() const { return static_cast<int>(CarPaths().size()); }

std::string Studio::CarName(int car) const { return Path(CarPaths().at(car)).filename(); }

CarPlayerRenderConfig& Studio::NewModel(int car, Detail detail) {
  if (subject) Discard(*subject);
  subject = Object::Create("Subject");
  auto& model = Ref(Templates::Instantiate(CarPaths().at(car), subject.Get()))
                    ->Require<CarPlayerRenderConfig>();
  model.Shape(detail);
  return model;
}

Object& Studio::AddPart(const CarPlayerRenderConfig& model, std::string_view kind, int id) {
  const Ref<Object> part =
      Templates::Instantiate(fmt::format("Parts/{}_{}", kind, id), subject.Get());
  // A part without PartSetupData is used as it comes, whatever the car.
  if (auto* shaped = part->Get<PartSetupData>()) shaped->Fit(model);
  return *part;
}

const CarPlayerRenderConfig& Studio::Place(const Outfit& outfit) {
  CarPlayerRenderConfig& model = NewModel(outfit.car, outfit.detail);
  model.body->material =
      AddPart(model, "paint", outfit.paint).Require<PaintSetupData>().GetPaintMaterial(outfit.car);
  AddPart(model, "front", outfit.front);
  AddPart(model, "rear", outfit.rear);
  for (const Ref<Object>& point : model.wheelPoints->All()) {
    // A car at Far gets no separate wheels.
    if (outfit.detail == Detail::Far) break;
    Object& wheel = AddPart(model, "wheel", outfit.wheel);
    // Wheels at x of zero or below are turned half round, so both sides of the car show the same
    // face.
    wheel.SetPose(point->Position(), Euler(0, point->Position().x > 0 ? 0 : 180, 0));
    wheel.SetLocalScale(model.design->wheels.radius / kWheelRadius);
  }
  // Tests whether a light was given, not its number, as 0 is a light too.
  if (outfit.light) {
    AddPart(model, "light", *outfit.light);
  } else {
    AddBlobShadow(*subject, {3.6f, model.body->GetMesh()->LocalBounds().Size().z + 0.9f}, 0.5f);
  }
  // Sparks take a moment to rise.
  for (int frame = 0; frame < (outfit.light ? 10 : 1); ++frame) world.RunFrame(0.1f);
  return model;
}

void Studio::PlaceWheel(int car, int wheel) {
  CarPlayerRenderConfig& model = NewModel(car, Detail::Showroom);
  AddPart(model, "wheel", wheel);
  // The car is needed only to fit the wheel to it. The wheel hangs under `subject` and not under
  // the model, so it stays visible.
  model.GetObject().SetActive(false);
}

Bitmap Studio::Shoot(const View& view) {
  const Quat gaze = Euler(view.above, 180 + view.around, 0);
  camera->GetObject().SetPose(view.target + gaze * kBack * kDistance, gaze);
  // Turns with the camera, so the light falls alike from whichever side the picture is taken.
  camera->light->GetObject().SetLocalEulerAngles({48, 180 + view.around + 30, 0});
  const float height = view.width * view.size.y / view.size.x;
  // The angle is the vertical one: 6 units across 384 by 256 pixels are 4 units high, and 2 *
  // atan(2 / 15) is about 15.2 degrees.
  camera->fieldOfView = 2 * Degrees(std::atan(height / 2 / kDistance));
  const Vec2i size = view.size * kSamples;
  if (!camera->target || camera->PixelSize() != size) {
    camera->target = std::make_shared<RenderTexture>(size.x, size.y);
  }
  // Nothing may move between the two exposures, as they are compared pixel by pixel.
  Bitmap picture = Expose(kBlack);
  RecoverAlpha(picture, Expose(kWhite));
  return picture;
}

Bitmap Studio::Expose(const Color& background) {
  camera->background = background;
  Renderer::Get().Draw();
  return camera->target->Read().Shrunk(kSamples);
}

}  // namespace Ostrel
