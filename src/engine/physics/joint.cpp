/*
 * Turns a joint's settings into rows for the solver, afresh in each step. Join first binds the
 * joint, if it is new or its connected body has changed, which fixes the rest pose and perhaps the
 * connected anchor. AddRows then measures how far the two bodies have strayed from that pose, and
 * Restrict and Drive turn the errors into speeds and impulse bounds.
 */
#include "engine/physics/joint.h"

#include "engine/physics/detail/simulation.h"
#include "engine/physics/physics.h"

namespace Ostrel {
namespace {

using Row = physics::Link::Row;

// The share of an error that is undone in one step.
constexpr float kCorrection = 0.3f;
// In units or radians: an error beyond it counts as torn.
constexpr float kTolerance = 0.1f;

// Twist about X and swing about Y and Z, in radians.
Vec3 AnglesOf(Quat turn) {
  // A quaternion and its negative are the same turn. Taking the one with w at or above zero keeps
  // the twist within half a turn to either side.
  turn = glm::normalize(turn.w < 0 ? -turn : turn);
  const float twist = 2 * std::atan2(turn.x, turn.w);
  // Undoing the twist on the right leaves a turn without an X part, so Y and Z can be read off
  // separately.
  const Quat swing = turn * glm::angleAxis(-twist, kRight);
  return {twist, 2 * std::atan2(swing.y, swing.w), 2 * std::atan2(swing.z, swing.w)};
}

// Keeps `value` within `range` by adding rows like `row`.
void Restrict(std::vector<Row>& rows, Row row, JointMotion motion, float value, Vec2 range,
              bool projects) {
  // A negative excess is room still left, and is returned whole, so that the value may just reach
  // its limit within the step. A positive one is undone by a share: 0.2 gives 0.06 a step, or 0.13
  // when projecting, as the 0.1 beyond the tolerance is then undone in full.
  const auto speedToUndo = [projects](float excess) {
    const float torn = projects ? std::max(excess - kTolerance, 0.0f) : 0;
    return (excess < 0 ? excess : Mix(torn, excess, kCorrection)) / Time::kStep;
  };
  if (motion == JointMotion::Locked) {
    row.speed = -std::copysign(speedToUndo(std::abs(value)), value);
    rows.push_back(row);
  } else if (motion == JointMotion::Limited) {
    // Each row pushes one way, back into the range. `low` must be filled in before the next
    // emplace_back, which may move the rows and leave the reference dangling.
    Row& low = rows.emplace_back(row);
    low.speed = speedToUndo(range.x - value);
    low.leastImpulse = 0;
    Row& high = rows.emplace_back(row);
    high.speed = -speedToUndo(value - range.y);
    high.mostImpulse = 0;
  }
}

// The spring is solved for the end of the step, which is what keeps it from overshooting.
void Drive(std::vector<Row>& rows, Vec3 axis, const JointDrive& drive, float error) {
  // Moving at speed v shortens the error by v * step before the step ends, so the spring resists
  // motion like a further damper. With a spring of 100, a damper of 5 and a step of 0.02 this is
  // 7, and an error of 0.14 asks for a speed of 2.
  const float resistance = drive.damper + drive.spring * Time::kStep;
  if (resistance <= 0) return;
  const float mostImpulse = std::min(drive.maximumForce * Time::kStep, BT_LARGE_FLOAT);
  rows.push_back({.direction = axis,
                  .speed = drive.spring * error / resistance,
                  .leastImpulse = -mostImpulse,
                  .mostImpulse = mostImpulse,
                  .softness = 1 / (resistance * Time::kStep)});
}

}  // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnCreate() { World::Use<Physics>().joints.emplace_back(this); }

void Joint::Bind(RigidBody& body) {
  const Quat otherRotation = connectedBody ? connectedBody->Rotation() : kNoRotation;
  const Vec3 otherPosition = connectedBody ? connectedBody->Position() : kZero;
  rest = glm::conjugate(body.Rotation()) * otherRotation;
  if (automaticConnectedAnchor) {
    // The same world point seen from the other body, so the gap starts at zero. Unturned bodies at
    // x = 2 and x = 5 with a zero anchor give -3.
    const Vec3 point = body.Position() + body.Rotation() * anchor;
    connectedAnchor = glm::conjugate(otherRotation) * (point - otherPosition);
  }
  boundTo = connectedBody;
  isBound = true;
}

void Joint::Join(physics::Simulation& simulation) {
  RigidBody* body = GetObject().Get<RigidBody>();
  const RigidBody* other = connectedBody.Get();
  if (!IsActive() || !body || !body->isMoving || other == body) return;
  // Without a connected body the two references are equal from the start, so it takes the flag to
  // bind the first time.
  if (!isBound || boundTo != connectedBody) Bind(*body);

  // Made afresh each step, since the other body may have started or stopped moving.
  btRigidBody& first = *body->native;
  // A body that is not moving is replaced by the fixed one here, yet AddRows still measures from
  // its real pose.
  btRigidBody& second = other && other->isMoving ? *other->native : physics::Link::getFixedBody();
  link = std::make_unique<physics::Link>(first, second);
  AddRows(*body, other);
  simulation.Join(*link);
  simulation.KeepApart(first, second);
}

void Joint::AddRows(const RigidBody& body, const RigidBody* other) {
  const Quat rotation = body.Rotation(), otherRotation = other ? other->Rotation() : kNoRotation;
  const Vec3 arm = rotation * anchor, otherArm = otherRotation * connectedAnchor;
  const Vec3 gap = (other ? other->Position() : kZero) + otherArm - body.Position() - arm;
  // No turn at all while the bodies stand as they did when bound.
  const Vec3 angles = AnglesOf(glm::conjugate(rotation) * otherRotation * glm::conjugate(rest));
  const Vec3 error = AnglesOf(targetRotation) - angles;
  const Vec3 low = Vec3(lowTwistLimit, -swingYLimit, -swingZLimit) * Radians(1);
  const Vec3 high = Vec3(highTwistLimit, swingYLimit, swingZLimit) * Radians(1);
  const Mat3 axes = glm::mat3_cast(rotation);

  std::vector<Row>& rows = link->rows;
  for (int i = 0; i < 3; ++i) {
    // A locked axis gets no drive, which would only pull against the row that holds it. A free one
    // gets its drive and no limits.
    if (angularMotion[i] != JointMotion::Locked) {
      Drive(rows, axes[i], i == 0 ? twistDrive : swingDrive, error[i]);
    }
    Restrict(rows, {axes[i]}, angularMotion[i], angles[i], {low[i], high[i]}, projects);
    Restrict(rows, {axes[i], true, arm, otherArm}, linearMotion[i], glm::dot(gap, axes[i]),
             {-linearLimit, linearLimit}, projects);
  }
}

}  // namespace Ostrel
