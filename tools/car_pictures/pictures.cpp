/*
 * Places a car or a wheel in a Studio, shoots it and saves the result as a PNG, or pastes many
 * shots into one Sheet. The studio holds one subject at a time, so a reference that Place returns
 * lasts only until the next placing. Shots stay transparent in the single files, while a Sheet
 * lays them on its own ground colour. A failed write throws and ends the run, leaving the pictures
 * already written.
 */
#include "car_pictures/pictures.h"

#include <stdexcept>

#include <fmt/core.h>

#include "car_model/part_catalogue.h"
#include "car_pictures/studio.h"

namespace Ostrel {
namespace {

constexpr Vec2i kCarSize{384, 256};
constexpr Vec2i kPartSize{176, 176};
// Paints and lights are also shown large, as prizes.
constexpr Vec2i kPrizeSize{320, 320};
// The cars that show off the parts which fit every car.
constexpr int kMannequin = 11;
constexpr int kPaintedCar = 16;
constexpr int kFactoryCar = 0;
constexpr int kWhitePaint = 7;
constexpr float kFrontQuarter = 42, kRearQuarter = 146;

void Save(const Bitmap& picture, const Path& file) {
  // A bare file name has an empty parent, so there is no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!picture.SavePng(file)) throw std::runtime_error("can't write " + file.string());
}

Bitmap ShootCar(Studio& studio, const Outfit& outfit, float around, Vec2i size = kCarSize) {
  const Vec3 extent = studio.Place(outfit).body->GetMesh()->LocalBounds().max;
  // The picture spans whichever needs more room, the car's length or its height. With extent.z = 2
  // and extent.y = 1.2 that is max(5.56, 4.6) = 5.56 units.
  const float width = std::max(2.2f + extent.z * 1.68f, 2.5f + extent.y * 1.75f);
  return studio.Shoot({size, {0, extent.y * 0.5f - 0.2f, 0}, around, 15, width});
}

// Lets a close-up fade out all round, where the rest of the car would be cut off.
Bitmap Vignetted(Bitmap picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const Vec2 offset = Vec2(x, y) / Vec2(picture.Width(), picture.Height()) * 2.0f - 1.0f;
      // The cube root of |x|³ + |y|³ gives a rounded square, which keeps more of the corners than
      // a circle would. The middle of an edge has radius 1 and turns clear, radius 0.9 is halfway
      // through the fade, and from 0.8 inwards the picture is kept.
      const float radius = std::cbrt(glm::dot(glm::abs(offset), offset * offset));
      Pixel& pixel = picture.At(x, y);
      pixel.a = static_cast<std::uint8_t>(pixel.a * SmoothStep(InverseLerp(1, 0.8f, radius)));
    }
  }
  return picture;
}

// Wheel, front and rear number `id`, in a file whose name has the kind for its "{}".
void SaveBoltOns(Studio& studio, int car, int id, const Path& folder, const std::string& name) {
  // `name` is known only at run time, hence fmt::runtime: "{}_3.png" becomes "wheel_3.png".
  const auto save = [&](const char* kind, const Bitmap& picture) {
    Save(picture, folder / fmt::format(fmt::runtime(name), kind));
  };
  studio.PlaceWheel(car, id);
  save("wheel", studio.Shoot({kPartSize, kZero, 66, 6, 1.2f}));

  // Replaces the lone wheel shot above. `mounts` points into the new model, which stays until the
  // next placing, and both close-ups are aimed from its first chin and rear deck points.
  const Mounts& mounts =
      studio.Place({.car = car, .front = id, .rear = id, .paint = id > 0 ? kWhitePaint : 0}).mounts;
  const Vec3 chin = mounts.chin.front() + Vec3(0.36f, 0.7f, -0.3f);
  const Vec3 deck{0.1f, 0.65f + mounts.deckRear.front().y * 0.33f, mounts.deckRear.front().z};
  save("front", Vignetted(studio.Shoot({kPartSize, chin, 24, 17, 3.4f})));
  save("rear", Vignetted(studio.Shoot({kPartSize, deck, 156, 20, 3.4f})));
}

void SavePaintsAndLights(Studio& studio, const Path& folder) {
  // Runs up to and including the catalogue's size, since paint 0 comes on top of it: 8 paints give
  // paint_0 to paint_8. Lights below count from 0 and stop one short of the size.
  for (int id = 0; id <= std::ssize(PaintCatalogue()); ++id) {
    studio.Place({.car = id == 0 ? kFactoryCar : kPaintedCar, .paint = id});
    Save(studio.Shoot({kPrizeSize, {0, 0.5f, 0.1f}, 34, 36, 5.3f}),
         folder / fmt::format("paint_{}.png", id));
  }
  for (int id = 0; id < std::ssize(LightCatalogue()); ++id) {
    studio.Place({.car = kPaintedCar, .paint = kWhitePaint, .light = id});
    Save(Vignetted(studio.Shoot({kPrizeSize, {0, 0.3f, 0.1f}, 34, 40, 7.2f})),
         folder / fmt::format("light_{}.png", id));
  }
}

// Fills its cells from left to right and from top to bottom, in the order of the calls to Add.
class Sheet {
 public:
  Sheet(Vec2i cell, int columns, int rows)
      : cell(cell), columns(columns), picture(cell.x * columns, cell.y * rows, ToPixel(kGround)) {}

  void Add(Bitmap next) {
    // `next` is a copy, so blending it with the ground leaves the caller's picture transparent.
    for (Pixel& pixel : next.Pixels()) {
      const Color color = ToColor(pixel);
      pixel = ToPixel(Mix(kGround, color.WithAlpha(1), color.a));
    }
    // With 4 columns of 384 by 256, the sixth picture has count 5 and lands at column 1, row 1: x
    // = 384, y = 256.
    picture.Paste(next, count % columns * cell.x, count / columns * cell.y);
    ++count;
  }

  const Bitmap& Picture() const { return picture; }

 private:
  static constexpr Color kGround = Color::Hex(0x4A5478);

  Vec2i cell;
  int columns;
  int count = 0;
  Bitmap picture;
};

}  // namespace

void SaveCarSprites(const Path& folder) {
  Studio studio;
  for (int car = 0; car < studio.CarCount(); ++car) {
    Save(ShootCar(studio, {.car = car}, kFrontQuarter),
         folder / "cars" / (studio.CarName(car) + ".png"));
  }
  for (int car = 0; car < studio.CarCount(); ++car) {
    SaveBoltOns(studio, car, 0, folder / "parts", studio.CarName(car) + "_{}.png");
  }
  for (int id = 1; id <= std::ssize(WheelCatalogue()); ++id) {
    // The doubled braces survive this first formatting as "{}", which SaveBoltOns fills with the
    // kind.
    SaveBoltOns(studio, kMannequin, id, folder / "parts", fmt::format("{{}}_{}.png", id));
  }
  SavePaintsAndLights(studio, folder / "parts");
}

void SaveContactSheet(const Path& file) {
  constexpr int kCarsInARow = 4;
  Studio studio;
  // Rounds up to whole groups of four cars, with two rows for each: 18 cars make 5 groups and 10
  // rows.
  Sheet sheet(kCarSize, kCarsInARow, 2 * ((studio.CarCount() + kCarsInARow - 1) / kCarsInARow));
  for (int first = 0; first < studio.CarCount(); first += kCarsInARow) {
    for (const float around : {kFrontQuarter, kRearQuarter}) {
      for (int car = first; car < first + kCarsInARow; ++car) {
        // Past the last car an empty bitmap still uses up a cell, so that the rear views start a
        // new row under their front views.
        sheet.Add(car < studio.CarCount() ? ShootCar(studio, {.car = car}, around) : Bitmap());
      }
    }
  }
  Save(sheet.Picture(), file);
}

void SaveFittingSheet(const Path& file) {
  constexpr Vec2i kCell{240, 160};
  const int sets = static_cast<int>(WheelCatalogue().size());
  Studio studio;
  // Must match what the loop adds for one car, two plain views and two for each set, or the rows
  // would drift apart.
  Sheet sheet(kCell, 2 + 2 * sets, studio.CarCount());
  for (int car = 0; car < studio.CarCount(); ++car) {
    for (const Detail detail : {Detail::Far, Detail::Near}) {
      sheet.Add(ShootCar(studio, {.car = car, .detail = detail}, 160, kCell));
    }
    for (int id = 1; id <= sets; ++id) {
      const Outfit outfit{.car = car, .wheel = id, .front = id, .rear = id, .detail = Detail::Near};
      for (const float around : {55.0f, 130.0f}) sheet.Add(ShootCar(studio, outfit, around, kCell));
    }
  }
  Save(sheet.Picture(), file);
}

}  // namespace Ostrel
