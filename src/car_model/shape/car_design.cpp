/*
 * Reads a car from JSON into a CarDesign, refusing unknown fields and values out of range.
 * LoadCarDesign parses the file, and ReadCarDesign hands its fields to the readers of the parts.
 * Rules that span several values are checked by hand and end in Fail, which the code relies on not
 * to return. Order matters in places: the wheels come before the hull that is checked against
 * them, and a finish before those that fall back to it.
 */
#include "car_model/shape/car_design.h"

#include "engine/core/json_reader.h"
#include "engine/render/outline.h"

namespace Ostrel {
namespace {

// No point of a car lies further from its origin.
constexpr float kReach = 4;

// A name's index is cast to Facing, so the order has to be that of the enum. ReadBarrel accepts
// the first two, which have to stay the nose and the tail.
constexpr std::string_view kFacingNames[] = {"nose", "tail", "side", "top", "roof"};

constexpr std::pair<std::string_view, Surface> kNamedFinishes[] = {
    {"paint", kBodyPaint},    {"shade", kShadedPaint},  {"black", kBlackTrim}, {"rubber", kRubber},
    {"carbon", kCarbon},      {"steel", kSteel},        {"chrome", kChrome},   {"glass", kGlass},
    {"head_lamp", kHeadLamp}, {"tail_lamp", kTailLamp}, {"amber", kAmberLamp}};

// A name, a colour (which is glossy), {"glow": colour} or {"matte": colour}.
Surface ReadFinish(const JsonReader& value) {
  // The object forms are tried before the value is read as a string. Matte sets the colour and
  // leaves the rest of the Surface at its defaults, while a plain colour takes the gloss of body
  // paint.
  if (value.Has("glow")) return {.color = value["glow"].HexColor(), .emission = 1};
  if (value.Has("matte")) return {value["matte"].HexColor()};
  const std::string text = value.String();
  if (text.starts_with('#')) return {value.HexColor(), kBodyPaint.gloss};
  for (const auto& [name, finish] : kNamedFinishes) {
    if (name == text) return finish;
  }
  value.Fail("expected the name of a finish or a colour");
}

Surface ReadFinish(const JsonReader& value, const Surface& fallback) {
  // The fallback is for an absent field; a misspelt finish still fails.
  return value.Exists() ? ReadFinish(value) : fallback;
}

// Negative values pass, since this serves for coordinates as well as sizes. A reader that needs
// more has to check for it.
float ReadLength(const JsonReader& value) { return value.Number(-kReach, kReach); }
Vec2 ReadPair(const JsonReader& value) { return value.Vector2(-kReach, kReach); }
Vec3 ReadPoint(const JsonReader& value) { return value.Vector3(-kReach, kReach); }

template <class Read>
auto ReadEach(const std::vector<JsonReader>& items, Read read) {
  // decltype doesn't evaluate front(), so an empty list does no harm here.
  std::vector<decltype(read(items.front()))> result;
  result.reserve(items.size());
  for (const JsonReader& item : items) result.push_back(read(item));
  return result;
}

template <class Read>
auto ReadIfAny(const JsonReader& value, Read read) -> std::optional<decltype(read(value))> {
  if (!value.Exists()) return std::nullopt;
  return read(value);
}

template <class Read>
auto ReadSections(const JsonReader& list, Read read) {
  const auto items = list.Items(2, 32);
  auto sections = ReadEach(items, read);
  // Equal z fails too, as it would leave no length between two sections: -2, -1, -1 fails at the
  // third, and the error is raised on that entry.
  for (std::size_t i = 1; i < sections.size(); ++i) {
    if (sections[i].z <= sections[i - 1].z) items[i].Fail("expected z to rise from tail to nose");
  }
  return sections;
}

// "points", or "rect" as [left, bottom, right, top], whose corners "round" cuts off.
std::vector<Vec2> ReadOutline(const JsonReader& shape) {
  // Where both are given, "points" wins and the rectangle isn't looked at.
  if (shape.Has("points")) return ReadEach(shape["points"].Items(3, 24), ReadPair);
  const auto edges = ReadEach(shape["rect"].Items(4, 4), ReadLength);
  const Vec2 low{edges[0], edges[1]}, high{edges[2], edges[3]};
  if (low.x >= high.x || low.y >= high.y) shape["rect"].Fail("expected left, bottom, right, top");
  // A corner can take at most half the shorter side: in a rectangle of 1 by 0.4, a round of 0.3
  // becomes 0.2 and gets 3 steps. A round of 0.1 gets 2, and one of 0.05 gets 1.
  const float round = std::min(shape["round"].Or(0).Number(0, kReach),
                               std::min(high.x - low.x, high.y - low.y) / 2);
  if (round == 0) return {low, {high.x, low.y}, high, {low.x, high.y}};

  const int steps = round > 0.15f ? 3 : round > 0.06f ? 2 : 1;
  std::vector<Vec2> outline = RoundedRectangleOutline(high - low, round, steps);
  // The rounded outline is centred on the origin and has to be moved to the rectangle's middle.
  for (Vec2& point : outline) point += (low + high) / 2.0f;
  return outline;
}

RimDesign ReadRim(const JsonReader& value) {
  value.AllowOnly({"spokes", "spoke_width", "twist", "forked", "size", "finish", "lip", "dish",
                   "sidewall", "knobbly"});
  RimDesign rim;
  rim.spokes = value["spokes"].Integer(0, 16);
  if (value.Has("spoke_width")) rim.spokeWidth = value["spoke_width"].Vector2(0, 1);
  rim.twist = value["twist"].Or(0).Number(-60, 60);
  rim.forked = value["forked"].Or(false).Bool();
  rim.size = value["size"].Or(rim.size).Number(0.4f, 0.82f);
  rim.finish = ReadFinish(value["finish"], rim.finish);
  // Falls back to the finish just read and not to the struct's chrome, so a rim given one finish
  // has it on the lip as well.
  rim.lip = ReadFinish(value["lip"], rim.finish);
  rim.dish = ReadFinish(value["dish"], rim.dish);
  rim.sidewall = ReadFinish(value["sidewall"], rim.sidewall);
  rim.knobbly = value["knobbly"].Or(false).Bool();
  return rim;
}

WheelsDesign ReadWheels(const JsonReader& value) {
  value.AllowOnly({"axle", "radius", "track", "arches", "rim"});
  // The arches need a lambda because ReadFinish is overloaded, and its bare name can't be deduced
  // as a template argument. Left out, they stay empty, and ReadHull then asks for less length.
  return {.axle = value["axle"].Number(1, 2.2f),
          .radius = value["radius"].Number(0.3f, 0.8f),
          .track = value["track"].Number(0.8f, 1.6f),
          .arches = ReadIfAny(value["arches"], [](const auto& v) { return ReadFinish(v); }),
          .rim = ReadRim(value["rim"])};
}

HullDesign::Section ReadHullSection(const JsonReader& value) {
  const auto row = ReadEach(value.Items(5, 5), ReadLength);
  const HullDesign::Section section{row[0], row[1], row[2], row[3], row[4]};
  if (section.halfWidth < 0.1f) value.Fail("expected a half width of 0.1 or more");
  // The shoulder and the deck may come in either order, but the lower of them has to clear the
  // floor: with a floor at 0.25 it must reach 0.35.
  if (std::min(section.shoulder, section.deck) < section.floor + 0.1f) {
    value.Fail("expected the shoulder and the deck above the floor");
  }
  return section;
}

HullDesign::End ReadHullEnd(const JsonReader& value) {
  value.AllowOnly({"bow", "lean", "bevel"});
  return {value["bow"].Number(0, 0.6f), value["lean"].Number(-0.5f, 0.5f),
          value["bevel"].Number(0.01f, 0.3f)};
}

HullDesign ReadHull(const JsonReader& value, const WheelsDesign& wheels) {
  value.AllowOnly({"sections", "corner", "nose", "tail"});
  HullDesign hull{ReadSections(value["sections"], ReadHullSection),
                  value["corner"].Number(0.03f, 0.6f), ReadHullEnd(value["nose"]),
                  ReadHullEnd(value["tail"])};
  // The first section is the tail, whose z is negative, so this is the shorter reach from the
  // origin. With an axle at 1.45 and a radius of 0.5, it has to be 2.1 or more if there are arches
  // to cut, and 1.45 if not.
  const float shortest = std::min(-hull.sections.front().z, hull.sections.back().z);
  if (shortest < wheels.axle + (wheels.arches ? wheels.radius + 0.15f : 0)) {
    value["sections"].Fail("expected the hull to reach past the wheels");
  }
  return hull;
}

CabinDesign::Outline ReadCabinOutline(const JsonReader& value) {
  value.AllowOnly({"z", "half_width"});
  // A half width of at least 0.15 leaves room for the corner post, up to 0.085, that the cabin's
  // Plan takes off it. Plan also needs a length above 0 to share out between posts and windows,
  // hence the check below.
  const CabinDesign::Outline outline{ReadPair(value["z"]), value["half_width"].Vector2(0.15f, 2)};
  if (outline.z.x >= outline.z.y) value["z"].Fail("expected the rear, then the front");
  return outline;
}

CabinDesign ReadCabin(const JsonReader& value) {
  value.AllowOnly({"foot", "roof", "height", "crown", "bulge", "bow", "pillar", "quarter", "frame",
                   "top", "rear_window"});
  CabinDesign cabin{ReadCabinOutline(value["foot"]), ReadCabinOutline(value["roof"]),
                    ReadPair(value["height"])};
  cabin.crown = value["crown"].Or(cabin.crown).Number(0, 0.5f);
  cabin.bulge = value["bulge"].Or(cabin.bulge).Number(0, 1);
  cabin.bow = value["bow"].Or(cabin.bow).Number(0, 0.6f);
  cabin.pillar = ReadIfAny(value["pillar"], ReadLength);
  // The limit of 0.9 leaves some of the side for glass.
  cabin.quarter = value["quarter"].Or(cabin.quarter).Number(0, 0.9f);
  cabin.frame = ReadFinish(value["frame"], kBodyPaint);
  // Has to follow the frame, whose finish it takes if it has none; with neither given, both are
  // body paint.
  cabin.top = ReadFinish(value["top"], cabin.frame);
  cabin.rearWindow = ReadFinish(value["rear_window"], cabin.rearWindow);
  return cabin;
}

DecalDesign ReadDecal(const JsonReader& value) {
  value.AllowOnly({"on", "finish", "points", "rect", "round"});
  return {static_cast<Facing>(value["on"].OneOf(kFacingNames)), ReadFinish(value["finish"]),
          ReadOutline(value)};
}

PodDesign::Section ReadPodSection(const JsonReader& value) {
  const auto row = ReadEach(value.Items(4, 4), ReadLength);
  // A pod therefore can't taper to a point: even its end sections have some width and height.
  if (row[1] <= 0 || row[3] <= row[2]) value.Fail("expected z, half width, bottom, top");
  return {row[0], row[1], row[2], row[3]};
}

PodDesign ReadPod(const JsonReader& value) {
  value.AllowOnly({"finish", "mouth", "x", "square", "sections"});
  const Surface finish = ReadFinish(value["finish"]);
  // The mouth can fall back to the finish because that was read into a local first. A negative x
  // is refused, as a pod is described on the right half.
  return {finish, ReadFinish(value["mouth"], finish), value["x"].Or(0).Number(0, kReach),
          value["square"].Or(0.5f).Number(0, 1), ReadSections(value["sections"], ReadPodSection)};
}

PlateDesign ReadPlate(const JsonReader& value) {
  // The last three names belong to ReadOutline, which reads them from this same object.
  value.AllowOnly({"finish", "x", "points", "rect", "round"});
  return {ReadFinish(value["finish"]), ReadPair(value["x"]), ReadOutline(value)};
}

TubeDesign ReadTube(const JsonReader& value) {
  value.AllowOnly({"finish", "radius", "points"});
  return {ReadFinish(value["finish"]), value["radius"].Number(0.01f, 0.3f),
          ReadEach(value["points"].Items(2, 16), ReadPoint)};
}

BarrelDesign ReadBarrel(const JsonReader& value) {
  value.AllowOnly({"on", "finish", "face", "at", "z", "radius", "length", "bore"});
  BarrelDesign barrel;
  barrel.on = static_cast<Facing>(value["on"].Or("tail").OneOf(std::span(kFacingNames).first(2)));
  barrel.finish = ReadFinish(value["finish"], barrel.finish);
  barrel.face = ReadFinish(value["face"], barrel.face);
  barrel.at = ReadPair(value["at"]);
  // Left empty, it makes FaceZ look for the place on the skin when the body is built.
  barrel.z = ReadIfAny(value["z"], ReadLength);
  barrel.radius = value["radius"].Number(0.02f, 0.8f);
  barrel.length = value["length"].Or(barrel.length).Number(0.02f, 2);
  barrel.bore = value["bore"].Or(barrel.bore).Number(0.1f, 0.95f);
  return barrel;
}

MountsDesign ReadMounts(const JsonReader& value) {
  value.AllowOnly({"front_span", "rear_z", "rear_half_width", "rear_span", "rear_clearance"});
  // Only the clearance may be left out; the other four have no value to fall back on.
  return {value["front_span"].Number(0.3f, 1.6f), ReadLength(value["rear_z"]),
          value["rear_half_width"].Number(0.1f, 1.6f), value["rear_span"].Number(0.3f, 1.6f),
          value["rear_clearance"].Or(0).Number(0, 1)};
}

FrontDesign ReadFront(const JsonReader& value) {
  value.AllowOnly({"reach", "thickness", "finish", "edge", "fence", "winglets", "lamps"});
  const Surface finish = ReadFinish(value["finish"]);
  return {.reach = value["reach"].Number(0.02f, 0.35f),
          .thickness = value["thickness"].Number(0.02f, 0.4f),
          .finish = finish,
          .edge = ReadFinish(value["edge"], finish),
          .fence = value["fence"].Or(0).Number(0, 0.6f),
          .winglets = value["winglets"].Or(0).Integer(0, 3),
          .lamps = value["lamps"].Or(0).Integer(0, 2)};
}

RearDesign ReadRear(const JsonReader& value) {
  value.AllowOnly({"lift", "chord", "plate", "decks", "hoop", "finish", "edge"});
  const Surface finish = ReadFinish(value["finish"]);
  // Each member is set here, so the struct's own defaults don't count: a rear without "plate" gets
  // 0, not 0.1.
  return {.lift = value["lift"].Or(0).Number(0, 1.2f),
          .chord = value["chord"].Or(0.4f).Number(0.2f, 0.8f),
          .plate = value["plate"].Or(0).Number(0, 0.8f),
          .decks = value["decks"].Or(1).Integer(1, 3),
          .hoop = value["hoop"].Or(false).Bool(),
          .finish = finish,
          .edge = ReadFinish(value["edge"], finish)};
}

}  // namespace

CarDesign ReadCarDesign(const JsonReader& file) {
  file.AllowOnly({"paint", "wheels", "hull", "cabin", "mirror", "driver", "decals", "pods",
                  "plates", "tubes", "barrels", "exhausts", "mounts", "front", "rear"});
  CarDesign car;
  car.paint = file["paint"].HexColor();
  car.wheels = ReadWheels(file["wheels"]);
  car.hull = ReadHull(file["hull"], car.wheels);
  car.cabin = ReadIfAny(file["cabin"], ReadCabin);
  car.mirror = ReadIfAny(file["mirror"], ReadPoint);
  car.driver = ReadIfAny(file["driver"], ReadPoint);
  // The file's order is kept, and it decides which decal lies on top.
  car.decals = ReadEach(file["decals"].ItemsIfAny(64), ReadDecal);
  car.pods = ReadEach(file["pods"].ItemsIfAny(32), ReadPod);
  car.plates = ReadEach(file["plates"].ItemsIfAny(32), ReadPlate);
  car.tubes = ReadEach(file["tubes"].ItemsIfAny(32), ReadTube);
  car.barrels = ReadEach(file["barrels"].ItemsIfAny(32), ReadBarrel);
  // Unlike the lists above, this one can't be left out: it takes one to three entries.
  car.exhausts = ReadEach(file["exhausts"].Items(1, 3), ReadBarrel);
  car.mounts = ReadMounts(file["mounts"]);
  car.front = ReadFront(file["front"]);
  car.rear = ReadRear(file["rear"]);
  return car;
}

CarDesign LoadCarDesign(const Path& path) {
  const std::string name = path.filename().string();
  const std::optional<std::string> text = ReadFile(path);
  // An unreadable file throws the same type as a malformed one, so a caller has one error to
  // catch. The message gives the file's name without its folders.
  if (!text) throw JsonError(name + ": can't be read");
  return ReadCarDesign(JsonReader::Parse(*text, name));
}

}  // namespace Ostrel
