/*
 * Feeds track files to the loader and compares the refusal text, then holds the built-in tracks
 * and themes to the same rules. Refusal turns a load into a string, which lets one table hold both
 * bad tracks and good ones. The first test covers what the reader rejects while parsing, the next
 * two what the track check rejects on a road that parses. The last two walk through the shipped
 * tracks and through each pairing of theme and prop.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/os/files.h"
#include "race/track/map_builder.h"
#include "race/track/scenery/theme.h"
#include "race/track/track_check.h"
#include "track_text.h"

namespace Ostrel {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Returns the error's text, or "accepted" if loading succeeds, so a table row can expect success
// with the same substring match. Just JsonError is caught; an exception of another type escapes
// and fails the test.
std::string Refusal(std::string_view text) {
  try {
    LoadMapTemplate(text, "test.json");
  } catch (const JsonError& error) {
    return error.what();
  }
  return "accepted";
}

// Joins copies with commas, as a JSON list needs: "a" with a count of 3 gives "a,a,a". The first
// copy is laid down before the loop, so a count below 1 still yields one.
std::string Repeated(std::string_view item, int count) {
  std::string list(item);
  for (int i = 1; i < count; ++i) list += fmt::format(",{}", item);
  return list;
}

TEST(TrackFile, ABadFileGivesItsNameThePlaceAndTheReason) {
  // Forty saws on each of two stretches make 80, which exceeds the limit of 60 for the whole
  // track.
  const std::string saws = Repeated(R"({"kind": "saw", "at": 1})", 40);
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"{", "test.json: "},
      {std::string(300'000, ' '), "test.json: larger than"},
      {R"({"name": "A", "theme": "../tables/maps", "stretches": []})",
       "test.json: theme: expected one of"},
      {TrackText(""), "stretches: expected 1 to 80 items"},
      {TrackText(R"({"length": 100}, {"length": 1e30})"),
       "stretches[1].length: expected a number from 20 to 1000"},
      {TrackText(R"({"length": 100, "trun": 5})"), "stretches[0].trun: unknown"},
      {TrackText(R"({"length": 300, "loop": "left", "turn": 5})"), "stretches[0].turn: unknown"},
      {TrackText(R"({"gap": 200})"), "stretches[0].gap: expected a number from 16 to 44"},
      {TrackText(R"({"length": 100, "scenery": "docks"})"),
       "stretches[0].scenery: expected one of"},
      {TrackText(R"({"length": 100, "traps": [{"kind": "saw", "at": 101}]})"),
       "traps[0].at: expected"},
      {TrackText(R"({"length": 100, "landmarks": [{"prop": "x", "at": 1}]})"),
       "landmarks[0].prop: no such prop"},
      {TrackText(Repeated(R"({"length": 1000})", 6)), "stretches: longer than 5000 in all"},
      {TrackText(Repeated(fmt::format(R"({{"length": 99, "traps": [{}]}})", saws), 2)),
       "stretches: more than 60"},
  };
  // Matched as a substring, so the messages in the table may leave out the file name or the rest
  // of the sentence.
  for (const auto& c : cases) EXPECT_THAT(Refusal(c.text), HasSubstr(c.message));
}

TEST(TrackCheck, NamesTheStretchOrTrapThatBreaksARule) {
  // Each case stands between two long straights, as stretches[1].
  const struct {
    const char* stretches;
    const char* message;
  } cases[] = {
      {R"({"length": 100, "pitch": 10}, {"gap": 30})", "stretches[1]: must end level and upright"},
      {R"({"length": 60, "turn": 60, "bank": 0})", "stretches[1]: turns too sharply"},
      {R"({"length": 80, "hump": 10})", "stretches[1]: goes over a crest too sharply"},
      {R"({"length": 60, "roll": 180})", "stretches[1]: rolls too quickly"},
      {R"({"length": 600, "rise": -100})", "stretches[1]: the road runs under water"},
      {R"({"length": 700, "turn": 300})", "stretches[1]: runs into an earlier part of the road"},
      {R"({"length": 300, "loop": "left", "walls": "left"})", "a road this steep needs both walls"},
      {R"({"gap": 30, "tunnel": true})", "cannot be in a tunnel"},
      {R"({"length": 99, "landmarks": [{"prop": "castle", "at": 9, "offset": 20}]})",
       "landmarks[0]: stands in the road"},
      {R"({"length": 99, "decor": [{"kind": "dragon", "at": 9}]})",
       "decor[0]: no trap or decor is called"},
      {R"({"length": 99, "traps": [{"kind": "saw", "at": 9, "offset": 3, "size": 1e8}]})",
       "traps[0]: the size of"},
      {R"({"length": 99, "traps": [{"kind": "pendulum", "at": 9}]})", "traps[0]: the way past"},
      {R"({"length": 200, "traps": [{"kind": "pillar", "at": 120}, {"kind": "pillar", "at": 9}]})",
       "traps[0]: needs 150 of free road"},
      {R"({"length": 300, "loop": "left", "traps": [{"kind": "pillar", "at": 150}]})",
       "traps[0]: lies in or just after a loop"},
      {R"({"length": 99, "traps": [{"kind": "pillar", "at": 70}]}, {"gap": 30})",
       "traps[0]: leaves no run-up"},
      {R"({"length": 150, "turn": 90, "bank": 0, "traps": [{"kind": "pillar", "at": 130}]})",
       "traps[0]: is hidden by a bend"},
      {R"({"length": 170, "hump": 16, "traps": [{"kind": "pillar", "at": 140}]})",
       "traps[0]: is hidden by a bend or a crest"},
  };
  // Rows are built to break one rule at a time. The two pillars at 120 and 9 are 111 apart, less
  // than the required 150, and the one blamed is traps[0] at 120: it comes second on the road
  // although it is listed first.
  for (const auto& c : cases) {
    // Doubled braces come out as single ones, and the lone pair takes the case. A row with two
    // stretches fills indexes 1 and 2.
    const auto stretches = fmt::format(R"({{"length": 600}}, {}, {{"length": 600}})", c.stretches);
    EXPECT_THAT(Refusal(TrackText(stretches)), HasSubstr(c.message)) << c.stretches;
  }
}

TEST(TrackCheck, GuardsTheStartAndTheFinish) {
  // The pillars at 270 and 290 bracket the limit of 280 from the start, and the second of them
  // must be accepted. The one at 550 in the last 600 leaves 50 to the end, less than the required
  // 60.
  const struct {
    const char* stretches;
    const char* message;
  } cases[] = {
      {R"({"length": 900})", "the race is shorter than 1000"},
      {R"({"length": 600}, {"length": 600, "roll": 20})", "stretches[1]: the track must end level"},
      {R"({"length": 600, "traps": [{"kind": "pillar", "at": 270}]}, {"length": 600})",
       "within 280 of the start"},
      {R"({"length": 600}, {"length": 600, "traps": [{"kind": "pillar", "at": 550}]})",
       "within 60 of the finish"},
      {R"({"length": 600, "traps": [{"kind": "pillar", "at": 290}]}, {"length": 600})", "accepted"},
  };
  for (const auto& c : cases) EXPECT_THAT(Refusal(TrackText(c.stretches)), HasSubstr(c.message));
}

TEST(BuiltInTracks, KeepTheRulesAndUseEveryThemeAndEveryKindOfPiece) {
  std::set<const Theme*> themes;
  std::set<std::string> kinds;
  for (int level = 1; level <= 20; ++level) {
    const std::string file = fmt::format("tracks/map_{}.json", level);
    // ParseTrack reads the file without applying the track rules, so CheckTrack is called
    // separately below. A missing file makes value() throw, which fails the test.
    const Road road(ParseTrack(ReadFile(AssetPath(file)).value(), file));
    EXPECT_THAT(CheckTrack(road), IsEmpty());
    // Collected by address, so the count below is right as long as each plan points at the shared
    // theme and not at a copy.
    themes.insert(road.Plan().theme);
    for (const PlannedPiece& piece : road.Pieces()) kinds.insert(piece.plan.kind);
  }
  EXPECT_EQ(themes.size(), Themes().size());
  for (const PieceKind& kind : PieceKinds()) {
    // Reports the kind that no track uses, so dropping a piece from its last track, or adding a
    // kind without placing it, fails here.
    EXPECT_TRUE(kinds.contains(std::string(kind.name))) << kind.name;
  }
}

// A downloaded track may put any prop into any theme.
TEST(Themes, EachCanColourEveryProp) {
  for (const auto& [themeName, theme] : Themes()) {
    for (const auto& [name, prop] : Props()) {
      // An empty mesh counts as a failure too, and the message names both the theme and the prop.
      EXPECT_GT(prop.Build(theme.palette, 3).plain->TriangleCount(), 0) << themeName << " " << name;
    }
  }
}

}  // namespace
}  // namespace Ostrel
