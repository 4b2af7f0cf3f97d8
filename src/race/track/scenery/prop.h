#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/json_reader.h"
#include "engine/render/mesh.h"

namespace Ostrel {

// A theme's colours by name. Where a name has several, each copy of a prop takes one of them.
class Palette {
 public:
  static constexpr int kVariants = 4;

  Palette() = default;
  explicit Palette(const JsonReader& json);

  // `name` may also be a colour written out. Fails at its place for an unknown one.
  Color Find(const JsonReader& name, int variant) const;

 private:
  std::map<std::string, std::vector<Color>> colors;
};

// A prop in the colours of one theme.
struct PropModel {
  MeshPtr plain;
  // The same with fewer faces.
  MeshPtr distant;
  // The walls that take the picture of lit windows.
  MeshPtr windows;
  Bounds bounds;
  // How far from its foot other things have to stay.
  float footprint = 0;
};

// A piece of scenery as assets/themes/props describes it: a few simple solids in named colours.
// It stands on its origin and faces -Z.
struct Prop {
  PropModel Build(const Palette& palette, int variant) const;

  JsonReader json;
};

// All are read from the packed assets on first use.
const std::map<std::string, Prop>& Props();
// Fails at the name's place if there is no such prop.
const Prop& ReadPropName(const JsonReader& name);

// The JSON files in a folder of the packed assets, by their names without the ending.
std::map<std::string, JsonReader> ReadAssetFolder(std::string_view folder);

}  // namespace Ostrel
