#include <set>

#include <gmock/gmock.h>

#include "race/computer/car_auto_controller.h"
#include "race/driving/race_test.h"

namespace Ostrel {
namespace {

using testing::ElementsAre;

class Rivals : public RaceTest {
 protected:
  // With no start nitro, which would set the rubber band's passes going at a time of its own.
  void StartWithoutNitro(float throttle) {
    startedAt = session->Seconds();
    for (const Ref<CarBase>& car : Race().carComputers) {
      car->Active(false);
      car->Active(true);
      car->SetMaxFingerDownValue(throttle);
    }
  }

  // Notes in `passes` what the rubber band did, to the nearest half second from the start.
  void Watch(float seconds) {
    const size_t count = Race().carComputers.size();
    std::vector<float> along(count);
    std::vector<bool> slow(count);
    for (size_t i = 0; i < count; ++i) {
      along[i] = Along(Computer(i));
      slow[i] = Computer(i).isSlowDown;
    }
    for (const double end = session->Seconds() + seconds; session->Seconds() < end;) {
      session->RunFrame();
      int movedUp = 0, slowed = 0;
      for (size_t i = 0; i < count; ++i) {
        const CarBase& car = Computer(i);
        movedUp += Along(car) - std::exchange(along[i], Along(car)) > kJump ? 1 : 0;
        slowed += car.isSlowDown && !slow[i] ? 1 : 0;
        slow[i] = car.isSlowDown;
      }
      const double at = std::round((session->Seconds() - startedAt) * 2) / 2;
      if (movedUp > 0) passes.push_back(fmt::format("{:.1f}: {} moved up", at, movedUp));
      if (slowed > 0) passes.push_back(fmt::format("{:.1f}: {} slowed", at, slowed));
    }
  }

  // Farther than any car goes in a frame.
  static constexpr float kJump = 10;
  double startedAt = 0;
  std::vector<std::string> passes;
};

TEST_F(Rivals, SteerRoundTrapsOnEitherSide) {
  // One at a time from each place on the grid: five abreast do not fit beside a trap half as wide
  // as the road, and how bunched they come depends on who is given nitro at the start.
  for (size_t place = 0; place < 5; ++place) {
    Build();
    for (const float distance : {550.0f, 950.0f}) {
      AddTrap(distance, -3.5f, 7);
      AddTrap(distance + 200, 3.5f, 7);
    }
    const Ref<CarBase> rival = Race().carComputers.at(place);
    for (const Ref<CarBase>& car : Race().carComputers) car->GetObject().SetActive(car == rival);
    Race().carComputers = {rival};
    Race().carAIManager->Init(Race());
    // The player stays on the grid, so that the rival is neither moved nor shielded.
    Race().StartMovement();
    Await([&] {
      EXPECT_FALSE(rival->IsReviving()) << "from place " << place << " at " << Along(*rival);
      return HasFailure() || Race().map->end->lstCar.size() == 1;
    });
  }
}

TEST_F(Rivals, AMapWithFewerPlacesRacesOnlyAsManyAndLeavesTheRestOffTheRoad) {
  Build();
  const auto road = std::make_shared<const Road>(ParseTrack(
      R"({"name": "Narrow", "theme": "coast", "stretches": [{"length": 750}]})", "narrow.json"));
  Templates::Register("Maps/map_1", [road](Object& root) {
    BuildMap(root, *road);
    Map& map = root.Require<Map>();
    map.computerPoints.resize(3);
    map.applyTarget_Computers.resize(3);
  });
  Race().InitGame(false);
  Race().StartMovement();
  session->Wait(1);

  ASSERT_EQ(Race().carComputers.size(), 3u);
  for (size_t i = 0; i < Race().carComputers_Default.size(); ++i) {
    const CarBase& car = *Race().carComputers_Default[i];
    const bool races = i < 3;
    EXPECT_EQ(car.GetObject().IsActiveInHierarchy(), races) << i;
    EXPECT_EQ(car.IsPlaying(), races) << i;
  }
}

TEST_F(Rivals, KeepStraightForTheirFirstFiveSecondsEvenTowardsATrap) {
  Build();
  AddTrap(150, -3.5f, 7);
  Race().StartMovement();
  const auto anySteers = [] {
    return std::ranges::any_of(Race().carComputers,
                               [](const Ref<CarBase>& car) { return car->GetTeeringInput() != 0; });
  };
  // By then the leaders are close enough to see the trap.
  for (int frame = 0; frame < 290; ++frame) {
    session->RunFrame();
    ASSERT_FALSE(anySteers()) << "frame " << frame;
  }
  Await(anySteers, 10);
}

TEST_F(Rivals, EachStartsAShadeSlowerThanTheOneBeforeAndOnlyTheFirstThreeMayHaveNitro) {
  Build(R"({"length": 1000}, {"length": 1000}, {"length": 1000})");
  // With the player on the grid, the rubber band moves no one up, and so gives no one nitro.
  Race().StartMovement();
  session->Wait(3.1f);
  EXPECT_TRUE(Computer(0).isNitro);
  EXPECT_FALSE(Computer(3).isNitro || Computer(4).isNitro);

  // Long enough after the nitro for each throttle to have settled.
  session->Wait(27);
  for (size_t i = 0; i < Race().carComputers.size(); ++i) {
    ASSERT_TRUE(Computer(i).IsPlaying()) << i;
    EXPECT_NEAR(Computer(i).GetInputFingerDownValue(), 1 - 0.04 * static_cast<double>(i), 0.001)
        << i;
  }
}

TEST_F(Rivals, TheRubberBandActsFromItsThresholds) {
  Build();
  Start();
  CarBase& rival = Computer(4);
  const auto trailBy = [&](double fraction) -> CarAutoController& {
    rival.roadPercent = Player().roadPercent - fraction;
    return *rival.carAutoController;
  };
  EXPECT_FALSE(trailBy(0.1).SpeedUp()) << "the player has left no pose yet";

  session->Wait(2.5f);
  EXPECT_FALSE(trailBy(0.0041).SlowDown());
  EXPECT_TRUE(trailBy(0.0039).SlowDown());
  EXPECT_FALSE(trailBy(0.0019).SpeedUp());
  EXPECT_TRUE(trailBy(0.0021).SpeedUp());
  EXPECT_FALSE(trailBy(0.1).SpeedUp()) << "its nitro is on";

  session->RunFrame();
  EXPECT_TRUE(rival.IsPlaying() && rival.isShield);
  EXPECT_NEAR(Along(Player()) - Along(rival), 23, 23);
}

// A move-up pass that finds no one behind hands over to the slow-down pass three seconds later,
// and that to the move-up pass three seconds after it. Here everyone is ahead of the player.
TEST_F(Rivals, TheTwoPassesTakeTurnsWhenNoOneIsBehind) {
  Build(R"({"length": 1000}, {"length": 1000}, {"length": 1000})");
  Race().StartMovement();
  StartWithoutNitro(1);
  Watch(19);
  EXPECT_THAT(passes, ElementsAre("6.0: 5 slowed", "12.0: 5 slowed", "18.0: 5 slowed"));
}

// A car moved up holds the slow-down pass back until its nitro is spent, and a car slowed down
// sets the move-up pass going again when its slow-down ends. Here the rivals wait on the grid:
// the first is moved up at 3 s, its nitro ends at 8, and it is slowed at 11; that pass hands over
// to a move-up at 14, and the end of its slow-down at 16 brings another at 19.
TEST_F(Rivals, ThePassesHandOverThroughTheCarsTheyAct) {
  Build(R"({"length": 1000}, {"length": 1000}, {"length": 1000})");
  Start();
  StartWithoutNitro(0);
  Watch(3.2f);
  session->Release();
  Watch(16.3f);
  EXPECT_THAT(passes, ElementsAre("3.0: 1 moved up", "11.0: 1 slowed", "14.0: 1 moved up",
                                  "19.0: 1 moved up"));
}

TEST_F(Rivals, AWreckThatTheRubberBandMovesUpIsNotPulledBack) {
  Build();
  Start();
  session->Wait(2.5f);
  CarBase& rival = Computer(4);
  rival.TakeDamage();
  rival.roadPercent = 0;
  ASSERT_TRUE(rival.carAutoController->SpeedUp());
  for (int frame = 0; frame < 120; ++frame) {
    const float before = Along(rival);
    session->RunFrame();
    ASSERT_GT(Along(rival), before - 1);
  }
}

TEST_F(Rivals, LivePlacesGoByTheRoadAndRacersLevelOnItKeepTheirOrder) {
  Build();
  Start();
  const auto placesAfter = [](std::vector<double> fractions) {
    Player().roadPercent = fractions.at(0);
    for (size_t i = 0; i < 5; ++i) Computer(i).roadPercent = fractions.at(i + 1);
    Race().carAIManager->UpdateCarRank();
    std::vector<int> places{Player().rankInfo->rank};
    for (const Ref<CarBase>& car : Race().carComputers) places.push_back(car->rankInfo->rank);
    return places;
  };
  // The player, then the computer cars in their order.
  EXPECT_EQ(placesAfter({0.5, 0.5, 0.5, 0.7, 0.5, 0.5}), (std::vector{2, 3, 4, 1, 5, 6}));
  EXPECT_EQ(placesAfter({0.4, 0.5, 0.5, 0.7, 0.5, 0.7}), (std::vector{6, 3, 4, 1, 5, 2}));
  EXPECT_EQ(placesAfter({0.9, 0.5, 0.5, 0.5, 0.5, 0.5}), (std::vector{1, 4, 5, 2, 6, 3}));
}

TEST_F(Rivals, FinalPlacesGoByTheLineAndThenByTheRoad) {
  Build();
  Start();
  End& finish = *Race().map->end;
  finish.AddCar(Computer(3));
  finish.AddCar(Computer(1));
  finish.AddCar(Player());
  Computer(0).roadPercent = 0.5;
  Computer(2).roadPercent = 0.9;
  Computer(4).roadPercent = 0.5;
  Race().carAIManager->UpdateCarRankLastTime();
  session->Wait(1);

  std::vector<int> places{Player().rankInfo->rank};
  for (const Ref<CarBase>& car : Race().carComputers) places.push_back(car->rankInfo->rank);
  EXPECT_EQ(places, (std::vector{3, 5, 2, 4, 1, 6}));
}

TEST_F(Rivals, ARebuiltRaceKeepsNothingOfTheDiscardedOne) {
  Build();
  Progress().GamePackagePrefs.startWithNitroUnlocked = true;
  Start();
  session->Wait(0.9f);
  Player().TakeDamage();
  session->Release();
  Race().InitGame(false);
  session->Wait(4);

  std::vector<Ref<CarBase>> cars = Race().carComputers;
  cars.emplace_back(Player());
  std::set<int> models;
  for (const Ref<CarBase>& car : cars) {
    EXPECT_TRUE(car->IsCarState(CarBase::CarState::Start));
    EXPECT_TRUE(car->IsVisible());
    EXPECT_FALSE(car->isNitro || car->isShield);
    EXPECT_EQ(car->roadPercent, 0);
    EXPECT_EQ(car->diedInShortRoad, 0);
    models.insert(car->carPlayerSkinSetup->currentCar);
  }
  EXPECT_EQ(models.size(), 6u);
}

}  // namespace
}  // namespace Ostrel
