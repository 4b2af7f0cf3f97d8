#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Ostrel {

class Road;

// The places from which one thing can come into view.
struct Sight {
  bool IsEmpty() const { return eyes.empty(); }
  // Whether any of them is in front of a face. `normal` is a unit vector.
  bool Sees(const Vec3& point, const Vec3& normal) const;

  std::vector<Vec3> eyes;
  // How far the camera may really be from the nearest of them.
  float slack = 0;
};

// The camera only ever travels down the road looking ahead, and ends at the finish. About a third
// of the scenery's faces never turn towards it, and those need not be built.
class CameraPath {
 public:
  CameraPath(const Road& road, const Vec3& finishCamera);

  // For a ball that is drawn up to `range` away.
  Sight SightOf(const Vec3& center, float radius, float range) const;

 private:
  struct Stop {
    Vec3 position;
    Vec3 forward;
  };

  std::vector<Stop> stops;
  Vec3 finishCamera;
};

}  // namespace Ostrel
