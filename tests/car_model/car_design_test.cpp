/*
 * Checks the cars' design files and the meshes built from them. FileOf finds the file of a car,
 * LoadCarDesign reads it, and BuildCarBody gives a mesh together with the mounts on which fronts
 * and rears are then built. The tests cover error messages, sizes and triangle counts, the fit of
 * the parts on the bodies, and the pictures that the tables name.
 */
#include <gmock/gmock.h>

#include "engine/core/json_reader.h"
#include "car_model/part_catalogue.h"
#include "car_model/shape/bodywork.h"
#include "car_model/shape/car_body.h"
#include "car_model/shape/wheel.h"
#include "support/data_test.h"

namespace Ostrel {
namespace {

class CarDesigns : public DataTest {
 protected:
  // The table's path lends only its file name: the folder is replaced by cars and the extension by
  // .json.
  static Path FileOf(int car) {
    const Path path = Tables().DB_CarModule.GetModel(static_cast<CarType>(car));
    return AssetPath("cars") / path.filename().replace_extension(".json");
  }
};

TEST_F(CarDesigns, AMalformedFileNamesItselfAndTheField) {
  // Each case spoils one spot of a good file, and the message must name the field, with its index
  // where it is in a list. A value can also be wrong only beside another: an axle of 2.1 is a
  // proper number, but is reported against the hull, which doesn't reach that far.
  const struct {
    const char *from, *to, *message;
  } cases[] = {{R"("axle": 1.35)", R"("axle": "long")", "pipit.json: wheels.axle"},
               {R"("axle": 1.35)", R"("axle": 2.1)", "hull.sections: expected the hull to reach"},
               {"[0, 1.22,", "[-1.5, 1.22,", "hull.sections[2]: expected z to rise"},
               {R"("tail_lamp")", R"("tail_light")", "decals[1].finish"},
               {R"("mirror")", R"("mirrors")", "mirrors"},
               {R"("paint": "#14B0F5",)", "", "pipit.json: paint"}};
  for (const auto& c : cases) {
    std::string text = ReadFile(FileOf(0)).value();
    // If the design file is edited and a case no longer finds its text, the test stops here and
    // names it.
    ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
    text.replace(text.find(c.from), std::string_view(c.from).size(), c.to);
    EXPECT_THAT([&] { ReadCarDesign(JsonReader::Parse(text, "pipit.json")); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr(c.message)));
  }
}

TEST_F(CarDesigns, EveryCarIsOfRoadSizeAndWithinItsTriangleBudget) {
  for (int id = 0; id < Tables().DB_Car.Count(); ++id) {
    SCOPED_TRACE(FileOf(id).filename());
    const CarDesign car = LoadCarDesign(FileOf(id));
    // The design file and the car table both determine the wheel's size, and the two must agree.
    EXPECT_FLOAT_EQ(car.wheels.radius, kWheelRadius * Tables().DB_Car.GetModel(id).wheel_scale);

    const MeshPtr near = BuildCarBody(car, Detail::Near).mesh;
    const MeshPtr far = BuildCarBody(car, Detail::Far).mesh;
    // The near budget includes four wheels, the far one below counts the body alone.
    EXPECT_LT(near->TriangleCount() + 4 * BuildWheel(car.wheels.rim, Detail::Near)->TriangleCount(),
              2000);
    EXPECT_LT(far->TriangleCount(), 900);
    EXPECT_LT(far->LocalBounds().Size().x, 3);
    EXPECT_LT(near->LocalBounds().Size().z, 6);
    EXPECT_GT(near->LocalBounds().min.y, 0.05f);
  }
}

TEST_F(CarDesigns, ABodyBuiltAheadIsTakenOnceAndIsTheOneBuiltInPlace) {
  const auto car = std::make_shared<const CarDesign>(LoadCarDesign(FileOf(0)));
  BuildCarBodyAhead(car, Detail::Showroom);
  // Both calls have the same arguments, so the results must match whether a body was built ahead
  // or on the spot.
  const BuiltBody ahead = BuildCarBody(*car, Detail::Showroom);
  const BuiltBody inPlace = BuildCarBody(*car, Detail::Showroom);
  EXPECT_TRUE(std::ranges::equal(ahead.mesh->Indices(), inPlace.mesh->Indices()));
  EXPECT_EQ(ahead.mounts.exhausts, inPlace.mounts.exhausts);
}

// A part touches the body if one of its corners lies just behind the skin, seen from `side`.
bool Touches(const Mesh& part, const Mesh& body, Facing side) {
  return std::ranges::any_of(part.Vertices(), [&](const Vertex& vertex) {
    const Vec3& at = vertex.position;
    if (side == Facing::Top) {
      const auto skin = FindSurface(body, side, {at.x, at.z});
      // Seen from above, the corner must also be less than 0.1 deep: under a skin at 0.80, one at
      // 0.75 touches and one at 0.65 doesn't.
      return skin && skin->y > at.y && skin->y < at.y + 0.1f;
    }
    // Any side other than Top is compared as the nose is, with z growing forwards and no limit to
    // the depth.
    const auto skin = FindSurface(body, side, {at.x, at.y});
    return skin && skin->z > at.z;
  });
}

TEST_F(CarDesigns, EveryFrontAndRearSitsOnEveryCarAndStandsOutOfIt) {
  for (int id = 0; id < Tables().DB_Car.Count(); ++id) {
    SCOPED_TRACE(FileOf(id).filename());
    const CarDesign car = LoadCarDesign(FileOf(id));
    const BuiltBody body = BuildCarBody(car, Detail::Near);
    // Part 0 is the car's own front or rear, and part n is entry n - 1 of the catalogue, hence the
    // <=. The rear catalogue is indexed by the same count, so this relies on both being equally
    // long.
    for (std::size_t part = 0; part <= FrontCatalogue().size(); ++part) {
      SCOPED_TRACE(part);
      const MeshPtr front =
          BuildFront(part ? FrontCatalogue()[part - 1] : car.front, car, body.mounts, Detail::Near);
      EXPECT_TRUE(Touches(*front, *body.mesh, Facing::Nose));
      // Sections are ordered by rising z, so the last one is the tip of the hull.
      EXPECT_GT(front->LocalBounds().max.z, car.hull.sections.back().z);
      const bool isAheadOfWheels = front->LocalBounds().min.z > car.wheels.axle + car.wheels.radius;
      // A front that reaches back to the wheels must fit between them. The tyre's width grows with
      // its radius: at 1.2 times kWheelRadius, 1.2 times kWheelWidth comes off the track.
      const float innerFace = car.wheels.track - kWheelWidth * car.wheels.radius / kWheelRadius;
      EXPECT_TRUE(isAheadOfWheels || front->LocalBounds().max.x < innerFace);
      EXPECT_GT(front->LocalBounds().min.y, 0.05f);

      const MeshPtr rear =
          BuildRear(part ? RearCatalogue()[part - 1] : car.rear, car, body.mounts, Detail::Near);
      EXPECT_TRUE(Touches(*rear, *body.mesh, Facing::Top));
      EXPECT_GT(rear->LocalBounds().max.y, body.mounts.deckRear.front().y);
    }
  }
}

TEST_F(CarDesigns, EveryCarAndPartHasItsPicture) {
  const auto exists = [](const std::string& sprite) {
    return FileExists(AssetPath("sprites/" + sprite + ".png"));
  };
  for (int id = 0; id < Tables().DB_Car.Count(); ++id) {
    // EXPECT_PRED1 prints its argument on failure, and so names the missing sprite.
    EXPECT_PRED1(exists, Tables().DB_Car.GetModel(id).sprIcon);
  }
  for (int id = 0; id < Tables().DB_CarMaterial.Count(); ++id) {
    EXPECT_PRED1(exists, Tables().DB_CarMaterial.GetModelByCount(id).sprIcon);
  }
}

}  // namespace
}  // namespace Ostrel
