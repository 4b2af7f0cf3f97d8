#pragma once

#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/detail/bullet_math.h"

namespace Ostrel::physics {

// A joint as the solver sees it: a few rows, each asking for a speed of the second body relative
// to the first.
class Link final : public btTypedConstraint {
 public:
  struct Row {
    // A row slides along `direction`, at the ends of two arms, or else turns about it.
    Vec3 direction;
    bool slides = false;
    Vec3 firstArm, secondArm;
    float speed = 0;
    float leastImpulse = -BT_LARGE_FLOAT, mostImpulse = BT_LARGE_FLOAT;
    // How far the speed may fall short for each unit of impulse.
    float softness = 0;
  };

  Link(btRigidBody& first, btRigidBody& second);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

  std::vector<Row> rows;
};

// Bullet's solver leaves a row's softness out of its step size, and so blows up on a soft row
// between light bodies. This one puts it in.
class Solver final : public btSequentialImpulseConstraintSolver {
  void convertJoints(btTypedConstraint** links, int count,
                     const btContactSolverInfo& settings) override;
};

}  // namespace Ostrel::physics
