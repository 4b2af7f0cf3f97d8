/*
 * Drives every level twice, once steering and once holding straight on, to check that the tracks
 * can be finished, that steering pays and that traps don't wreck the rivals too often. Race builds
 * the level, hangs a counter on its map, plays the drive command and reads the result from the
 * line it returns. The limits are checked per level first and then on the totals.
 */
#include <regex>

#include "race/car/car_player.h"
#include "race/flow/game_play.h"
#include "race/track/map.h"
#include "race/traps/catalogue.h"
#include "support/game_test.h"

namespace Ostrel {
namespace {

constexpr int kLevels = 20;

// Counts how often the computer cars of a race are wrecked.
class WreckCounter : public Component {
 public:
  void OnFrame() override {
    const auto& cars = GamePlay::Instance->carComputers;
    wasWrecked.resize(cars.size());
    for (std::size_t i = 0; i < cars.size(); ++i) {
      // Counts only the frame in which reviving begins. A car that revives for 50 frames adds one
      // wreck, and it can add another only after a frame in which it isn't reviving.
      if (cars[i]->IsReviving() && !wasWrecked[i]) ++wrecks;
      wasWrecked[i] = cars[i]->IsReviving();
    }
  }

  int wrecks = 0;

 private:
  std::vector<bool> wasWrecked;
};

class AllTracks : public GameTest {
 protected:
  struct Result {
    int place;
    float seconds;
    int deaths;
    int rivalWrecks;
    int traps;
  };

  void SetUp() override {
    Launch();
    Progress().TutorialPrefs.curState = Progress().TutorialPrefs.saveState = TutState::Done;
    Play("home");
  }

  Result Race(int level, std::string_view command) {
    Progress().GameInfoPrefs.level = level;
    GamePlay::Instance->InitGame(false);
    Play("home");
    Object& map = GamePlay::Instance->map->GetObject();
    EXPECT_EQ(GamePlay::Instance->carComputers.size(), 5);
    // Added before the drive, so that no wreck is missed. The map is built anew for each race, so
    // each count starts from 0.
    const Ref<WreckCounter> counter = map.Add<WreckCounter>();
    const auto traps =
        std::ranges::count_if(map.Find("Traps")->Children(), [](const Object& piece) {
          const PieceKind* kind = FindPieceKind(piece.name);
          return kind && kind->IsHarmful();
        });

    const std::string line = Play(command);
    std::smatch found;
    // The place is matched as a single character, which is enough for the player and five rivals.
    if (!std::regex_search(line, found, std::regex("place=(.) seconds=(\\S+) deaths=(\\d+)"))) {
      throw std::runtime_error("no race in: " + line);
    }
    const Result result{std::stoi(found[1]), std::stof(found[2]), std::stoi(found[3]),
                        counter->wrecks, static_cast<int>(traps)};
    Play("home");
    return result;
  }
};

TEST_F(AllTracks, AreFinishedByTouchAndSteeringWinsFarMoreOftenThanHolding) {
  int steeringWins = 0, holdingWins = 0, rivalWrecks = 0, trapsMet = 0;
  fmt::print("level | steering: place, seconds, deaths | holding | rivals wrecked\n");
  for (int level = 1; level <= kLevels; ++level) {
    SCOPED_TRACE(fmt::format("level {}", level));
    const Result steering = Race(level, "drive");
    EXPECT_LE(steering.deaths, 2);
    EXPECT_GE(steering.seconds, 30);
    EXPECT_LE(steering.seconds, 60);
    // Five rivals meet each trap, and fewer than half of those meetings may end in a wreck: with 8
    // traps that is 40 meetings and at most 19 wrecks. A level with no harmful trap fails here, as
    // 0 is not less than 0.
    EXPECT_LT(2 * steering.rivalWrecks, 5 * steering.traps);
    const Result holding = Race(level, "drive straight");
    EXPECT_LE(holding.seconds, 150);

    steeringWins += steering.place == 1;
    holdingWins += holding.place == 1;
    rivalWrecks += steering.rivalWrecks;
    trapsMet += 5 * steering.traps;
    fmt::print("{:5} | {} {:5.1f} {} | {} {:5.1f} {:2} | {} of {}\n", level, steering.place,
               steering.seconds, steering.deaths, holding.place, holding.seconds, holding.deaths,
               steering.rivalWrecks, 5 * steering.traps);
  }
  // With 20 levels, steering has to win at least 5 more of them than holding.
  EXPECT_GE(steeringWins, holdingWins + kLevels / 4);
  // Over all levels the limit is tighter than for one: under a quarter of the meetings, not half.
  EXPECT_LT(4 * rivalWrecks, trapsMet);
}

}  // namespace
}  // namespace Ostrel
