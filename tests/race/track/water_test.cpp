/*
 * Sets the player's car beside an unwalled, low-lying stretch and checks that it starts reviving
 * while still near the surface.
 */
#include "../driving/race_test.h"

namespace Ostrel {
namespace {

using Water = RaceTest;

TEST_F(Water, WrecksACarThatFallsInBeforeItSinksOutOfSight) {
  Build(R"({"length": 500, "rise": -84}, {"length": 600, "walls": "none"})");
  StartAlone();
  Await([] { return Along(Player()) > 650; });
  // The first stretch descends by 84, so the car is already low here; 14 to the right puts it off
  // the road.
  const Vec3 beside = Player().GetObject().Position() + kRight * 14.0f;
  Player().RefreshPosition({beside, kDown, kNoRotation});
  Await([] { return Player().IsReviving() && Player().GetObject().Position().y < -88; }, 3);
  EXPECT_GT(Player().GetObject().Position().y, -92);
}

}  // namespace
}  // namespace Ostrel
