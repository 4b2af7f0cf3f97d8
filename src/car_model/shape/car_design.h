#pragma once

#include <optional>
#include <vector>

#include "engine/os/files.h"
#include "car_model/shape/finishes.h"

// A car as its file in assets/cars describes it; docs/cars.md explains every field. The origin is
// on the ground between the axles. Only the right half is described: the left is its mirror image.
namespace Ostrel {

class JsonReader;

struct RimDesign {
  int spokes = 5;
  // A spoke's width at the hub and at the rim, as a share of the wheel's radius.
  Vec2 spokeWidth{0.2f, 0.16f};
  // Degrees between a spoke's two ends. A forked spoke leans both ways.
  float twist = 0;
  bool forked = false;
  // The rim's share of the wheel's radius.
  float size = 0.7f;
  Surface finish = kChrome;
  Surface lip = kChrome;
  Surface dish = kBlackTrim;
  Surface sidewall = kRubber;
  bool knobbly = false;
};

struct WheelsDesign {
  float axle = 1.45f;
  float radius = 0.5f;
  // From the centre line to a tyre's outer face.
  float track = 1.3f;
  // None where the wheels stand clear of the body.
  std::optional<Surface> arches;
  RimDesign rim;
};

struct HullDesign {
  struct Section {
    float z = 0, halfWidth = 0, floor = 0, shoulder = 0, deck = 0;
  };
  struct End {
    // How far the corners lie behind the middle, and the top behind the bottom.
    float bow = 0, lean = 0;
    float bevel = 0;
  };

  // From tail to nose.
  std::vector<Section> sections;
  float corner = 0.2f;
  End nose, tail;
};

struct CabinDesign {
  // The plan of the cabin's foot or of its roof. Each pair is rear, then front.
  struct Outline {
    Vec2 z, halfWidth;
  };

  Outline foot, roof;
  Vec2 height;
  float crown = 0.06f;
  float bulge = 0.3f;
  float bow = 0.2f;
  std::optional<float> pillar;
  // How much of the side, from the rear, is panel and not glass.
  float quarter = 0.15f;
  Surface frame, top;
  Surface rearWindow = kGlass;
};

// The side from which something is laid on the body.
enum class Facing { Nose, Tail, Side, Top, Roof };

// A convex outline: x and y on the nose and the tail, z and y on the side, x and z from above.
struct DecalDesign {
  Facing on = Facing::Side;
  Surface finish;
  std::vector<Vec2> outline;
};

// A rounded solid along Z: a scoop, a side pod, a seat.
struct PodDesign {
  struct Section {
    float z = 0, halfWidth = 0, bottom = 0, top = 0;
  };

  Surface finish, mouth;
  float x = 0;
  // 0 is an oval and 1 nearly a box.
  float square = 0.5f;
  std::vector<Section> sections;
};

// A convex outline of z and y, as thick as from `x.x` to `x.y`: a fin, an engine, a mud flap.
struct PlateDesign {
  Surface finish;
  Vec2 x;
  std::vector<Vec2> outline;
};

struct TubeDesign {
  Surface finish;
  float radius = 0.05f;
  std::vector<Vec3> points;
};

// A short cylinder that looks out of the nose or the tail: a round lamp, a pipe, a spare wheel.
struct BarrelDesign {
  Facing on = Facing::Tail;
  Surface finish = kChrome, face = kBlackTrim;
  Vec2 at;
  // Where its face is. Without one it stands a little proud of the body.
  std::optional<float> z;
  float radius = 0.1f;
  float length = 0.25f;
  // The face's share of the radius.
  float bore = 0.75f;
};

struct FrontDesign {
  float reach = 0.1f;
  float thickness = 0.07f;
  Surface finish = kBlackTrim, edge = kBlackTrim;
  // The height of the plates that stand on its two ends, and the winglets inside each.
  float fence = 0;
  int winglets = 0;
  // Pairs of spot lamps on a hoop.
  int lamps = 0;
};

struct RearDesign {
  // Above the deck. At 0 it is a ducktail, `plate` high.
  float lift = 0;
  float chord = 0.4f;
  float plate = 0.1f;
  int decks = 1;
  // Stands on its two tips and not on posts.
  bool hoop = false;
  Surface finish, edge;
};

// Where a front and a rear are bolted on.
struct MountsDesign {
  float frontSpan = 1.2f;
  float rearZ = -2;
  float rearHalfWidth = 1;
  float rearSpan = 1.25f;
  // The least lift of a wing, on a car whose tail is too low or too narrow to carry a ducktail.
  float rearClearance = 0;
};

struct CarDesign {
  Color paint;
  WheelsDesign wheels;
  HullDesign hull;
  std::optional<CabinDesign> cabin;
  std::optional<Vec3> mirror;
  // The middle of the helmet, in an open car.
  std::optional<Vec3> driver;
  std::vector<DecalDesign> decals;
  std::vector<PodDesign> pods;
  std::vector<PlateDesign> plates;
  std::vector<TubeDesign> tubes;
  std::vector<BarrelDesign> barrels;
  std::vector<BarrelDesign> exhausts;
  MountsDesign mounts;
  FrontDesign front;
  RearDesign rear;
};

// Both throw JsonError, which names the file and the field.
CarDesign ReadCarDesign(const JsonReader& file);
CarDesign LoadCarDesign(const Path& path);

}  // namespace Ostrel
