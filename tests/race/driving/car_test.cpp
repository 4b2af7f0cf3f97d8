/*
 * Drives the real car through whole races with a simulated finger and checks speed, steering,
 * crashes, revivals, the camera and the finish. A test builds a track, starts with the rivals
 * removed, then waits for a time or a condition before it measures. The race, the player and the
 * session are shared state, so order matters: traps and listeners are set up after Build, and the
 * waits add up along a test.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/os/device.h"
#include "framework/effects/delay_despawn.h"
#include "race/camera/race_camera.h"
#include "race/car/apply_gravity.h"
#include "race/car/car_audio.h"
#include "race/driving/race_test.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

using State = CarBase::CarState;

class Driving : public RaceTest {
 protected:
  // Lets the race run on before measuring, so each call also moves the test forward in time.
  float SpeedAfter(float seconds) {
    session->Wait(seconds);
    return glm::length(Player().rb->Velocity());
  }

  // Moves a finger that is already down, one step a frame, across fractions of the screen's width.
  // The first step is already past from and the last is exactly to: 0.5 to 0.7 in 15 frames begins
  // at about 0.513. The finger stays down afterwards.
  void Slide(float from, float to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
      session->Move({Mix(from, to, static_cast<float>(frame) / frames), kFinger.y});
      session->RunFrame();
    }
  }
};

TEST_F(Driving, AHeldFingerReachesTopSpeedAndNitroAddsAFifthForFiveSeconds) {
  Build();
  StartAlone();
  // Speed settles where drag balances the push, which the formula gives in terms of the car's own
  // settings, so retuning them does not break the test.
  const float top = Player().speed * Player().forceMovement * Time::kStep * Time::kStep;
  EXPECT_NEAR(SpeedAfter(4), top, 2);
  const OrbitRig& rig = *Race().camera->cameraMovement;
  EXPECT_FLOAT_EQ(rig.fieldOfView, 110);

  Race().OnNitro();
  EXPECT_NEAR(SpeedAfter(4.9f), top * 1.2f, 0.3);
  const RaceCamera& camera = *Race().camera;
  // rig and middle are references, so the later checks read the camera as it is by then.
  const Orbit& middle = rig.orbits[OrbitRig::kMiddle];
  EXPECT_FLOAT_EQ(rig.fieldOfView, 120);
  EXPECT_EQ(Vec2(middle.height, middle.radius), camera.middleRigNitro);
  EXPECT_FLOAT_EQ(camera.nitroRadialBlur->intensity, camera.nitroIntensityMax);
  EXPECT_NEAR(camera.radialBlur->blurSpeed, camera.nitroBlurSpeed, 1e-4);
  EXPECT_FALSE(Race().camera->radialBlur->IsEnabled());
  // This reaches 5.1 seconds after the nitro began, just past its end. The ordinary blur, off
  // while the nitro's own was in use, must be on again.
  session->Wait(0.2f);
  EXPECT_FALSE(Player().isNitro);
  EXPECT_TRUE(Race().camera->radialBlur->IsEnabled());

  session->Release();
  EXPECT_NEAR(SpeedAfter(4), 0, 0.01);
  EXPECT_FLOAT_EQ(rig.fieldOfView, 97);
  EXPECT_EQ(Vec2(middle.height, middle.radius), camera.middleRigDefault);
  EXPECT_EQ(camera.radialBlur->blurSpeed, 0);
}

// The same slide, a fifth of the width, is made on 540 and on 1080 pixels, the second time with
// another finger resting on the screen. Both must move the car equally far.
TEST_F(Driving, ADragChangesLaneByTheSameOnAnyScreenAndWhateverOtherFingersDo) {
  std::vector<float> moved;
  for (const int width : {540, 1080}) {
    options.size = {width, width * 16 / 9};
    Relaunch();
    Build();
    StartAlone();
    session->Wait(3);
    if (width == 1080) Input::Get().PushFingerDown(7, {20, 900});
    Slide(0.5f, 0.7f, 15);
    session->Wait(1);
    moved.push_back(Aside(Player()));
    session->Wait(1);
    // Another second must change nothing: the car holds its new lane instead of drifting on.
    EXPECT_NEAR(Aside(Player()), moved.back(), 0.01);
  }
  EXPECT_GT(moved[0], 2);
  EXPECT_NEAR(moved[0], moved[1], 0.2);
}

TEST_F(Driving, AWallHoldsTheCarWithoutSlowingOrWreckingIt) {
  Build(R"({"length": 600, "turn": -80}, {"length": 600})");
  StartAlone();
  const float top = SpeedAfter(4);
  Slide(0.5f, 1, 20);
  EXPECT_NEAR(SpeedAfter(0.1f), top, 2);
  EXPECT_EQ(Player().boundState, CarBase::BoundState::RightBound);
  // The road is 14 wide, so its edge is 7 from the middle and the car is held at least 1 inside
  // it.
  EXPECT_LT(Aside(Player()), 6);
  Slide(1, 0.7f, 20);
  session->Wait(0.5f);
  EXPECT_LT(Aside(Player()), 3);
  // Scraping along the wall must not have counted as a death.
  EXPECT_EQ(Player().diedInShortRoad, 0);
}

TEST_F(Driving, CarAndCameraKeepSteadyThroughALoopAndACorkscrew) {
  Build(R"({"length": 200}, {"length": 280, "loop": "right"}, {"length": 100},
           {"length": 340, "corkscrew": "left"}, {"length": 100})");
  StartAlone();
  session->Wait(3);
  const Object& camera = Camera::Main()->GetObject();
  // Where the car is as the camera sees it, in the camera's own axes.
  const auto seen = [&] { return camera.PointToLocal(Player().GetObject().Position()); };
  Vec3 last = seen(), lastShift = kZero;
  float lowestUp = 1;
  Await([&] {
    if (Player().HasFinished()) return true;
    const Object& car = Player().GetObject();
    const Vec3 shift = seen() - std::exchange(last, seen());
    // Compares this frame's shift with the last one's. A steady drift across the view passes,
    // while a jerk changes the shift suddenly and fails.
    EXPECT_LT(glm::distance(shift, std::exchange(lastShift, shift)), 0.03) << Along(Player());
    EXPECT_LT(AngleBetween(car.Rotation(), Player().applyTarget->GetRotation()), 20);
    EXPECT_FALSE(Player().applyGravity->isFly);
    lowestUp = std::min(lowestUp, car.Up().y);
    // Ends the wait at the first failure, which would otherwise be reported again for frame after
    // frame.
    return HasFailure();
  });
  // Shows that the car did hang almost upside down, without which the checks above would prove
  // little.
  EXPECT_LT(lowestUp, -0.95);
}

TEST_F(Driving, AJumpEndsInOneFeltLanding) {
  Build(R"({"length": 300}, {"gap": 28}, {"length": 300})");
  std::vector<int> buzzes;
  Device::Get().onVibrate.AddListener({Race(), [&](int length) { buzzes.push_back(length); }});
  StartAlone();
  Await([] { return Player().HasFinished(); });
  // The list matches exactly one buzz, so a bounce felt as a second landing fails.
  EXPECT_THAT(buzzes, testing::ElementsAre(testing::AllOf(testing::Ge(10), testing::Le(50))));
}

// The trap spans the whole road at 500, and the car comes back between 400 and 450, leaving at
// least 50 to run. Its shield ends between 2.4 and 2.6 seconds after the revival.
TEST_F(Driving, ATrapWrecksTheCarWhichRevivesWellBeforeItShielded) {
  Build();
  AddTrap(500, 0, 14);
  StartAlone();
  Await([] { return Player().IsCarState(State::TrapCollision); });
  const double wrecked = session->Seconds();
  Await([] { return Player().IsPlaying(); });
  EXPECT_NEAR(session->Seconds() - wrecked, 1.5, 0.06);
  EXPECT_LT(Along(Player()), 450);
  EXPECT_GT(Along(Player()), 400);
  session->Wait(2.4f);
  EXPECT_TRUE(Player().isShield);
  EXPECT_TRUE(Player().tfBody->IsActiveSelf());
  session->Wait(0.2f);
  EXPECT_FALSE(Player().isShield);
}

// Damping drops to zero twice, at the death and at the revival, and returns about a second after
// each. Without damping the camera stops dead, then jumps straight to the revived car instead of
// swinging over to it.
TEST_F(Driving, TheCameraHoldsStillFromADeathToTheRevivalAndArrivesRigidlyEachTime) {
  Build();
  StartAlone();
  session->Wait(3);
  const RaceCamera& director = *Race().camera;
  const OrbitRig& rig = *director.cameraMovement;
  const auto damping = [&rig] {
    const OrbitDamping& orbit = rig.orbits[OrbitRig::kMiddle].damping;
    return Vec3(orbit.pitch, orbit.yaw, orbit.roll);
  };
  const Vec3 smooth{director.m_PitchDamping, director.m_YawDamping, director.m_RollDamping};
  ASSERT_EQ(damping(), smooth);

  Player().TakeDamage();
  // Checked before a frame has run: damping must go within TakeDamage itself, while the targets
  // may be let go a frame later.
  EXPECT_EQ(damping(), kZero);
  session->RunFrame();
  EXPECT_FALSE(rig.follow || rig.lookAt);
  // Once the crash's shake is over.
  session->Wait(0.4f);
  const Vec3 held = Camera::Main()->GetObject().Position();
  session->Wait(0.5f);
  EXPECT_EQ(damping(), kZero);
  session->Wait(0.2f);
  // About 1.1 seconds after the death damping is back, and with no target to follow the camera
  // still has not moved.
  EXPECT_EQ(damping(), smooth);
  EXPECT_TRUE(IsNear(Camera::Main()->GetObject().Position(), held));

  // Revival takes about 1.5 seconds, of which some 1.1 have passed, so one more is enough.
  Await([] { return Player().IsPlaying(); }, 1);
  session->Wait(0.1f);
  EXPECT_EQ(rig.follow.Get(), director.cameraTarget.Get());
  EXPECT_EQ(rig.lookAt.Get(), director.cameraTarget.Get());
  EXPECT_EQ(damping(), kZero);
  session->Wait(0.8f);
  EXPECT_EQ(damping(), kZero);
  session->Wait(0.2f);
  EXPECT_EQ(damping(), smooth);
}

// Sparks attached to the car would travel with it. After half a second the car is over 10 away,
// and they must still be at the point struck.
TEST_F(Driving, SparksStayWhereTheyFlewAsTheCarDrivesOn) {
  Build();
  StartAlone();
  session->Wait(3);
  const Vec3 struck = Player().GetObject().Position() + kUp;
  Player().SpawnHitToWall(struck);
  const Object& sparks = World::FindComponent<Framework::DelayDespawn>()->GetObject();
  session->Wait(0.5f);
  ASSERT_TRUE(sparks.IsActiveInHierarchy());
  ASSERT_GT(glm::distance(Player().GetObject().Position(), struck), 10);
  EXPECT_TRUE(IsNear(sparks.Position(), struck));
}

// The lens is given the car to keep in sight from the wreck until the revival, and nothing before
// or after.
TEST_F(Driving, WhileTheCameraHoldsOverAWreckNothingOfATrapHidesTheCar) {
  Build();
  AddTrap(500, 0, 14);
  StartAlone();
  const Camera& lens = *Race().camera->cameraMovement->camera;
  EXPECT_FALSE(lens.KeptInSight());
  Await([] { return Player().IsCarState(State::TrapCollision); });
  session->RunFrame();
  EXPECT_EQ(lens.KeptInSight(), &Player().CameraTarget());
  // The road the wreck lies on, and the marks on it, are not between the lens and the car.
  EXPECT_GT(lens.sightPoint.y, lens.sightMargin + 0.1f);
  Await([] { return Player().IsPlaying(); });
  session->RunFrame();
  EXPECT_FALSE(lens.KeptInSight());
}

// The trap is as wide as the road, so being past 210 means that the car went through it and not
// round it.
TEST_F(Driving, AShieldedCarPassesThroughATrap) {
  Build();
  AddTrap(200, 0, 14);
  StartAlone();
  Race().OnShield();
  session->Wait(4.9f);
  EXPECT_GT(Along(Player()), 210);
}

// Points for 2 and 3 deaths are the same and those for 1 and 4 lie on either side, so the car goes
// one pose further back at each even count.
TEST_F(Driving, EverySecondDeathRevivesOnePoseFurtherBackAndAtLastOnTheGrid) {
  Build();
  const Vec3 grid = Player().GetObject().Position();
  StartAlone();
  session->Wait(4);
  const auto revivalAfter = [](int deaths) {
    // GetRevivalPoint can change the count it is given; here that is the lambda's own copy.
    return Player().carRevival->GetRevivalPoint(deaths).position.z;
  };
  EXPECT_GT(revivalAfter(1), revivalAfter(2));
  EXPECT_EQ(revivalAfter(2), revivalAfter(3));
  EXPECT_GT(revivalAfter(3), revivalAfter(4));
  // Forty deaths ask for twenty poses back, more than four seconds of driving leave, so the answer
  // is the grid. The count then starts again at 0.
  int deaths = 40;
  EXPECT_TRUE(IsNear(Player().carRevival->GetRevivalPoint(deaths).position, grid));
  EXPECT_EQ(deaths, 0);
}

TEST_F(Driving, ACarSentOffAnOpenEdgeDiesOnceRevivesAndFinishes) {
  Build(R"({"length": 200}, {"length": 700, "walls": "none", "bridge": 60}, {"length": 100})");
  StartAlone();
  Await([] { return Along(Player()) > 400; });
  // One slide from the middle covers half a width at most. Pressing again at 0.9 adds nine tenths
  // more, enough to carry the car over the edge.
  Slide(0.5f, 0, 15);
  session->Press({0.9f, kFinger.y});
  Slide(0.9f, 0, 30);
  Await([] { return Player().IsReviving(); }, 5);
  Await([] { return !Player().IsReviving(); }, 3);
  EXPECT_EQ(Player().diedInShortRoad, 1);
  // Waits for either outcome, so that a second death ends the wait at once and the next line
  // reports it.
  Await([] { return Player().IsReviving() || Player().HasFinished(); });
  EXPECT_TRUE(Player().HasFinished());
}

// The handler is called directly with a contact made up for it, which gives exact impulses. On the
// grid a knock must neither move the car nor be heard.
TEST_F(Driving, AKnockFromAnotherCarPushesByItsImpulseUpTo800AndOnlyAHardOneIsHeard) {
  Build();
  int crashes = 0;
  World::Use<Audio>().onPlay.AddListener({Race(), [&crashes](std::string_view clip) {
                                            if (clip == "car_crash") ++crashes;
                                          }});
  // The knocks come from the first rival, taken off the road at the start so that none of its
  // real knocks adds to the count.
  Object& rival = Computer(0).GetObject();
  // Both are taken now because StartAlone empties carComputers, after which Computer(0) would
  // throw. The objects themselves are only made inactive.
  Collider& rivalBody = *rival.GetInChildren<Collider>();
  // How far a knock towards `side` moves the car aside, once it has died away.
  const auto knock = [&](float impulse, float side) {
    const Vec3 away = Player().applyTarget->GetRightDirection() * side;
    const ContactPoint point{Player().GetObject().Position(), away};
    Player().OnContactStarted({*Player().GetObject().GetInChildren<Collider>(), rivalBody, rival,
                               std::span(&point, 1), -away * impulse});
    const float before = Aside(Player());
    session->Wait(1);
    return Aside(Player()) - before;
  };
  EXPECT_NEAR(knock(1000, 1), 0, 0.001) << "on the grid";
  EXPECT_EQ(crashes, 0);

  StartAlone();
  session->Wait(0.5f);
  const struct {
    float impulse, side, push;
    bool heard;
  } cases[] = {{1000, 1, 800, true}, {500, -1, 500, true}, {200, 1, 200, false}};
  // Losing a tenth in each step, a push adds up to ten times itself: 1 + 0.9 + 0.81 and so on. The
  // impulse of 1000 is cut to 800, so the car moves by 8000 times the squared step.
  for (const auto& c : cases) {
    const int heard = crashes;
    // Added to every step's push, and a tenth of it lost in each.
    const float moved = c.side * c.push * Time::kStep * Time::kStep / 0.1f;
    EXPECT_NEAR(knock(c.impulse, c.side), moved, 0.01) << c.impulse;
    EXPECT_EQ(crashes - heard, c.heard ? 1 : 0) << c.impulse;
  }
}

// Once over the line the car ignores both a change of state and damage. It rolls on for about
// three seconds before the game is over, then stands still with its engine silent.
TEST_F(Driving, AFinishedCarRollsToASilentStopAndCannotRaceOrDieAgain) {
  Build(R"({"length": 400})");
  StartAlone();
  Await([] { return Player().HasFinished(); });
  EXPECT_EQ(Camera::Main(), Race().map->end->caneraEnd.Get());
  Player().ChangeCarState(State::Moving);
  Player().TakeDamage();
  session->Wait(2.9f);
  EXPECT_TRUE(Player().IsCarState(State::MoveToEndPoint));
  session->Wait(0.2f);
  EXPECT_TRUE(Race().gameOver);
  EXPECT_NEAR(SpeedAfter(0.5f), 0, 0.01);
  EXPECT_EQ(Player().carAudio->audioSource_Main->Volume(), 0);
}

}  // namespace
}  // namespace Ostrel
