/*
 * Gives race tests the real game on a road they describe themselves, and short ways to read it.
 * Build enters the scene, registers the road as the first map and starts a game on it; Start or
 * StartAlone then sets the cars going. The helpers below reach the race through
 * GamePlay::Instance, so they need Build to have run.
 */
#pragma once

#include <source_location>

#include "engine/physics/collider.h"
#include "race/car/car_player.h"
#include "race/computer/car_ai_manager.h"
#include "race/flow/game_play.h"
#include "race/layers.h"
#include "race/track/map.h"
#include "race/track/map_builder.h"
#include "support/game_test.h"

namespace Ostrel {

// The real game on a track of the test's own, 14 wide.
class RaceTest : public GameTest {
 protected:
  // A place on the screen in fractions of its size, as the session takes it.
  static constexpr Vec2 kFinger{0.5f, 0.6f};

  // Leaves the cars on the grid.
  void Build(std::string_view stretches = R"({"length": 750}, {"length": 750})") {
    EnterRaceScene();
    const std::string text = fmt::format(
        R"({{"name": "Test", "theme": "coast", "water": -90, "stretches": [{}]}})", stretches);
    const auto road = std::make_shared<const Road>(ParseTrack(text, "test.json"));
    // The template can be built again after Build has returned, so it shares ownership of the
    // road.
    Templates::Register("Maps/map_1", [road](Object& root) { BuildMap(root, *road); });
    Race().InitGame(false);
    session->Wait(0.5f);
  }

  // With the finger down from now on.
  void Start() {
    Race().StartMovement();
    session->Press(kFinger);
  }

  // Takes the computer cars out of the way.
  void StartAlone() {
    // Made inactive before the list is cleared, since the list is how they are reached here. Init
    // then runs on the empty list, so the manager has no one to control.
    for (const Ref<CarBase>& car : Race().carComputers) car->GetObject().SetActive(false);
    Race().carComputers.clear();
    Race().carAIManager->Init(Race());
    Start();
  }

  // Puts a box 3 high on the road, width across it and centred offset to the right. It becomes a
  // child of the current map, so it has to be added after Build.
  void AddTrap(float distance, float offset, float width) {
    const SplineSample at = Race().map->roadSpline->AtDistance(distance);
    Object& trap = Race().map->GetObject().AddChild("Trap");
    trap.tag = Tagkeys::Trap;
    trap.layer = Layer::Trap;
    trap.SetPose(at.position + at.Right() * offset, at.Rotation());
    trap.Add<Collider>(Geometry::Box({width, 3, 1}, {0, 1.5f, 0}));
  }

  // Throws when time runs out, so a test cannot go on from a state it never reached. The default
  // argument is evaluated at the call, which makes the message name the caller's line.
  void Await(const std::function<bool()>& condition, float timeOut = 60,
             std::source_location where = std::source_location::current()) {
    if (session->WaitUntil(condition, timeOut)) return;
    throw Playtest::Failure(
        fmt::format("line {} waited in vain, with the player at {:.0f}, {:.1f} aside", where.line(),
                    Along(Player()), Aside(Player())));
  }

  static GamePlay& Race() { return *GamePlay::Instance; }
  static CarPlayer& Player() { return *Race().carPlayer; }
  // Goes through at(), so an index past the cars still in the list throws.
  static CarBase& Computer(size_t index) { return *Race().carComputers.at(index); }
  static float Along(const CarBase& car) { return car.roadProjector->Result().distance; }
  // Positive to the right of the road's middle; on a road 14 wide the edges are at -7 and 7.
  static float Aside(const CarBase& car) {
    const SplineSample& road = car.roadProjector->Result();
    return glm::dot(car.GetObject().Position() - road.position, road.Right());
  }
};

}  // namespace Ostrel
