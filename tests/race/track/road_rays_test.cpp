/*
 * Compares the triangle tree that the game casts rays on with Bullet's own mesh shape, over the
 * surface and walls of one twisted road. The fixture builds the road's colliders and wraps each
 * mesh in both forms. The tests then ask both sides the same question, with random rays, rays at
 * corners and edges, boxes and rays that just fall short, and expect the same answer. Counts of
 * hits and misses guard against agreement that comes from finding nothing.
 */
#include <random>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/collider.h"
#include "engine/physics/detail/triangle_tree.h"
#include "race/track/road_colliders.h"
#include "support/world_test.h"
#include "track_text.h"

namespace Ostrel {
namespace {

using physics::TriangleHit;
using physics::TriangleTree;

// Bends, banks, a loop and a corkscrew turn the triangles to face many ways, so the trees are
// tried on more than flat ground.
constexpr char kTwistedRoad[] = R"(
    {"length": 200, "turn": 60, "bank": 30, "rise": 20},
    {"length": 280, "loop": "left"}, {"length": 300, "corkscrew": "right"}, {"gap": 32},
    {"length": 200, "hump": 12, "width": 18, "walls": "left"}, {"length": 100})";

// The order sets the indices used below: meshes[0] is the surface and meshes[1] the walls.
constexpr std::array kMeshes{"Surface", "Walls"};

// The tree that the game casts its rays on, beside the one of Bullet's that it stands in for.
class RoadRaysTest : public WorldTest {
 protected:
  // The members are built in the order of their declaration, and each leans on the one before: the
  // shape points to the vertex array, and our tree is made from the shape's own bounding tree. The
  // struct must stay where it is in memory, which is why the fixture holds it by unique_ptr.
  struct Mesh {
    explicit Mesh(const CollisionMesh& mesh)
        : triangles(static_cast<int>(mesh.indices.size() / 3),
                    reinterpret_cast<int*>(const_cast<std::uint32_t*>(mesh.indices.data())),
                    3 * sizeof(std::uint32_t), static_cast<int>(mesh.vertices.size()),
                    const_cast<float*>(&mesh.vertices.front().x), sizeof(Vec3)),
          bullet(&triangles, true),
          ours(mesh, *bullet.getOptimizedBvh()) {
      object.setCollisionShape(&bullet);
    }

    btTriangleIndexVertexArray triangles;
    btBvhTriangleMeshShape bullet;
    btCollisionObject object;
    TriangleTree ours;
  };

  RoadRaysTest() {
    // The colliders have to exist before Source can look them up by name.
    BuildRoadColliders(root, road);
    for (const char* name : kMeshes) meshes.push_back(std::make_unique<Mesh>(Source(name)));
  }

  static std::optional<TriangleHit> BulletHit(Mesh& mesh, Vec3 from, Vec3 to) {
    btCollisionWorld::ClosestRayResultCallback nearest(physics::ToBullet(from),
                                                       physics::ToBullet(to));
    // Bullet casts a shape between two transforms, and a ray needs only their origins. With the
    // mesh at the identity too, the hit is in the mesh's own space, as ours is.
    const btTransform start(btMatrix3x3::getIdentity(), physics::ToBullet(from));
    const btTransform end(btMatrix3x3::getIdentity(), physics::ToBullet(to));
    btCollisionWorld::rayTestSingle(start, end, &mesh.object, &mesh.bullet,
                                    btTransform::getIdentity(), nearest);
    if (!nearest.hasHit()) return {};
    // The middle value is a filler, and ExpectAgreement doesn't compare it.
    return TriangleHit{nearest.m_closestHitFraction, 0, nearest.m_hitNormalWorld};
  }

  // Both trees give the same answer, to the last bit. Returns whether it was a hit.
  static bool ExpectAgreement(Mesh& mesh, Vec3 from, Vec3 to) {
    const auto bullet = BulletHit(mesh, from, to);
    const auto ours = mesh.ours.CastRay(physics::ToBullet(from), physics::ToBullet(to));
    // Adding 0 makes -0 and 0 one, as the turn into the world's space does in the game.
    const auto says = [](const std::optional<TriangleHit>& hit) {
      if (!hit) return std::string("a miss");
      // Hexadecimal floats are written without rounding, so equal text means equal values, where
      // decimals cut to a few digits could hide a small difference.
      return fmt::format("{:a} ({:a}, {:a}, {:a})", hit->fraction, hit->normal.x() + 0.0f,
                         hit->normal.y() + 0.0f, hit->normal.z() + 0.0f);
    };
    EXPECT_EQ(says(ours), says(bullet)) << fmt::format("from ({}, {}, {}) to ({}, {}, {})", from.x,
                                                       from.y, from.z, to.x, to.y, to.z);
    return bullet.has_value();
  }

  const CollisionMesh& Source(const char* name) {
    return *root.Find(name)->Require<Collider>().GetGeometry().mesh;
  }

  Road road = RoadOf(kTwistedRoad);
  Object& root = Object::Create("Road");
  std::vector<std::unique_ptr<Mesh>> meshes;
};

TEST_F(RoadRaysTest, MeetsTheRoadAndItsWallsWhereBulletDoes) {
  // A fixed seed gives the same rays in each run, so a failure can be repeated.
  std::mt19937 random(7);
  // Going to 1.3 half-widths across sends some rays past the edges of the road, and the heights
  // start both below and above it.
  std::uniform_real_distribution<float> along(0, road.Length()), across(-1.3f, 1.3f), height(-2, 7),
      unit(-1, 1);
  std::uniform_real_distribution<float> reach(0.1f, 60);
  int hits = 0, misses = 0;
  // One ray in four is cast at the walls, the rest at the surface.
  for (int i = 0; i < 20000; ++i) {
    const RoadSection section = road.At(along(random));
    const Vec3 from = section.At(across(random) * section.halfWidth, height(random));
    // Half the rays feel down for the road as a car does, the rest go anywhere.
    const Vec3 direction =
        i % 2 ? -section.up : Normalized({unit(random), unit(random), unit(random)});
    // The rays that feel down are cut to a tenth, 0.01 to 6 units, so some end before they reach
    // the road.
    const Vec3 to = from + direction * (i % 2 ? reach(random) / 10 : reach(random));
    (ExpectAgreement(*meshes[i % 4 == 3], from, to) ? hits : misses)++;
  }
  // At least a fifth of the rays must fall on each side. Two trees that missed everything would
  // agree as well.
  EXPECT_GT(hits, 4000);
  EXPECT_GT(misses, 4000);
}

// Where triangles meet, each lets a ray through a little outside its edges, and the first that
// Bullet tries names the hit.
TEST_F(RoadRaysTest, MeetsTheCornersAndEdgesOfTrianglesWhereBulletDoes) {
  for (std::size_t m = 0; m < kMeshes.size(); ++m) {
    const CollisionMesh& source = Source(kMeshes[m]);
    for (std::size_t i = 0; i + 2 < source.indices.size(); i += 3) {
      const Vec3 a = source.vertices[source.indices[i]], b = source.vertices[source.indices[i + 1]],
                 c = source.vertices[source.indices[i + 2]];
      const Vec3 normal = Normalized(glm::cross(b - a, c - a));
      // Each ray runs from one unit in front of the triangle to one behind it, through a corner or
      // the middle of an edge, where neighbouring triangles compete for the hit.
      for (const Vec3& point : {a, (a + b) / 2.0f, (a + c) / 2.0f}) {
        EXPECT_TRUE(ExpectAgreement(*meshes[m], point + normal, point - normal));
      }
    }
  }
}

// Contacts gather triangles in the order they are found, so the order counts too.
TEST_F(RoadRaysTest, FindsTheTrianglesNearABoxThatBulletFindsInTheSameOrder) {
  struct Lister : btTriangleCallback {
    void processTriangle(btVector3*, int, int triangle) override { found.push_back(triangle); }
    std::vector<int> found;
  };
  std::mt19937 random(3);
  std::uniform_real_distribution<float> along(0, road.Length()), across(-1.2f, 1.2f), height(-1, 3),
      size(0.1f, 4);
  std::size_t found = 0;
  for (int i = 0; i < 2000; ++i) {
    Mesh& mesh = *meshes[i % 2];
    const RoadSection section = road.At(along(random));
    const Vec3 center = section.At(across(random) * section.halfWidth, height(random));
    // The sizes are all positive, so the box grows from center along each axis, and center is its
    // lowest corner.
    const physics::Extent box =
        physics::Extent::Between(center, center + Vec3(size(random), size(random), size(random)));
    Lister bullet;
    mesh.bullet.processAllTriangles(&bullet, physics::ToBullet(box.min),
                                    physics::ToBullet(box.max));
    std::vector<int> ours;
    mesh.ours.ForEachNear(box, [&](std::uint32_t triangle) { ours.push_back(ToInt(triangle)); });
    // Comparing the lists as they are checks the order as well as the triangles; sorting them
    // first would lose that.
    EXPECT_EQ(ours, bullet.found);
    found += ours.size();
  }
  // More than one triangle per box on average, so that empty lists can't pass for agreement.
  EXPECT_GT(found, 2000u);
}

TEST_F(RoadRaysTest, MissesWhatARayStopsShortOfOrStartsOn) {
  const CollisionMesh& surface = Source("Surface");
  const Vec3 corner = surface.vertices[surface.indices[0]];
  const RoadSection section = road.At(road.StartLine() + 10);
  const Vec3 above = section.At(0, 1);
  // A ray of length 2 from one unit above the road hits, and one of 0.9 stops 0.1 short. One that
  // runs along the road or has no length misses. So does a ray that starts or ends exactly on a
  // corner: the crossing has to lie strictly between the two ends.
  const struct {
    Vec3 from, to;
    bool hits;
  } cases[] = {
      {above, above - section.up * 2.0f, true},
      {above, above - section.up * 0.9f, false},
      {above, above + section.forward * 5.0f, false},
      {above, above, false},
      {corner, corner + kDown, false},
      {corner + kUp, corner, false},
  };
  for (const auto& c : cases) {
    // Checks twice over: that the trees agree, and that what they agree on is the expected answer.
    EXPECT_EQ(ExpectAgreement(*meshes[0], c.from, c.to), c.hits)
        << fmt::format("({}, {}, {})", c.from.x, c.from.y, c.from.z);
  }
}

}  // namespace
}  // namespace Ostrel
