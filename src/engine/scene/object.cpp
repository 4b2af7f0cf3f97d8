/*
 * Keeps the scene tree: ownership, active state, sibling order and world placement. Each parent
 * owns its children through unique pointers, so moving an object means taking its pointer out with
 * Detach and putting it into another list. Setters of local values mark the object and those below
 * it as moved, and the world placement is worked out again when it is next read. Changes of
 * activation first update flags down the tree, then run hooks from a stack that the world shares
 * between nested calls.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace Ostrel {
namespace {

// An axis with a divisor within 1e-12 of zero gives 0, so a flattened scale puts no infinity or
// NaN into the local values.
Vec3 DivideOrZero(const Vec3& value, const Vec3& by) {
  const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0; };
  return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
  World& world = World::Current();
  if (!parent) parent = world.root.get();
  Object& object = *parent->children.emplace_back(std::make_unique<Object>(Key{}, std::move(name)));
  object.parent = parent;
  object.layer = parent->layer;
  // A new object has activeSelf set, so its state in the hierarchy is simply its parent's, and no
  // hook has to run.
  object.activeInHierarchy = parent->activeInHierarchy;
  return object;
}

Object::Object(Key, std::string name) : name(std::move(name)) {}

// One at a time, so that a destructor that looks round finds the lists in order.
Object::~Object() {
  Expire();
  while (!children.empty()) children.back()->Detach();
  while (!components.empty()) {
    // `last` holds the component until the end of the loop body, so it has left the list before
    // its destructor runs.
    const auto last = std::move(components.back());
    components.pop_back();
    last->Expire();
  }
}

void Object::Destroy() {
  // A second call finds the flag set and queues nothing, which keeps the object in the list once.
  if (!std::exchange(doomed, true)) World::Current().doomedObjects.emplace_back(this);
}

void Object::KeepAcrossScenes() {
  if (Parent()) SetParent(nullptr, Keep::WorldPose);
  kept = true;
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + '/' + name : name; }

void Object::SetLayerOfAll(int value) {
  layer = value;
  for (Object& child : Children()) child.SetLayerOfAll(value);
}

void Object::SetActive(bool active) {
  activeSelf = active;
  RefreshActivation();
}

// The flags change first and the hooks run after, so that a hook sees the whole tree in its new
// state and may change it again.
void Object::RefreshActivation() {
  // Nothing changes for an object switched on below an inactive parent: false is compared with
  // true && false.
  if (activeInHierarchy == (activeSelf && parent->activeInHierarchy)) return;
  // A hook may call SetActive and land here again. That call works above `first` on the same stack
  // and cuts it back before returning. If three entries are being run and a hook affects two more,
  // those take places 3 and 4, run, and are dropped. The loop uses indices because such a push may
  // reallocate the vector.
  std::vector<Component*>& affected = World::Current().activationStack;
  const std::size_t first = affected.size();
  SpreadActivation(affected);
  for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->SyncActivation();
  affected.resize(first);
}

void Object::SpreadActivation(std::vector<Component*>& affected) {
  const bool active = activeSelf && parent->activeInHierarchy;
  // The flag is stored before the children are visited, since they read it through their parent. A
  // child whose own state doesn't change, such as one switched off itself, ends the walk for its
  // branch.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) affected.push_back(component.get());
  for (Object& child : Children()) child.SpreadActivation(affected);
}

void Object::SetParent(Object* newParent, Keep keep) {
  if (!newParent) newParent = World::Current().root.get();
  // Checked before anything is altered, so the tree is intact when this throws.
  if (newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot go below itself");

  // A copy, because Placement returns a reference to the cache, which is rewritten once the object
  // has moved.
  const WorldPlacement before = Placement();
  // Detach looks in the old parent's list, so `parent` may change only after it.
  newParent->children.push_back(Detach());
  parent = newParent;
  MarkMoved();
  if (keep == Keep::WorldPose) {
    SetPose(Vec3(before.matrix[3]), before.rotation);
    // A world scale of 6 below a parent scaled by 2 becomes a local 3.
    SetLocalScale(DivideOrZero(before.scale, parent->Scale()));
  }
  // The count is read again each time round, so a component added by one of these hooks is told
  // too. Activation is refreshed after them.
  for (int i = 0; i < ComponentCount(); ++i)
    ComponentAt(i).OnParentChanged(keep == Keep::WorldPose);
  RefreshActivation();
}

std::unique_ptr<Object> Object::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  // Moved out before the erase, which would otherwise destroy the object. `parent` still names the
  // old parent until the caller changes it.
  std::unique_ptr<Object> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Object* Object::Find(std::string_view descendantName) const {
  for (Object& child : Children()) {
    if (child.name == descendantName) return &child;
    if (Object* below = child.Find(descendantName)) return below;
  }
  return nullptr;
}

void Object::DestroyChildren() {
  for (Object& child : Children()) child.Destroy();
}

int Object::SiblingIndex() const {
  int index = parent->ChildCount() - 1;
  while (parent->children[index].get() != this) --index;
  return index;
}

void Object::SetSiblingIndex(int index) {
  // The limit is taken while the object is still in the list. With four children, 9 becomes 3;
  // Detach leaves three, and inserting at 3 appends.
  index = std::clamp(index, 0, parent->ChildCount() - 1);
  std::unique_ptr<Object> self = Detach();
  parent->children.insert(parent->children.begin() + index, std::move(self));
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  World::Current().Adopt(*components.emplace_back(std::move(component)));
}

void Object::NotifyEach(const Action<Component&>& call) {
  // The count is fixed at the start, so components added by a hook are not called in this round.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    Component& component = *components[i];
    if (component.activated) Guarded(*this, [&] { call(component); });
  }
}

void Object::SetLocalPosition(const Vec3& value) {
  // An equal value leaves the placement version alone, so caches that depend on it stay valid.
  if (localPosition == value) return;
  localPosition = value;
  MarkMoved();
}

void Object::SetLocalRotation(const Quat& value) {
  if (localRotation == value) return;
  localRotation = value;
  MarkMoved();
}

void Object::SetLocalScale(const Vec3& value) {
  if (localScale == value) return;
  localScale = value;
  MarkMoved();
}

// At the top of the scene the parent is the hidden root, whose PointToLocal returns the point
// unchanged.
void Object::SetPosition(const Vec3& value) { SetLocalPosition(parent->PointToLocal(value)); }

void Object::SetRotation(const Quat& value) {
  SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value);
}

void Object::SetPose(const Vec3& position, const Quat& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vec3 Object::PointToLocal(const Vec3& world) const {
  if (!parent) return world;
  // The ancestors are undone first, then this object's position, rotation and scale. With position
  // 1 and scale 2 on an axis and no rotation, a world 5 gives (5 - 1) / 2 = 2.
  const Vec3 offset = parent->PointToLocal(world) - localPosition;
  return DivideOrZero(glm::conjugate(localRotation) * offset, localScale);
}

void Object::Rotate(const Vec3& localAxis, float degrees) {
  // Multiplying on the right turns about the object's own axis. Normalizing keeps rounding errors
  // from building up over many calls.
  SetLocalRotation(glm::normalize(localRotation * AngleAxis(degrees, localAxis)));
}

void Object::LookAt(const Vec3& point, const Vec3& up) {
  SetRotation(LookRotation(point - Position(), up));
}

void Object::UpdatePlacement() const {
  const Mat4 local = Compose(localPosition, localRotation, localScale);
  const unsigned version = placement.version + 1;
  if (Parent()) {
    const WorldPlacement& above = parent->Placement();
    placement = {above.matrix * local, above.rotation * localRotation, above.scale * localScale,
                 version};
  } else {
    placement = {local, localRotation, localScale, version};
  }
  // Reading the parent's placement above has brought it up to date too, so below the hidden root
  // no up-to-date object hangs under a moved one. MarkMoved relies on this to stop early.
  moved = false;
}

// All below a moved object is already marked, so the walk can stop there.
void Object::MarkMoved() {
  if (std::exchange(moved, true)) return;
  for (Object& child : Children()) child.MarkMoved();
}

}  // namespace Ostrel
