#pragma once

#include <vector>

#include "race/track/scenery/chunks.h"

namespace Ostrel {

class Road;

// The land and water round a road. It meets the road from below, takes the heights that the
// stretches ask for to either side, and rolls into hills farther off. Nothing collides with it.
class Terrain {
 public:
  Terrain(const Road& road, const CameraPath& camera);

  // Of the land, also where it lies under water.
  float HeightAt(const Vec3& position) const;
  // Up from the land at that place.
  Vec3 NormalAt(const Vec3& position) const;
  void AddTo(Chunks& chunks) const;

 private:
  struct Node {
    float height = 0;
    // The height of the land under the road nearby.
    float floor = 0;
    bool known = false;
  };

  struct Tile {
    Vec2i first;
    // Cells to a face: tiles far from the road are coarser.
    int stride = 1;
    Sight sight;
  };

  // A point of the road, seen from above.
  struct Anchor {
    Vec2 position;
    Vec2 right;
    float floor = 0;
    Vec2 land;
  };

  void ChooseTiles(const CameraPath& camera);
  void Shape(const Tile& tile);
  Node NaturalNode(Vec2 position) const;
  void MakeWayForRoad();
  void FillBetween(const Tile& tile);
  void AddFaces(BakedMesh& mesh, const Tile& tile, int step) const;
  void AddLand(BakedMesh& mesh, const Tile& tile, Vec2i a, Vec2i b, Vec2i c) const;
  void AddWater(BakedMesh& mesh, const Tile& tile, Vec2i a, Vec2i b, Vec2i c) const;

  Vec2 PlaceOf(Vec2i point) const;
  Vec3 PointAt(Vec2i point) const;
  Node& NodeAt(Vec2i point);
  const Node& NodeAt(Vec2i point) const;
  std::size_t IndexOf(Vec2i point) const;

  const Road& road;
  const Theme& theme;
  std::vector<Anchor> anchors;
  Vec2 origin;
  // In cells.
  Vec2i size;
  std::vector<Node> nodes;
  std::vector<Tile> tiles;
};

}  // namespace Ostrel
