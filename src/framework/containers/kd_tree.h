#pragma once

#include <limits>
#include <ranges>
#include <vector>

#include "engine/scene/object.h"

namespace Ostrel::Framework {

// Finds which of many components is closest to a point. Positions are read live, but the branches
// are those of the last rebuild: after items have moved, call UpdatePositions. Take an item out
// before it is destroyed.
template <class T>
class KdTree {
 public:
  // With `just2D` only X and Z count.
  explicit KdTree(bool just2D = false) : just2D(just2D) {}

  int Count() const { return static_cast<int>(nodes.size()); }
  static constexpr bool IsReadOnly() { return false; }
  float AverageSearchLength() const { return averageSearchLength; }
  float AverageSearchDeep() const { return averageSearchDeep; }

  // In the order of adding. A negative key gives the first; one past the end throws.
  T& operator[](int key) const { return *nodes.at(std::max(key, 0)).component; }
  auto Items() const { return nodes | std::views::transform(&KdNode::component); }
  std::vector<Ref<T>> ToList() const { return {Items().begin(), Items().end()}; }

  void Add(Ref<T> item) {
    const Vec3 position = item->GetObject().Position();
    int level = 0;
    for (int index = nodes.empty() ? kNone : 0; index != kNone; ++level) {
      KdNode& node = nodes[index];
      int& child = Offset(node, position) < 0 ? node.left : node.right;
      index = child;
      if (child == kNone) child = Count();
    }
    nodes.push_back({item, level});
  }

  void AddAll(const std::vector<Ref<T>>& items) {
    for (const Ref<T>& item : items) Add(item);
  }

  template <class Predicate>
  KdTree FindAll(Predicate match) const {
    KdTree found(just2D);
    for (const Ref<T>& item : Items() | std::views::filter(match)) found.Add(item);
    return found;
  }

  template <class Predicate>
  Ref<T> Find(Predicate match) const {
    const auto node = std::ranges::find_if(nodes, match, &KdNode::component);
    return node == nodes.end() ? Ref<T>() : node->component;
  }

  template <class Predicate>
  int CountAll(Predicate match) const {
    return static_cast<int>(std::ranges::count_if(Items(), match));
  }

  // Removing costs a rebuild.
  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("KdTree::RemoveAt");
    nodes.erase(nodes.begin() + index);
    UpdatePositions();
  }

  template <class Predicate>
  void RemoveAll(Predicate match) {
    std::erase_if(nodes, [&](const KdNode& node) { return match(node.component); });
    UpdatePositions();
  }

  void Clear() { nodes.clear(); }

  void UpdatePositions() {
    const std::vector<Ref<T>> items = ToList();
    Clear();
    AddAll(items);
  }

  // At most `rate` times a second of game time.
  void UpdatePositions(float rate) {
    if ((Time::Now() - lastUpdate) * rate < 1) return;
    lastUpdate = Time::Now();
    UpdatePositions();
  }

  // Empty for an empty tree. Of equals, the one met first.
  Ref<T> FindClosest(const Vec3& position) {
    return nodes.empty() ? Ref<T>() : Search(position).component;
  }

  // Every item that the search for the closest looked at, in that order.
  std::vector<Ref<T>> FindClose(const Vec3& position) {
    std::vector<Ref<T>> visited;
    if (nodes.empty()) return visited;
    Search(position);
    for (const int index : open) visited.push_back(nodes[index].component);
    return visited;
  }

 private:
  static constexpr int kNone = -1;

  struct KdNode {
    Ref<T> component;
    int level = 0;
    int left = kNone;
    int right = kNone;
  };

  // How far the point lies beyond the node along the node's splitting axis.
  float Offset(const KdNode& node, const Vec3& point) const {
    const int axis = just2D ? node.level % 2 * 2 : node.level % 3;
    return point[axis] - node.component->GetObject().Position()[axis];
  }

  float SquaredDistance(const KdNode& node, const Vec3& point) const {
    return SquaredLength((point - node.component->GetObject().Position()) * Vec3(1, !just2D, 1));
  }

  const KdNode& Search(const Vec3& point) {
    const KdNode* best = &nodes.front();
    float bestDistance = std::numeric_limits<float>::max();
    open.assign(1, 0);
    for (std::size_t i = 0; i < open.size(); ++i) {
      const KdNode& node = nodes[open[i]];
      if (const float distance = SquaredDistance(node, point); distance < bestDistance) {
        best = &node;
        bestDistance = distance;
      }
      const float offset = Offset(node, point);
      const int near = offset < 0 ? node.left : node.right;
      const int far = offset < 0 ? node.right : node.left;
      if (near != kNone) open.push_back(near);
      if (far != kNone && offset * offset < bestDistance) open.push_back(far);
    }
    averageSearchLength = (averageSearchLength * 99 + open.size()) / 100;
    averageSearchDeep = (averageSearchDeep * 99 + best->level) / 100;
    return *best;
  }

  bool just2D;
  // In the order of adding, with the root first.
  std::vector<KdNode> nodes;
  // The nodes of the last search, kept so that the next one need not allocate.
  std::vector<int> open;
  double lastUpdate = -1;
  float averageSearchLength = 0;
  float averageSearchDeep = 0;
};

}  // namespace Ostrel::Framework
