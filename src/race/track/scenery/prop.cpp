/*
 * Builds prop models from JSON descriptions. Props reads the files once and keeps the raw JSON;
 * names of inner props are looked up only when a model is built, so props may refer to each other
 * across files in whatever order. Prop::Build runs an Assembly, which shapes each part, paints it
 * from the palette and appends its copies to up to two of three meshes: plain, distant and
 * windows. The variant picks among a colour's choices, and also shifts the roughness and the
 * windows.
 */
#include "race/track/scenery/prop.h"

#include <array>

#include <fmt/core.h>

#include "engine/os/files.h"
#include "engine/render/mesh_builder.h"
#include "race/track/scenery/noise.h"

namespace Ostrel {
namespace {

constexpr int kDeepestNesting = 4;
// How much wall one copy of the picture of windows covers.
constexpr Vec2 kWindowPatch{52, 64};

std::vector<Vec2> ReadOutline(const JsonReader& list, std::size_t fewest) {
  std::vector<Vec2> points;
  for (const JsonReader& point : list.Items(fewest)) points.push_back(point.Vector2());
  return points;
}

std::vector<Vec3> ReadPath(const JsonReader& list, std::size_t fewest) {
  std::vector<Vec3> points;
  for (const JsonReader& point : list.Items(fewest)) points.push_back(point.Vector3());
  return points;
}

// A ball of radius 1: ten corners zigzag round the middle in steps of 36 degrees, at a height of
// 0.447 above and below, with a pole at each end. Each of the five passes adds four faces, and the
// remainders close the ring.
void AddIcosahedron(MeshBuilder& mesh) {
  const auto corner = [](int i) {
    const float angle = kPi * static_cast<float>(i) / 5;
    return Vec3(std::cos(angle), i % 2 == 0 ? 0.5f : -0.5f, std::sin(angle)) * 0.894f;
  };
  for (int i = 0; i < 10; i += 2) {
    const Vec3 a = corner(i), b = corner(i + 1), c = corner((i + 2) % 10), d = corner((i + 3) % 10);
    mesh.Triangle(kUp, c, a).Triangle(a, c, b).Triangle(b, c, d).Triangle(b, d, kDown);
  }
}

// A fan from the first corner, added in both windings so that the sheet shows from either side.
void AddSheet(MeshBuilder& mesh, const std::vector<Vec3>& corners) {
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    mesh.Triangle(corners[0], corners[i], corners[i + 1]);
    mesh.Triangle(corners[0], corners[i + 1], corners[i]);
  }
}

void AddWindowedWalls(MeshBuilder& mesh, const Vec3& size, int variant) {
  for (int side = 0; side < 4; ++side) {
    // Odd sides face along the other axis, so width and depth change places. Roof and floor are
    // left out.
    const float width = side % 2 == 0 ? size.x : size.z, depth = side % 2 == 0 ? size.z : size.x;
    // Starts each side a quarter of the picture further on, so that neighbouring walls do not show
    // the same windows. From there the picture repeats by size: a wall 104 by 64 takes two copies
    // across and one up.
    const Vec2 from = Vec2(side + variant, variant) / 4.0f;
    const auto at = [&](float x, float y) { return Vec3(x * width / 2, y * size.y, -depth / 2); };
    mesh.Push({.turn = {0, 90 * side, 0}});
    mesh.Quad(at(-1, 1), at(1, 1), at(1, 0), at(-1, 0), from,
              from + Vec2(width, size.y) / kWindowPatch);
    mesh.Pop();
  }
}

// Pushes every corner aside by an amount that depends on its place, so that faces stay joined.
MeshPtr Roughened(const Mesh& mesh, float amount, int variant) {
  MeshBuilder rough;
  const auto indices = mesh.Indices();
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    std::array<Vec3, 3> corners;
    for (std::size_t k = 0; k < 3; ++k) {
      const Vec3 at = mesh.Vertices()[indices[i + k]].position;
      // The variant moves the place that is looked up, not the corner itself, so each variant gets
      // a different roughness.
      corners[k] = at + Jitter(at + Vec3(static_cast<float>(variant))) * amount;
    }
    // Each face takes the colour of its first corner, so the bands of a lathe survive.
    rough.Use(ToColor(mesh.Vertices()[indices[i]].color));
    rough.Triangle(corners[0], corners[1], corners[2]);
  }
  return rough.Build();
}

// Where the copies of a part go.
std::vector<Mat4> ReadCopies(const JsonReader& part) {
  const Placement placement{part.Has("at") ? part["at"].Vector3() : kZero,
                            part.Has("turn") ? part["turn"].Vector3() : kZero,
                            part.Has("scale") ? part["scale"].Vector3() : kOne};
  // Each step below multiplies all the copies made so far: a repeat of 3, a mirror and an `around`
  // of 4 give 3 * 2 * 4 = 24.
  std::vector<Mat4> copies{placement.Matrix()};
  const auto multiply = [&](int count, const auto& step) {
    // Counted before the list grows, or the loop would copy its own copies.
    const std::size_t originals = copies.size();
    for (int n = 1; n < count; ++n) {
      const Mat4 move = step(static_cast<float>(n)).Matrix();
      // The move is applied after the part's own placement, so it runs along the axes of the prop
      // and not those of the turned part.
      for (std::size_t i = 0; i < originals; ++i) copies.push_back(move * copies[i]);
    }
  };
  if (part.Has("repeat")) {
    const auto repeat = part["repeat"].Items(4, 4);
    // The list holds the count and then the step along x, y and z.
    const Vec3 step{repeat[1].Number(), repeat[2].Number(), repeat[3].Number()};
    multiply(repeat[0].Integer(1, 32), [&](float n) { return Placement{step * n}; });
  }
  // Mirrors across x = 0: a part at 3 gets a twin at -3.
  if (part["mirror"].Or(false).Bool()) {
    multiply(2, [](float) { return Placement{.scale = {-1, 1, 1}}; });
  }
  const int around = part["around"].Or(1).Integer(1, 32);
  // Turns about the prop's upright axis, not the part's: an `around` of 4 adds copies at 90, 180
  // and 270 degrees.
  multiply(around, [&](float n) { return Placement{.turn = {0, n * 360 / around, 0}}; });
  return copies;
}

class Assembly {
 public:
  Assembly(const Palette& palette, int variant) : palette(palette), variant(variant) {}

  void Add(const Prop& prop, const Mat4& frame, int depth) {
    // Props that hold each other would recurse without end. The outermost has depth 0, so four
    // levels may lie inside it.
    if (depth > kDeepestNesting) prop.json.Fail("holds props that hold each other");
    prop.json.AllowOnly({"footprint", "parts"});
    for (const JsonReader& part : prop.json["parts"].Items(1)) AddPart(part, frame, depth);
  }

  MeshBuilder plain, distant, windows;

 private:
  void AddPart(const JsonReader& part, const Mat4& frame, int depth) {
    part.AllowOnly({"prop",  "lathe", "box",    "blob",   "tube",   "ring",    "prism",
                    "flat",  "panel", "sheet",  "sides",  "depth",  "radius",  "rough",
                    "color", "top",   "bands",  "gores",  "shade",  "glow",    "at",
                    "turn",  "scale", "repeat", "mirror", "around", "windows", "only"});
    if (part.Has("prop")) {
      const Prop& inner = ReadPropName(part["prop"]);
      // Only the placement is read from a part that names a prop; the inner prop brings its own
      // shapes and colours.
      for (const Mat4& copy : ReadCopies(part)) Add(inner, frame * copy, depth + 1);
      return;
    }
    const MeshPtr solid = Painted(*Shape(part), part);
    constexpr std::array<std::string_view, 2> kRanges{"near", "far"};
    // 0 keeps the part to the near meshes, 1 to the distant one, and -1 leaves it in both.
    const int only = part.Has("only") ? part["only"].OneOf(kRanges) : -1;
    for (const Mat4& copy : ReadCopies(part)) {
      const auto addTo = [&](MeshBuilder& mesh) {
        mesh.PushMatrix(frame * copy).Append(*solid).Pop();
      };
      if (only != 1) addTo(part.Has("windows") ? windows : plain);
      // Windows have no distant form, as their own mesh is drawn from near and far alike.
      if (only != 0 && !part.Has("windows")) addTo(distant);
    }
  }

  // The first key found decides the shape. `windows` must be tested before `box`, because a part
  // with windows gives its size as a box too.
  MeshPtr Shape(const JsonReader& part) const {
    MeshBuilder mesh;
    if (part.Has("lathe")) {
      AddLathe(mesh, part);
    } else if (part.Has("windows")) {
      AddWindowedWalls(mesh, part["box"].Vector3(), variant);
    } else if (part.Has("box")) {
      const Vec3 size = part["box"].Vector3();
      // Raised by half its height, so that a box stands on its origin.
      mesh.Box({0, size.y / 2, 0}, size);
    } else if (part.Has("blob")) {
      mesh.Placed({.scale = part["blob"].Vector3()}, [&] { AddIcosahedron(mesh); });
    } else if (part.Has("tube")) {
      const Vec2 radius = part["radius"].Vector2();
      mesh.Tube(ReadPath(part["tube"], 2), radius.x, radius.y, Sides(part));
    } else if (part.Has("ring")) {
      const Vec2 ring = part["ring"].Vector2();
      mesh.Torus(kZero, kForward, ring.x, ring.y, Sides(part), 3);
    } else if (part.Has("prism")) {
      mesh.Extrude(ReadOutline(part["prism"], 3), part["depth"].Number());
    } else if (part.Has("flat")) {
      mesh.Polygon(ReadOutline(part["flat"], 3));
    } else if (part.Has("panel")) {
      const Vec2 half = part["panel"].Vector2() / 2.0f;
      mesh.Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}});
    } else {
      AddSheet(mesh, ReadPath(part["sheet"], 3));
    }
    const MeshPtr shape = mesh.Build();
    // Roughened before it is painted, so that the colours run over the final height.
    return part.Has("rough") ? Roughened(*shape, part["rough"].Number(), variant) : shape;
  }

  static int Sides(const JsonReader& part) { return part["sides"].Integer(3, 24); }

  void AddLathe(MeshBuilder& mesh, const JsonReader& part) const {
    const std::vector<Color> bands = Colors(part["bands"]), gores = Colors(part["gores"]);
    mesh.Lathe(ReadOutline(part["lathe"], 2), Sides(part), [&](int band, int gore) {
      // Colours start over when they run out: three of them on bands 0 to 4 go 0, 1, 2, 0, 1. A
      // missing list counts as plain white, which leaves the other list unchanged.
      return Surface{bands[band % bands.size()] * gores[gore % gores.size()]};
    });
  }

  std::vector<Color> Colors(const JsonReader& names) const {
    if (!names.Exists()) return {kWhite};
    std::vector<Color> found;
    for (const JsonReader& name : names.Items(1)) found.push_back(palette.Find(name, variant));
    return found;
  }

  // Colour and shade run from the part's foot to its top.
  MeshPtr Painted(const Mesh& shape, const JsonReader& part) const {
    const Color color = palette.Find(part["color"].Or("#FFFFFF"), variant);
    const Vec2 shade = part.Has("shade") ? part["shade"].Vector2(0, 2) : Vec2(1);
    const Color foot = color.Shade(shade.x);
    const Color top = (part.Has("top") ? palette.Find(part["top"], variant) : color).Shade(shade.y);
    const float glow = part["glow"].Or(0).Number(0, 1);
    const Bounds& bounds = shape.LocalBounds();
    std::vector<Vertex> vertices;
    for (const Vertex& vertex : shape.Vertices()) {
      // Measured in the part's own space before it is copied, so each copy has the same run of
      // colour however it is turned.
      const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
      const Surface surface{ToColor(vertex.color) * Mix(foot, top, height), 0, glow};
      vertices.emplace_back(vertex.position, vertex.normal, surface, vertex.uv);
    }
    return std::make_shared<const Mesh>(
        std::move(vertices), std::vector(shape.Indices().begin(), shape.Indices().end()));
  }

  const Palette& palette;
  int variant;
};

}  // namespace

Palette::Palette(const JsonReader& json) {
  for (const std::string& name : json.MemberNames()) {
    const JsonReader entry = json[name];
    // A name has either one colour or a list of them, at most one for each variant.
    for (const JsonReader& color :
         entry.Value().IsArray() ? entry.Items(1, kVariants) : std::vector{entry}) {
      colors[name].push_back(color.HexColor());
    }
  }
}

Color Palette::Find(const JsonReader& name, int variant) const {
  const std::string text = name.String();
  if (text.starts_with('#')) return name.HexColor();
  const auto found = colors.find(text);
  // Fail must not return here, or the next line would read past the end of the map.
  if (found == colors.end()) name.Fail(fmt::format("the palette has no \"{}\"", text));
  // Wraps round when a colour has fewer choices than there are variants: with two choices, variant
  // 3 takes the second.
  return found->second[static_cast<std::size_t>(variant) % found->second.size()];
}

PropModel Prop::Build(const Palette& palette, int variant) const {
  Assembly assembly(palette, variant);
  assembly.Add(*this, Mat4(1), 0);
  PropModel model{assembly.plain.Build(), assembly.distant.Build(), assembly.windows.Build()};
  // The distant mesh is left out, so a part marked `far` affects neither the bounds nor the
  // footprint.
  for (const MeshPtr& mesh : {model.plain, model.windows}) {
    for (const Vertex& vertex : mesh->Vertices()) {
      model.bounds.Include(vertex.position);
      model.footprint = std::max(model.footprint, std::hypot(vertex.position.x, vertex.position.z));
    }
  }
  // The file may overrule the measured radius, which reaches to the vertex farthest from the
  // upright axis. Planting uses it for spacing.
  model.footprint = json["footprint"].Or(model.footprint).Number(0, 500);
  return model;
}

const std::map<std::string, Prop>& Props() {
  // Filled on the first call and unchanged afterwards, so references and addresses of props stay
  // good; Planter uses the addresses as keys.
  static const std::map<std::string, Prop> props = [] {
    std::map<std::string, Prop> all;
    for (const auto& [fileName, file] : ReadAssetFolder("themes/props")) {
      for (const std::string& name : file.MemberNames()) {
        // Names are shared by all the files in the folder, so the same name in two files is an
        // error too.
        if (!all.emplace(name, Prop{file[name]}).second) file[name].Fail("named twice");
      }
    }
    return all;
  }();
  return props;
}

const Prop& ReadPropName(const JsonReader& name) {
  const auto found = Props().find(name.String());
  if (found == Props().end()) name.Fail("no such prop");
  return found->second;
}

// Does not look into subfolders. The map orders the files by name, whatever order the file system
// lists them in.
std::map<std::string, JsonReader> ReadAssetFolder(std::string_view folder) {
  std::map<std::string, JsonReader> files;
  for (const auto& entry : std::filesystem::directory_iterator(AssetPath(folder))) {
    const Path& path = entry.path();
    if (path.extension() != ".json") continue;
    files.emplace(path.stem().string(),
                  JsonReader::Parse(ReadFile(path).value_or(""), path.filename().string()));
  }
  return files;
}

}  // namespace Ostrel
