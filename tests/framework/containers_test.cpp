/*
 * Checks a spatial search tree against a plain search through all its items, and a dictionary
 * wrapper that can be read but not changed. The tree is filled with randomly placed components and
 * compared again after they move and after some are removed.
 */
#include <gmock/gmock.h>

#include "framework/containers/kd_tree.h"
#include "framework/containers/read_only_dictionary.h"
#include "support/world_test.h"

namespace Ostrel::Framework {
namespace {

class SpatialTree : public WorldTest {
 protected:
  Vec3 AnyPoint() { return random.Direction() * random.Range(0.0f, 100.0f); }

  // For 200 random points the tree must return the very item that a full scan finds nearest. In 2D
  // the scan multiplies the height difference by 0, so only x and z count.
  void ExpectSameAsBruteForce(KdTree<Component>& tree, bool just2D) {
    for (int i = 0; i < 200; ++i) {
      const Vec3 point = AnyPoint();
      const auto distance = [&](const Ref<Component>& item) {
        return glm::length((item->GetObject().Position() - point) * Vec3(1, !just2D, 1));
      };
      ASSERT_EQ(tree.FindClosest(point), std::ranges::min(tree.ToList(), {}, distance));
    }
  }

  Random random;
};

TEST_F(SpatialTree, AgreesWithBruteForceBeforeAndAfterMovesAndRemovals) {
  for (const bool just2D : {false, true}) {
    KdTree<Component> tree(just2D);
    for (int i = 0; i < 300; ++i) {
      Component& item = Spawn<Component>();
      item.GetObject().SetPosition(AnyPoint());
      tree.Add(item);
    }
    ExpectSameAsBruteForce(tree, just2D);
    // Fewer than half of the 300 items may come back, which shows that the search narrows the
    // field.
    EXPECT_LT(tree.FindClose(kZero).size(), 150u);

    for (const auto& item : tree.Items()) item->GetObject().SetPosition(AnyPoint());
    // The items were moved without a call on the tree, so it is brought up to date before the next
    // search.
    tree.UpdatePositions();
    ExpectSameAsBruteForce(tree, just2D);

    const Component* second = &tree[1];
    tree.RemoveAt(0);
    // Removing the first item keeps the order of the rest: the old second one is now first.
    EXPECT_EQ(&tree[0], second);
    const auto isLeft = [](const Ref<Component>& item) {
      return item->GetObject().Position().x < 0;
    };
    EXPECT_EQ(tree.FindAll(isLeft).Count(), tree.CountAll(isLeft));
    tree.RemoveAll(isLeft);
    EXPECT_FALSE(tree.Find(isLeft));
    ExpectSameAsBruteForce(tree, just2D);
  }
}

TEST_F(SpatialTree, HasNothingToGiveWhenEmpty) {
  KdTree<Component> tree;
  EXPECT_FALSE(tree.FindClosest(kZero));
  EXPECT_TRUE(tree.FindClose(kZero).empty());
  EXPECT_THROW(tree[-1], std::out_of_range);
  EXPECT_THROW(tree.RemoveAt(0), std::out_of_range);
}

TEST(ReadOnlyDictionary, SeesLaterChangesAndMakesNone) {
  const auto wrapped = std::make_shared<std::map<int, char>>();
  ReadOnlyDictionary<int, char> view(wrapped);
  (*wrapped)[1] = 'a';
  EXPECT_THAT([&] { view.Clear(); },
              testing::ThrowsMessage<std::logic_error>("This dictionary is read-only"));
  EXPECT_TRUE(view.Contains({1, 'a'}));
  // The single entry would have to go to index 1 of an array of length 1, so there is no room for
  // it.
  std::pair<int, char> copy[1];
  EXPECT_THROW(view.CopyTo(copy, 1), std::out_of_range);
}

}  // namespace
}  // namespace Ostrel::Framework
