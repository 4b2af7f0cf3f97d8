/*
 * Runs the real race scene and drives the player's car into pieces placed ahead of it. SetUp
 * silences the rivals, Place adds a piece to the loaded map, and DriveUntil holds the touch down
 * until a condition comes true. Place is called before driving starts, and timed effects are then
 * checked just before and just after they are due.
 */
#include "race/car/car_player.h"
#include "race/decor/trap_decor.h"
#include "race/flow/game_play.h"
#include "race/track/map.h"
#include "race/traps/catalogue.h"
#include "race/traps/pads.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

// The player's car runs alone and unsteered into a piece put in its way.
class TrapsInARace : public GameTest {
 protected:
  void SetUp() override {
    EnterRaceScene();
    for (const auto& rival : Race().carComputers) rival->GetObject().SetActive(false);
  }

  static GamePlay& Race() { return *GamePlay::Instance; }
  static CarPlayer& Car() { return *Race().carPlayer; }
  static bool IsWrecked() { return Car().carState == CarBase::CarState::TrapCollision; }

  // In the player's lane, or that far to its side.
  static TrapBase& Place(const char* kind, float distance, float aside = 0) {
    // The spawner needs the map's spline before PlacePiece runs, since a piece is placed by its
    // distance along the road.
    Object& spawner = Race().map->GetObject().AddChild("Spawner");
    spawner.Add<TrapSpawner>().roadSpline = Race().map->roadSpline;
    return PlacePiece(spawner, {.kind = kind,
                                .distance = distance,
                                .offset = Car().GetObject().Position().x + aside})
        .Require<TrapBase>();
  }

  // False if the condition does not come true within ten seconds.
  template <class Condition>
  bool DriveUntil(const Condition& condition) {
    // Skipped if the car is already under way, so a test may start the race itself or drive
    // several times.
    if (!Car().IsPlaying()) Race().StartMovement();
    Play("press 0.5 0.6");
    // 200 waits of 0.05 make the ten seconds.
    for (int i = 0; i < 200 && !condition(); ++i) Play("wait 0.05");
    Play("release");
    // Asked again after the release, so the condition should stay true once met; a passing moment
    // could be lost.
    return condition();
  }
};

TEST_F(TrapsInARace, ASolidTrapWrecksACarUnlessItIsShielded) {
  Place("block", 80);
  Place("block", 120);
  // Started here and not by DriveUntil, so the shield goes onto a car already in play.
  Race().StartMovement();
  Car().SetShield(true, 60);
  // Past 90 the car has cleared the block at 80 and not yet met the one at 120. Being wrecked also
  // ends the drive, so a failing shield shows at once.
  ASSERT_TRUE(DriveUntil([] { return Car().GetObject().Position().z > 90 || IsWrecked(); }));
  EXPECT_FALSE(IsWrecked());
  Car().SetShield(false, 0);
  EXPECT_TRUE(DriveUntil(IsWrecked));
}

TEST_F(TrapsInARace, ABombGoesOffTwoSecondsAfterItIsPickedUp) {
  const TrapBase& pad = Place("bomb", 90);
  ASSERT_TRUE(DriveUntil([&] { return !pad.objRender->IsActiveSelf(); }));
  // The pickup is noticed up to one step of 0.05 late, so 1.85 leaves room before the two seconds
  // are up, and 2.05 in all is safely after.
  Play("wait 1.85");
  EXPECT_FALSE(IsWrecked());
  Play("wait 0.2");
  EXPECT_TRUE(IsWrecked());
  EXPECT_EQ(Car().GetObject().GetInChildren<Bomb>(), nullptr);
}

TEST_F(TrapsInARace, ABombPadArmsEveryCarThatDrivesOntoIt) {
  // Astride the player's lane and that of the rival ahead, which keeps straight over it.
  CarBase& rival = *Race().carComputers.at(0);
  // SetUp had switched the rival off.
  rival.GetObject().SetActive(true);
  // Half the distance between the cars; Place adds it to the player's x. With cars at -2 and 2
  // that gives 0, the midpoint.
  const float between = (rival.GetObject().Position().x - Car().GetObject().Position().x) / 2;
  const TrapBase& pad = Place("bomb", 90, between);
  const auto armed = [](const CarBase& car) { return car.GetObject().GetInChildren<Bomb>(); };
  ASSERT_TRUE(DriveUntil([&] { return armed(Car()) || IsWrecked(); }));
  EXPECT_FALSE(pad.objRender->IsActiveSelf());
  // The rival is ahead and crosses first, so the pad must arm it without being used up before the
  // player arrives.
  EXPECT_TRUE(armed(rival));
}

TEST_F(TrapsInARace, TheSquidsInkClearsAfterTwoRealSeconds) {
  const TrapBase& pad = Place("squid", 90);
  ASSERT_TRUE(DriveUntil([&] { return !pad.objRender->IsActiveSelf(); }));
  // Game time stands still from here, so the ink can clear only if its popup counts real time.
  Time::SetScale(0);
  Play("wait 1.85");
  EXPECT_TRUE(IsActive("PopupSquidAttack"));
  Play("wait 0.2");
  EXPECT_FALSE(IsActive("PopupSquidAttack"));
  EXPECT_FALSE(IsWrecked());
}

TEST_F(TrapsInARace, DecorWakesForThePassingCarAndDoesItNoHarm) {
  const TrapBase& decor = Place("popups", 280);
  Play("wait 0.1");
  // Confirmed hidden at rest first, or the drive below would prove nothing.
  EXPECT_FALSE(decor.objRender->IsActiveSelf());
  EXPECT_TRUE(DriveUntil([&] { return decor.objRender->IsActiveSelf(); }));
  EXPECT_FALSE(IsWrecked());
}

}  // namespace
}  // namespace Ostrel
