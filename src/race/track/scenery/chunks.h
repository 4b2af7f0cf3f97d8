#pragma once

#include <map>
#include <utility>

#include "engine/scene/object.h"
#include "race/track/scenery/baked_mesh.h"

namespace Ostrel {

// Sorts all that stands still along a track into meshes of one draw each: by where it is, so that
// most are out of view, and by how far off it still shows.
class Chunks {
 public:
  // `Distant` is what stands in for `Middle` from farther off.
  enum class Reach { Close, Near, Middle, Distant };

  // A landmark shows as far as the land does; other props by how tall they are.
  enum class Role { Scenery, Landmark };

  // One draw, which has less to it from farther off.
  struct Pair {
    explicit Pair(const Daylight& light) : nearer(light), farther(light) {}

    BakedMesh nearer, farther;
  };

  // The side of the squares that hold the land and whatever towers over it.
  static constexpr float kTile = 192;

  Chunks(const Theme& theme, const CameraPath& camera) : theme(theme), camera(camera) {}

  Sight SightOf(const Vec3& center, float radius, Reach reach) const;
  // The mesh for things at that distance along the road.
  BakedMesh& At(float distance, Reach reach);
  // The meshes of the square that `position` is in, which show until the fog hides them.
  Pair& TileAt(const Vec3& position);
  void AddProp(const PropModel& model, const Mat4& pose, float distance, float shade, Role role);

  // Makes each mesh a child of `parent`.
  void Attach(Object& parent);

 private:
  const Theme& theme;
  const CameraPath& camera;
  // By their place along the road.
  std::map<int, Pair> small, large;
  std::map<int, BakedMesh> windows;
  std::map<std::pair<int, int>, Pair> tiles;
};

}  // namespace Ostrel
