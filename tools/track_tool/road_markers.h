#pragma once

#include <deque>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/spline/spline_path.h"

// Aids for laying out a track: they walk a marker along the road and leave things where it stops.
namespace Ostrel {

class CheckOutOfRoadPoint : public Component {
 public:
  // Builds the box that wrecks a car which has fallen off the road.
  static void Build(Object& root);

  void ShowBox() const;
  void HideBox() const { objBox->SetActive(false); }

  Ref<Collider> boxCollider;
  Ref<Object> objBox;
};

class RevivalPoint : public Component {
 public:
  static void Build(Object& root);

  void SetBoxesActive(bool active) const;

  Ref<Object> revivalPlayerSlot;
  std::array<Ref<Object>, 5> revivalEnemies;
  std::vector<Ref<Object>> arrBox;
};

// What the two walking tools share.
class RoadWalker : public Component {
 public:
  // Gives the tool a marker of its own on that road.
  void Bind(SplinePath& spline);

  Ref<SplinePath> roadSpline;
  Ref<SplineProjector> roadProjector;
  // The marker, and a child of its point on the road.
  Ref<Object> player;
  Ref<Object> targetOffset;

 protected:
  void PutMarkerOnRoad() const { player->SetPosition(roadProjector->Result().position); }
  Object& Drop(const Templates::Builder& builder, Object& parent) const;
};

class CheckOutOfRoad : public RoadWalker {
 public:
  // Leaves a box at the marker's road point and moves the marker on.
  void SpawnCheckOutOfRoadPoint() { StartRoutine(Step()); }
  void ShowBox() const;
  void HideBox() const;
  void DestroyCheckPoint();

  Ref<Object> pointParent;
  Templates::Builder checkOutOfRoadPointTemplate = CheckOutOfRoadPoint::Build;
  std::vector<Ref<CheckOutOfRoadPoint>> lstCheckOutOfRoadPoints;
  float moveSpeed = 10;
  Vec3 offset{0, -1, 0};

 private:
  Routine Step();
};

class RevivalInRoad : public RoadWalker {
 public:
  void ChangePlayerPosition() const { PutMarkerOnRoad(); }
  void SpawnRivivalPoint();
  void ShowBox() const;
  void HideBox() const;
  void DestroyRevivalPoint();

  Ref<Object> revivalPointParent;
  Templates::Builder revivalPointTemplate = RevivalPoint::Build;
  std::vector<Ref<RevivalPoint>> lstRevivalPoint;
};

// Shows where its object is, as a ball.
class DrawMarkerDebug : public Component {
 public:
  void OnFirstFrame() override;

  float radius = 1;
  Color color{1, 0, 0, 1};
  bool turnOn = true;
};

// The last forces on something, each fading, and the way they push together.
struct ForceData {
  void AddForce(const Vec3& force);
  // Once a physics step.
  void SlowDownOldForce();
  Vec3 GetForce() const;

  std::deque<Vec3> lstForce;
  int length = 100;
  float smoothSlowDownOldForce = 50;
};

}  // namespace Ostrel
