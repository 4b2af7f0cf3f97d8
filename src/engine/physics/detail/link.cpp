/*
 * Hands a joint's rows to Bullet's solver, then works their softness into the figures that the
 * solver iterates on. Bullet asks for the number of rows first and for their contents after, so
 * `rows` must not change size in between.
 */
#include "engine/physics/detail/link.h"

namespace Ostrel::physics {
namespace {

// A chain of bodies needs far more rounds than a contact does.
constexpr int kIterations = 60;

void Store(btScalar* into, Vec3 value) { std::copy_n(&value[0], 3, into); }

}  // namespace

Link::Link(btRigidBody& first, btRigidBody& second)
    : btTypedConstraint(D6_CONSTRAINT_TYPE, first, second) {
  setOverrideNumSolverIterations(kIterations);
}

void Link::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = static_cast<int>(rows.size());
  info->nub = 0;
}

void Link::getInfo2(btConstraintInfo2* info) {
  int at = 0;
  for (const Row& row : rows) {
    // A positive speed moves the second body along the axis relative to the first, hence the
    // opposite signs. A turning row has no linear part.
    const Vec3 &axis = row.direction, slide = row.slides ? axis : kZero;
    Store(info->m_J1linearAxis + at, -slide);
    Store(info->m_J2linearAxis + at, slide);
    Store(info->m_J1angularAxis + at, row.slides ? -glm::cross(row.firstArm, axis) : -axis);
    Store(info->m_J2angularAxis + at, row.slides ? glm::cross(row.secondArm, axis) : axis);
    info->m_constraintError[at] = row.speed;
    info->m_lowerLimit[at] = row.leastImpulse;
    info->m_upperLimit[at] = row.mostImpulse;
    info->cfm[at] = row.softness;
    at += info->rowskip;
  }
}

void Solver::convertJoints(btTypedConstraint** links, int count,
                           const btContactSolverInfo& settings) {
  btSequentialImpulseConstraintSolver::convertJoints(links, count, settings);
  for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
    btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
    // With a step size of 0.5 and a softness of 2, the share is 0.5, the step size becomes 0.25
    // and the softness term 2 * 0.25 = 0.5. The share needs the old step size and the last line
    // the new one.
    const btScalar share = 1 / (1 + row.m_cfm * row.m_jacDiagABInv);
    row.m_jacDiagABInv *= share;
    row.m_rhs *= share;
    row.m_cfm *= row.m_jacDiagABInv;
  }
}

}  // namespace Ostrel::physics
