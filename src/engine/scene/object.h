#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Ostrel {

// A set of layers, one bit for each of the 32.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << (static_cast<int>(layers) & 31)) | ... | 0);
}

// A node of the scene: a name, a place in space and in the hierarchy, and its components.
// The world owns every object; keep one only through a Ref.
class Object final : public Tracked {
  struct Key {};

 public:
  // The new object is the last child of `parent` and on its layer, or else at the top of the scene.
  static Object& Create(std::string name, Object* parent = nullptr);
  Object& AddChild(std::string childName) { return Create(std::move(childName), this); }

  Object(Key, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  // Destroys the object and all below it at the end of the frame.
  void Destroy();
  // Whether it, or an object above it, is waiting to be destroyed.
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
  // Moves the object to the top of the scene, where loading another scene leaves it alone.
  void KeepAcrossScenes();

  std::string name;
  std::string tag;
  int layer = 0;

  // The names from the top of the scene down, joined by slashes.
  std::string Path() const;
  void SetLayerOfAll(int value);

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Hierarchy

  enum class Keep { LocalPose, WorldPose };

  // Null at the top of the scene.
  Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
  // Makes it the last child. Throws if that would put the object below itself.
  void SetParent(Object* newParent, Keep keep = Keep::LocalPose);
  // Also true for `ancestor` itself.
  bool IsWithin(const Object& ancestor) const;

  int ChildCount() const { return static_cast<int>(children.size()); }
  // Throws for an index out of range.
  Object& Child(int index) const { return *children.at(index); }
  // A view: where the loop adds, moves or reorders children, count through Child instead.
  auto Children() const {
    return children | std::views::transform([](const auto& child) -> Object& { return *child; });
  }
  // The first object below this one with that name, depth first.
  Object* Find(std::string_view descendantName) const;
  void DestroyChildren();

  int SiblingIndex() const;
  // The index is clamped. In the interface a later sibling is drawn on top.
  void SetSiblingIndex(int index);
  void MakeFirstSibling() { SetSiblingIndex(0); }
  void MakeLastSibling() { SetSiblingIndex(parent->ChildCount()); }

  // Components

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    static_cast<Component&>(added).ChooseLoops<T>();
    Attach(std::move(component));
    return added;
  }

  // The first component of that class or interface, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = component->doomed ? nullptr : dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // The same where one must be there: following the result throws if it isn't.
  template <class T>
  T& Require() const {
    return *Ref<T>(Get<T>());
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  // These three look at this object first, and at inactive objects too.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (auto child = children.begin(); !match && child != children.end(); ++child) {
      match = (*child)->GetInChildren<T>();
    }
    return match;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> matches;
    ForEachComponent([&](Component& component) {
      if (T* match = component.doomed ? nullptr : dynamic_cast<T*>(&component)) {
        matches.emplace_back(match);
      }
    });
    return matches;
  }

  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components.at(index); }

  // Calls a hook of each active component of this object: `Notify(&Component::OnZoneEntered, x)`.
  template <class... Params>
  void Notify(void (Component::*hook)(Params...), std::type_identity_t<Params>... args) {
    NotifyEach(Action<Component&>::Unowned([&](Component& each) { (each.*hook)(args...); }));
  }

  // Transform

  const Vec3& LocalPosition() const { return localPosition; }
  const Quat& LocalRotation() const { return localRotation; }
  const Vec3& LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return Ostrel::EulerAngles(localRotation); }
  void SetLocalPosition(const Vec3& value);
  void SetLocalRotation(const Quat& value);
  void SetLocalScale(const Vec3& value);
  void SetLocalScale(float uniform) { SetLocalScale(Vec3(uniform)); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const { return Placement().rotation; }
  // The product of the local scales above: exact unless a rotation lies under an uneven scale.
  Vec3 Scale() const { return Placement().scale; }
  const Mat4& Matrix() const { return Placement().matrix; }
  // Changes whenever the world placement may have, so that others can cache what follows from it.
  unsigned PlacementVersion() const { return Placement().version; }
  void SetPosition(const Vec3& value);
  void SetRotation(const Quat& value);
  void SetPose(const Vec3& position, const Quat& rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 PointToWorld(const Vec3& local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  // An axis that is scaled to nothing gives 0.
  Vec3 PointToLocal(const Vec3& world) const;

  // About an axis of the object's own.
  void Rotate(const Vec3& localAxis, float degrees);
  void LookAt(const Vec3& point, const Vec3& up = kUp);

 private:
  friend class World;

  struct WorldPlacement {
    Mat4 matrix{1};
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    unsigned version = 0;
  };

  template <class Visit>
  void ForEachComponent(const Visit& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->ForEachComponent(visit);
  }

  void Attach(std::unique_ptr<Component> component);
  void NotifyEach(const Action<Component&>& call);
  std::unique_ptr<Object> Detach();
  void RefreshActivation();
  void SpreadActivation(std::vector<Component*>& affected);

  const WorldPlacement& Placement() const {
    if (moved) UpdatePlacement();
    return placement;
  }
  void UpdatePlacement() const;
  void MarkMoved();

  // Objects at the top of the scene hang under the world's hidden root.
  Object* parent = nullptr;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition = kZero;
  Quat localRotation = kNoRotation;
  Vec3 localScale = kOne;
  mutable WorldPlacement placement;
  mutable bool moved = true;

  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool kept = false;
  bool doomed = false;
};

}  // namespace Ostrel
