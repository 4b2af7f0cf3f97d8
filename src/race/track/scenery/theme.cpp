/*
 * Turns a folder of JSON files into the looks of tracks. Each file is first laid over its base,
 * and that over its own, down to the common one; the readers then check the merged result, so a
 * theme may leave out whatever a base supplies. Names outside the lists and numbers outside their
 * ranges are refused. The finished map is built on the first call of Themes and shared from then
 * on, also by the lookup of a name.
 */
#include "race/track/scenery/theme.h"

#include <array>

namespace Ostrel {
namespace {

using Files = std::map<std::string, JsonReader>;

// Every theme starts from this file, which is no theme itself.
constexpr const char* kCommonFile = "common";
constexpr int kDeepestBase = 4;

// The views point into the map's keys, so they must not outlive the map.
template <class T>
std::vector<std::string_view> NamesOf(const std::map<std::string, T>& map) {
  std::vector<std::string_view> names;
  names.reserve(map.size());
  for (const auto& [name, value] : map) names.emplace_back(name);
  return names;
}

// Objects merge member by member, while other values, lists included, are replaced whole. A theme
// that gives only a new kerb keeps the base's other road colours, but one that gives a skyline
// list loses all the base's skylines.
Json Overlaid(Json under, const Json& over) {
  if (!under.IsObject() || !over.IsObject()) return over;
  for (const auto& [name, value] : over.GetMembers()) under.Set(name, Overlaid(under[name], value));
  return under;
}

// A theme says only how it differs from its base.
Json WithBases(const Files& files, const std::string& name, int depth) {
  const JsonReader& file = files.at(name);
  if (name == kCommonFile) return file.Value();
  const JsonReader base = file["base"].Or(kCommonFile);
  // Must come before the recursion, whose lookup would throw without telling where the wrong name
  // stands.
  if (!files.contains(base.String())) base.Fail("no such theme");
  // Stops bases that lead back to each other, which would recurse without end. Five themes in a
  // row may lead to the common file, at depths 0 to 4; a sixth fails.
  if (depth > kDeepestBase) base.Fail("themes are based on each other");
  return Overlaid(WithBases(files, base.String(), depth + 1), file.Value());
}

// From a bearing to the right of +Z and an elevation.
Vec3 ReadDirection(const JsonReader& json) {
  // The bearing is x and the elevation y: 90 and 0 point right, 0 and 90 straight up.
  const Vec2 angles = json.Vector2(-180, 180);
  return Euler(-angles.y, angles.x, 0) * kForward;
}

SkyStyle ReadSky(const JsonReader& json) {
  json.AllowOnly({"zenith", "middle", "horizon", "sun", "sunColor", "sunRadius", "clouds",
                  "cloudColor", "stars", "aurora", "skylines"});
  SkyStyle sky{.zenith = json["zenith"].HexColor(),
               .middle = json["middle"].HexColor(),
               .horizon = json["horizon"].HexColor(),
               .sunDirection = ReadDirection(json["sun"]),
               .sunColor = json["sunColor"].HexColor(),
               .sunRadius = json["sunRadius"].Number(0, 30),
               .clouds = json["clouds"].Integer(0, 40),
               .cloudColor = json["cloudColor"].HexColor(),
               .stars = json["stars"].Integer(0, 600)};
  // Optional, but when present it needs exactly two colours, the hem before the top.
  if (json.Has("aurora")) {
    const auto colors = json["aurora"].Items(2, 2);
    sky.auroraHem = colors[0].HexColor();
    sky.auroraTop = colors[1].HexColor();
  }
  // The index of the name is cast to the shape, so this order must match the enum's.
  constexpr std::array<std::string_view, 4> kShapes{"peaks", "hills", "mesas", "towers"};
  for (const JsonReader& skyline : json["skylines"].Items(0, 3)) {
    skyline.AllowOnly({"shape", "color", "height"});
    sky.skylines.push_back({static_cast<Skyline::Shape>(skyline["shape"].OneOf(kShapes)),
                            skyline["color"].HexColor(), skyline["height"].Number(1, 30)});
  }
  return sky;
}

Daylight ReadLight(const JsonReader& json) {
  json.AllowOnly({"from", "color", "intensity", "sky", "equator", "ground"});
  // The file says where the light comes from, while Daylight holds the way it travels, hence the
  // minus.
  return {-ReadDirection(json["from"]),
          json["color"].HexColor(),
          json["intensity"].Number(0, 2),
          {json["sky"].HexColor(), json["equator"].HexColor(), json["ground"].HexColor()}};
}

RoadStyle ReadRoad(const JsonReader& json) {
  json.AllowOnly({"surface", "line", "kerb", "kerbStripe", "wall", "wallStripe", "trim", "frame",
                  "verge", "tunnel", "tunnelLamp", "tunnelRoof", "glow"});
  const auto color = [&](const char* name) { return json[name].HexColor(); };
  // Filled by position, so the order must follow the members of RoadStyle. Two swapped colours
  // would still compile.
  return {color("surface"),
          color("line"),
          color("kerb"),
          color("kerbStripe"),
          color("wall"),
          color("wallStripe"),
          color("trim"),
          color("frame"),
          color("verge"),
          color("tunnel"),
          color("tunnelLamp"),
          color("tunnelRoof"),
          json["glow"].Number(0, 1)};
}

GroundStyle ReadGround(const JsonReader& json) {
  json.AllowOnly({"low", "patch", "high", "cliff", "shore", "hills"});
  const auto color = [&](const char* name) { return json[name].HexColor(); };
  return {color("low"),   color("patch"), color("high"),
          color("cliff"), color("shore"), json["hills"].Number(0, 150)};
}

WaterStyle ReadWater(const JsonReader& json) {
  json.AllowOnly({"foam", "shallow", "deep"});
  return {json["foam"].HexColor(), json["shallow"].HexColor(), json["deep"].HexColor()};
}

Belt ReadBelt(const JsonReader& json) {
  json.AllowOnly({"props", "on", "every", "offset", "size", "height", "turn", "lined"});
  // In the order of Belt::Footing, since the index is cast to it.
  constexpr std::array<std::string_view, 5> kFootings{"land", "water", "air", "edge", "span"};
  Belt belt{.footing = static_cast<Belt::Footing>(json["on"].Or("land").OneOf(kFootings)),
            .every = json["every"].Number(4, 2000)};
  // At least one prop is required. The belt keeps only pointers, so the props must outlive it.
  for (const JsonReader& name : json["props"].Items(1)) belt.props.push_back(&ReadPropName(name));
  if (json.Has("offset")) belt.offset = json["offset"].Vector2(0, 400);
  if (json.Has("size")) belt.size = json["size"].Vector2(0.2f, 6);
  if (json.Has("height")) belt.height = json["height"].Vector2(-100, 200);
  if (json.Has("turn")) belt.turn = json["turn"].Number(-180, 180);
  // Belts at the edge or across the road stand in even pairs unless the file says otherwise; the
  // rest are strewn.
  const bool onRoad = belt.footing == Belt::Footing::Edge || belt.footing == Belt::Footing::Span;
  belt.lined = json["lined"].Or(onRoad).Bool();
  return belt;
}

std::vector<Belt> ReadBelts(const JsonReader& list) {
  std::vector<Belt> belts;
  for (const JsonReader& belt : list.Items()) belts.push_back(ReadBelt(belt));
  return belts;
}

Theme ReadTheme(const JsonReader& json) {
  json.AllowOnly({"base", "sky", "fog", "light", "road", "ground", "water", "palette", "backdrop",
                  "scenery", "usualScenery"});
  const Vec2 fog = json["fog"].Vector2(0, 800);
  Theme theme{.sky = ReadSky(json["sky"]),
              .fog = {fog.x, fog.y},
              .light = ReadLight(json["light"]),
              .road = ReadRoad(json["road"]),
              .ground = ReadGround(json["ground"]),
              .water = ReadWater(json["water"]),
              .palette = Palette(json["palette"]),
              .backdrop = ReadBelts(json["backdrop"])};
  // Must be filled before the usual set is read, as that has to be one of these names.
  for (const std::string& name : json["scenery"].MemberNames()) {
    theme.scenery[name] = ReadBelts(json["scenery"][name]);
  }
  const auto names = theme.SceneryNames();
  // OneOf gives an index into `names`. The name is copied into a string, so nothing in the theme
  // points at its own map.
  theme.usualScenery = names[json["usualScenery"].OneOf(names)];
  return theme;
}

}  // namespace

Vec3 Daylight::On(const Vec3& normal) const {
  // The ambient part goes from the equator's colour on an upright face to the sky's or the
  // ground's on a level one. Direct light is added only to faces turned towards it: with light
  // falling straight down, a floor gets all of it and a wall or ceiling none.
  const Color pole = normal.y > 0 ? ambient.sky : ambient.ground;
  return Mix(ambient.equator.Rgb(), pole.Rgb(), std::abs(normal.y)) +
         color.Rgb() * (intensity * std::max(-glm::dot(normal, direction), 0.0f));
}

std::vector<std::string_view> Theme::SceneryNames() const { return NamesOf(scenery); }

const std::map<std::string, Theme>& Themes() {
  // Built once and kept until the program ends, so references to a theme may be held. Nothing
  // called in here may call Themes itself, since entering a static's initialisation again is
  // undefined.
  static const std::map<std::string, Theme> themes = [] {
    const Files files = ReadAssetFolder("themes");
    std::map<std::string, Theme> all;
    for (const auto& [name, file] : files) {
      // The merged value is given the place of the theme's own file, whichever base a member came
      // from.
      if (name != kCommonFile) all[name] = ReadTheme({WithBases(files, name, 0), file.Where()});
    }
    return all;
  }();
  return themes;
}

const Theme& ReadThemeName(const JsonReader& name) {
  // Fails for an unknown name, so the lookup below finds its theme.
  name.OneOf(NamesOf(Themes()));
  return Themes().at(name.String());
}

}  // namespace Ostrel
