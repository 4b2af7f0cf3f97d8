/*
 * Gives tests of traps and decor a road with the race's layers and trap templates set up, on which
 * Place puts a piece halfway along.
 */
#pragma once

#include "engine/physics/physics.h"
#include "race/layers.h"
#include "race/traps/catalogue.h"
#include "race/traps/trap_base.h"
#include "support/world_test.h"

namespace Ostrel {

// A bare, straight road along Z to put traps and decor on.
class PieceTest : public WorldTest {
 protected:
  static constexpr float kPlace = 400;

  PieceTest() {
    SetUpRaceLayers();
    RegisterTrapTemplates();
    road.layer = Layer::Road;
    // The box is centred at z = 400 and 800 long, so it lies under the whole spline, with its top
    // at y = 0.
    road.Add<Collider>(Geometry::Box({40, 2, 800}, {0, -1, kPlace}));
    road.Add<TrapSpawner>().roadSpline =
        road.Add<SplinePath>(Spline({{kZero}, {kForward * 800.0f}}));
  }

  Object& Place(std::string kind, PiecePlan plan = {}) {
    plan.kind = std::move(kind);
    plan.distance = kPlace;
    return PlacePiece(road, plan);
  }

  Object& road = Object::Create("Road");
};

}  // namespace Ostrel
