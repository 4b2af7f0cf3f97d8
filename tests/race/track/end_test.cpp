/*
 * Checks what happens as cars cross the finish: the order of places, how long each car still
 * rolls, the rivals' name tags and the sounds. Most tests hand cars to the End directly through
 * AddCar, in an order of their choosing, instead of driving them there.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "race/car/car_info.h"
#include "../driving/race_test.h"

namespace Ostrel {
namespace {

using Finish = RaceTest;

TEST_F(Finish, PlacesGoByTheOrderOfCrossingAndLaterCarsRollLess) {
  Build();
  End& end = *Race().map->end;
  EXPECT_EQ(end.GetPlayerRank(), 1);
  EXPECT_TRUE(log.Contains("Can't find player rank"));
  EXPECT_FALSE(end.GetCarComputerCompleted(Computer(4)));

  const struct {
    CarBase& car;
    // The roll time is read before the car is added. It starts at 3 and drops by 0.3 for each car
    // already in, down to 1.8. Computer 0 crosses twice but counts once, so the next car still
    // gets 2.4 and comes third.
    float seconds;
  } crossings[] = {{Computer(2), 3}, {Computer(0), 2.7f}, {Computer(0), 2.4f}, {Computer(1), 2.4f},
                   {Player(), 2.1f}, {Computer(4), 1.8f}, {Computer(3), 1.8f}};
  for (const auto& crossing : crossings) {
    EXPECT_FLOAT_EQ(end.GetTimeMoveToEnd(), crossing.seconds);
    end.AddCar(crossing.car);
  }
  EXPECT_EQ(end.GetPlayerRank(), 4);
  EXPECT_EQ(end.GetCarComputerCompleted(Computer(0)), 2);
  EXPECT_EQ(end.GetCarComputerCompleted(Computer(3)), 6);
}

TEST_F(Finish, TheRivalsKeepTheirNamesInViewOfTheFinishCamera) {
  Build(R"({"length": 750})");
  Start();
  Await([] { return Player().HasFinished(); });
  for (const Ref<CarBase>& car : Race().carComputers) {
    EXPECT_TRUE(car->carInfo->GetObject().IsActiveSelf()) << car->rankInfo->name;
  }
}

TEST_F(Finish, TheCrowdCheersASecondLaterUnlessTheRaceIsDiscarded) {
  Build();
  std::vector<std::string> heard;
  // Music and engine clips are left out, as they would mix with the finish sounds in the list.
  World::Use<Audio>().onPlay.AddListener({Race(), [&](std::string_view clip) {
                                            if (!clip.starts_with("music") &&
                                                !clip.starts_with("engine"))
                                              heard.emplace_back(clip);
                                          }});
  Race().map->end->AddCar(Computer(0));
  Race().map->end->AddCar(Player());
  Race().map->end->AddCar(Player());
  // The two waits, to 0.9 and then 1.1 seconds, close in on the moment when the cheer is due.
  session->Wait(0.9f);
  EXPECT_THAT(heard, testing::ElementsAre("finish_race"));
  session->Wait(0.2f);
  EXPECT_THAT(heard, testing::ElementsAre("finish_race", "win_cheer"));

  Race().InitGame(false);
  session->Wait(0.5f);
  Race().map->end->AddCar(Player());
  // The new race begins before the second has passed, so the crossing is heard but its cheer never
  // follows.
  Race().InitGame(false);
  session->Wait(2);
  EXPECT_THAT(heard, testing::ElementsAre("finish_race", "win_cheer", "finish_race"));
  // The listener refers to the local list, so the game ends before the list does.
  Quit();
}

}  // namespace
}  // namespace Ostrel
