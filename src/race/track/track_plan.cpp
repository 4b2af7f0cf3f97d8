/*
 * Turns the JSON text of a track into a TrackPlan, and refuses what lies outside the format's
 * limits. The head of the file gives a usual style, and each stretch starts from a copy of it and
 * overrides what it names. Within a stretch the style comes first, then the shape, then the pieces
 * and landmarks that stand on it. Once the totals of the file's own stretches have passed, a
 * straight apron is added at either end. Most limits on traps and decor are left to the catalogue.
 */
#include "race/track/track_plan.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/json_reader.h"
#include "race/track/scenery/theme.h"

namespace Ostrel {
namespace {

constexpr std::size_t kMostStretches = 80;
// Caps each list of a stretch and also the whole track. A stretch with 40 traps and 30 pieces of
// decor passes as two lists and then fails on the total of 70.
constexpr std::size_t kMostPieces = 60;
constexpr std::size_t kMostLandmarks = 100;
constexpr std::size_t kLongestName = 40;
// Counts the stretches of the file alone. With the grid and the run-out a road can reach 5000 + 72
// + 280 = 5352.
constexpr float kLongestTrack = 5000;
constexpr float kGridLength = 72;
constexpr float kRunOutLength = 280;

float ReadSide(const JsonReader& side) {
  constexpr std::array<std::string_view, 2> kSides{"left", "right"};
  return side.OneOf(kSides) == 0 ? -1 : 1;
}

// Works on its own copy of `style`, so the usual style stays as it was for the next stretch.
StretchStyle ReadStyle(const JsonReader& json, StretchStyle style, const Theme& theme) {
  style.width = json["width"].Or(style.width).Number(12, 20);
  style.bridge = json["bridge"].Or(style.bridge).Number(0, 90);
  if (json.Has("land")) style.land = json["land"].Vector2(-90, 120);
  if (json.Has("walls")) {
    constexpr std::array<std::string_view, 4> kWalls{"none", "left", "right", "both"};
    // The order of kWalls makes the index a pair of bits, 1 for the left wall and 2 for the right:
    // "right" is 2 and "both" is 3. Another order of the names would put up the wrong walls.
    const int walls = json["walls"].OneOf(kWalls);
    style.leftWall = (walls & 1) != 0;
    style.rightWall = (walls & 2) != 0;
  }
  if (json.Has("scenery")) {
    const std::vector<std::string_view> names = theme.SceneryNames();
    style.scenery = names[json["scenery"].OneOf(names)];
  }
  return style;
}

void ReadPlainShape(const JsonReader& json, Stretch& stretch) {
  // Read first, because the limits of turn, rise and hump grow with it. A stretch of 100 may turn
  // by 100 degrees, rise by 25 and have a hump of 12.5, each either way.
  const float length = stretch.length = json["length"].Number(20, 1000);
  stretch.turn = json["turn"].Or(0).Number(-length, length);
  stretch.pitch = json["pitch"].Or(0).Number(-40, 40);
  stretch.roll = json["roll"].Or(0).Number(-180, 180);
  stretch.rise = json["rise"].Or(0).Number(-length / 4, length / 4);
  stretch.hump = json["hump"].Or(0).Number(-length / 8, length / 8);
  // Unless told otherwise a bend leans a little, and the more the tighter it is.
  const float naturalBank = std::min(std::abs(stretch.turn) / length * 28, 14.0f);
  // In the file a positive bank leans into the bend, and the sign of the turn makes that a lean to
  // the right or the left. A turn of -25 over 100 gives 0.25 * 28 = 7, stored as -7.
  stretch.bank = json["bank"].Or(naturalBank).Number(-90, 90) * (stretch.turn < 0 ? -1.0f : 1.0f);
}

// The first of gap, loop and corkscrew that is present settles the shape, and each shape brings
// its own list of members. The check against that list at the end refuses mixtures, such as a loop
// with a turn or a gap beside a corkscrew, which would otherwise be dropped without a word.
void ReadShape(const JsonReader& json, Stretch& stretch) {
  std::vector<std::string_view> members{"width",  "walls", "land",  "bridge",   "scenery",
                                        "tunnel", "traps", "decor", "landmarks"};
  if (json.Has("gap")) {
    members.emplace_back("gap");
    stretch.shape = Stretch::Shape::Jump;
    stretch.gap = json["gap"].Number(16, 44);
    stretch.length = Stretch::kRampLength + stretch.gap + Stretch::kLandingLength;
  } else if (json.Has("loop")) {
    members.insert(members.end(), {"loop", "length"});
    stretch.shape = Stretch::Shape::Loop;
    stretch.side = ReadSide(json["loop"]);
    stretch.length = json["length"].Number(240, 500);
  } else if (json.Has("corkscrew")) {
    members.insert(members.end(), {"corkscrew", "length"});
    stretch.shape = Stretch::Shape::Corkscrew;
    stretch.side = ReadSide(json["corkscrew"]);
    stretch.length = json["length"].Number(300, 600);
  } else {
    members.insert(members.end(), {"length", "turn", "pitch", "roll", "bank", "rise", "hump"});
    ReadPlainShape(json, stretch);
  }
  json.AllowOnly(members);
}

PlannedPiece ReadPiece(const JsonReader& json, const Stretch& stretch) {
  json.AllowOnly({"kind", "at", "offset", "height", "size", "speed", "phase", "mirror"});
  // The height is either a number or the word "water", so the raw value is compared before a
  // number is asked for. On water the plan keeps a height of 0.
  const bool onWater = json["height"].Or(0).Value() == Json("water");
  // The catalogue knows the kinds and their limits, and the track check asks it.
  return {{.kind = json["kind"].String(),
           .distance = json["at"].Number(0, stretch.length),
           .offset = json["offset"].Or(0).Number(),
           .height = onWater ? 0 : json["height"].Or(0).Number(),
           .size = json["size"].Or(1).Number(),
           .speed = json["speed"].Or(1).Number(),
           .phase = json["phase"].Or(0).Number(),
           .mirror = json["mirror"].Or(false).Bool()},
          onWater,
          json.Where()};
}

Landmark ReadLandmark(const JsonReader& json, const Stretch& stretch) {
  json.AllowOnly({"prop", "at", "offset", "height", "size", "turn"});
  return {.prop = &ReadPropName(json["prop"]),
          .at = json["at"].Number(0, stretch.length),
          .offset = json["offset"].Or(0).Number(-300, 300),
          .height = json["height"].Or(0).Number(-100, 200),
          .size = json["size"].Or(1).Number(0.2f, 6),
          .turn = json["turn"].Or(0).Number(-180, 180),
          .where = json.Where()};
}

Stretch ReadStretch(const JsonReader& json, const StretchStyle& usual, const Theme& theme) {
  Stretch stretch{.style = ReadStyle(json, usual, theme), .where = json.Where()};
  // Must come before the lists below, which take the stretch's length as the limit for "at". A
  // jump with a gap of 20 is 40 + 20 + 88 = 148 long, so its pieces lie from 0 to 148.
  ReadShape(json, stretch);
  stretch.tunnel = json["tunnel"].Or(false).Bool();
  // Both lists end in one vector, traps first. From here on the kind alone tells a trap from
  // decor, whichever list it stood in.
  for (const char* list : {"traps", "decor"}) {
    for (const JsonReader& piece : json[list].ItemsIfAny(kMostPieces)) {
      stretch.pieces.push_back(ReadPiece(piece, stretch));
    }
  }
  for (const JsonReader& landmark : json["landmarks"].ItemsIfAny(kMostLandmarks)) {
    stretch.landmarks.push_back(ReadLandmark(landmark, stretch));
  }
  return stretch;
}

// The limits on single stretches don't bound their sum: 80 stretches of 1000 would make a track of
// 80,000.
void CheckTotals(const std::vector<Stretch>& stretches, const JsonReader& list) {
  float length = 0;
  std::size_t pieces = 0, landmarks = 0;
  for (const Stretch& stretch : stretches) {
    length += stretch.length;
    pieces += stretch.pieces.size();
    landmarks += stretch.landmarks.size();
  }
  if (length > kLongestTrack) list.Fail(fmt::format("longer than {} in all", kLongestTrack));
  if (pieces > kMostPieces) list.Fail(fmt::format("more than {} traps and decor", kMostPieces));
  if (landmarks > kMostLandmarks) list.Fail(fmt::format("more than {} landmarks", kMostLandmarks));
}

// The grid and the run-out are straight, level and walled, in the landscape of their neighbour.
Stretch Apron(const Stretch& neighbour, float length) {
  Stretch apron{.length = length, .style = neighbour.style, .where = neighbour.where};
  apron.style.leftWall = apron.style.rightWall = true;
  // A file may narrow the road to 12, but an apron is never narrower than the default of 14. A
  // wider neighbour passes its width on.
  apron.style.width = std::max(apron.style.width, StretchStyle().width);
  return apron;
}

}  // namespace

TrackPlan ParseTrack(std::string_view text, const std::string& fileName) {
  if (text.size() > kMostTrackBytes) {
    throw JsonError(fmt::format("{}: larger than {} bytes", fileName, kMostTrackBytes));
  }
  const JsonReader json = JsonReader::Parse(text, fileName);
  json.AllowOnly({"name", "theme", "seed", "water", "width", "walls", "land", "bridge", "scenery",
                  "stretches"});

  TrackPlan plan{.name = json["name"].String(), .theme = &ReadThemeName(json["theme"])};
  if (plan.name.size() > kLongestName) json["name"].Fail("too long");
  plan.seed = static_cast<std::uint64_t>(json["seed"].Or(1).Integer(0, 1'000'000));
  plan.water = json["water"].Or(-12).Number(-300, 0);

  const StretchStyle usual = ReadStyle(json, {.scenery = plan.theme->usualScenery}, *plan.theme);
  for (const JsonReader& stretch : json["stretches"].Items(1, kMostStretches)) {
    plan.stretches.push_back(ReadStretch(stretch, usual, *plan.theme));
  }
  CheckTotals(plan.stretches, json["stretches"]);
  // There is a front to copy because the list must hold at least one stretch. The apron is
  // complete before the insertion moves the others along, and the back is still the file's own
  // last stretch.
  plan.stretches.insert(plan.stretches.begin(), Apron(plan.stretches.front(), kGridLength));
  plan.stretches.push_back(Apron(plan.stretches.back(), kRunOutLength));
  return plan;
}

}  // namespace Ostrel
