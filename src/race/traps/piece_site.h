#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "race/traps/catalogue.h"
#include "race/traps/trap_base.h"

namespace Ostrel {

// The spot on the road where one piece is being built. In the piece's own space the road is the XZ
// plane and cars come from -Z.
class PieceSite {
 public:
  PieceSite(Object& root, const SplinePath& road, const PiecePlan& plan, const PieceKind& kind);

  // The first step of every piece: gives it its class and puts it on the road.
  template <std::derived_from<TrapBase> T>
  T& Found() {
    T& added = root.Add<T>();
    Settle(added);
    return added;
  }

  // -1 for a mirrored piece, else 1.
  float Side() const { return plan.mirror ? -1 : 1; }
  // The road's frame, in the world, that far after the piece.
  SplineSample RoadAt(float along) const { return road.AtDistance(plan.distance + along); }
  // In the piece's space: `across` is from the road's centre.
  Vec3 OnRoad(float along, float across, float above) const;
  // The X of a point that lies `margin` outside the road's left (-1) or right (1) edge.
  float EdgeX(float side, float margin) const;

  // Adds the warnings and what computer cars sense, and draws what was put in `fixed`.
  void Finish();

  const PiecePlan& plan;
  Object& root;
  // The parent of all that is drawn.
  Object& body;
  // What never moves, drawn as one.
  MeshBuilder fixed;

 private:
  void Settle(TrapBase& added);
  void AddWarningSign(float x);
  void AddWarningMarks(float left, float right);
  void AddSweep(float left, float right);

  const SplinePath& road;
  const PieceKind& kind;
  Ref<TrapBase> trap;
};

// A new child of `parent` that shows a mesh.
MeshRenderer& AddPart(Object& parent, const char* name, MeshPtr mesh, const Vec3& at = kZero);
// A collider that wrecks the car that touches it, on a new child of `parent`.
Collider& AddHarm(Object& parent, Geometry geometry);
// A looping animator, of which `pose` gets the share of the cycle, from 0 to 1.
void AddCycle(Object& object, float seconds, float phase, std::function<void(Object&, float)> pose);

}  // namespace Ostrel
