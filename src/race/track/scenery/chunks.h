#pragma once

#include <map>
#include <tuple>

#include "engine/scene/object.h"
#include "race/track/scenery/baked_mesh.h"

namespace Ostrel {

// Sorts all that stands still along a track into meshes of one draw each: by where it is, so that
// most are out of view, and by how far off it still shows.
class Chunks {
 public:
  enum class Reach { Close, Near, Middle, Far };

  Chunks(const Theme& theme, const CameraPath& camera) : theme(theme), camera(camera) {}

  Sight SightOf(const Vec3& center, float radius, Reach reach) const;
  // The mesh for things at that distance along the road.
  BakedMesh& At(float distance, Reach reach) { return Find(distance, reach, 0, false); }
  // The bigger the prop, the farther it shows. `side` is negative on the left of the road.
  void AddProp(const PropModel& model, const Mat4& pose, float distance, float side,
               float shade = 1);

  // Makes each mesh a child of `parent`.
  void Attach(Object& parent);

 private:
  struct Key {
    Reach reach;
    int along;
    int side;
    bool windows;

    auto operator<=>(const Key&) const = default;
  };

  BakedMesh& Find(float distance, Reach reach, int side, bool windows);
  float RangeOf(Reach reach) const;

  const Theme& theme;
  const CameraPath& camera;
  std::map<Key, BakedMesh> meshes;
};

}  // namespace Ostrel
