#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace Ostrel {

// Where a shape goes: scaled, then turned by Euler angles, then moved. A negative scale mirrors.
struct Placement {
  Vec3 at{0};
  Vec3 turn{0};
  Vec3 scale{1};

  Mat4 Matrix() const;
};

struct LoftOptions {
  // A closed skin always faces outward. An open one faces up when its rings follow each other along
  // +Z and their points run along +X.
  bool closed = true;
  // Fills the first and the last ring of a closed skin.
  bool caps = true;
  bool insideOut = false;
  // The surface of the face between rings `ring` and `ring + 1`, and points `point` and `point +
  // 1`.
  std::function<Surface(int ring, int point)> surfaceAt;
};

// Builds one mesh out of many shapes. Each shape takes the current surface, smoothing and
// transform.
//
//   MeshBuilder tree;
//   tree.Use(kBark).Cylinder({0, 0, 0}, {0, 2, 0}, 0.3f, 5);
//   tree.Use(kLeaves).Cone({0, 1.5f, 0}, {0, 7, 0}, 2, 0, 7);
//   renderer.SetMesh(tree.Build());
class MeshBuilder {
 public:
  using Steps = std::function<void()>;

  MeshBuilder& Use(const Surface& next);
  MeshBuilder& Use(const Color& color, float gloss = 0, float emission = 0);
  // Every face shows as a facet. This is how a builder starts.
  MeshBuilder& Flat() { return Smooth(0); }
  // Faces of one shape that meet at less than `creaseAngle` shade as one curve.
  MeshBuilder& Smooth(float creaseAngle = 50);

  MeshBuilder& Push(const Placement& placement) { return PushMatrix(placement.Matrix()); }
  MeshBuilder& PushMatrix(const Mat4& matrix);
  MeshBuilder& Pop();
  // Runs `steps` once under a placement; as given and mirrored in X; `count` times round an axis.
  MeshBuilder& Placed(const Placement& placement, const Steps& steps);
  MeshBuilder& Mirrored(const Steps& steps);
  MeshBuilder& Around(const Vec3& axis, int count, const Steps& steps);

  // Corners go clockwise as seen from the front. A quad's uv run from `uvA` at a to `uvC` at c,
  // with u growing from a to b: give the top left corner first and a picture stands upright.
  MeshBuilder& Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
  MeshBuilder& Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d,
                    const Vec2& uvA = {0, 0}, const Vec2& uvC = {1, 1});
  // A flat outline in the XY plane, facing -Z. It may be concave and run either way round.
  MeshBuilder& Polygon(const std::vector<Vec2>& outline);
  MeshBuilder& Disc(const Vec3& center, const Vec3& normal, float radius, int sides = 12);

  MeshBuilder& Box(const Vec3& center, const Vec3& size);
  MeshBuilder& BevelledBox(const Vec3& center, const Vec3& size, float bevel);
  // A bar of rectangular section between two points.
  MeshBuilder& Beam(const Vec3& from, const Vec3& to, float width, float height);
  MeshBuilder& Cylinder(const Vec3& from, const Vec3& to, float radius, int sides = 12);
  MeshBuilder& Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius = 0,
                    int sides = 12);
  MeshBuilder& Capsule(const Vec3& from, const Vec3& to, float radius, int sides = 10);
  MeshBuilder& Sphere(const Vec3& center, float radius, int sides = 12);
  MeshBuilder& Ellipsoid(const Vec3& center, const Vec3& radii, int sides = 12);
  MeshBuilder& Torus(const Vec3& center, const Vec3& axis, float radius, float thickness,
                     int sides = 16, int tubeSides = 6);
  // A round pipe through `path`, tapering evenly between the two radii.
  MeshBuilder& Tube(const std::vector<Vec3>& path, float fromRadius, float toRadius, int sides = 6);
  // Spins a profile of (radius, height) points round the Y axis. Where the profile rises it faces
  // outward; start or end it at radius 0 to close the shape. `surfaceAt` takes the profile's
  // segment and the side.
  MeshBuilder& Lathe(const std::vector<Vec2>& profile, int sides = 12,
                     const std::function<Surface(int, int)>& surfaceAt = {});
  // Thickens an outline in the XY plane from -depth/2 to +depth/2 along Z.
  MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0);
  // Skins rings of equally many points; u runs 0 to 1 round a ring and v 0 to 1 along the rings.
  MeshBuilder& Loft(const std::vector<std::vector<Vec3>>& rings, const LoftOptions& options = {});

  // Adds a finished mesh as it is, but for the transform and a tint. This is how scenery is merged.
  MeshBuilder& Append(const Mesh& mesh, const Placement& placement = {},
                      const Color& tint = {1, 1, 1, 1});
  // For shapes of one's own. Both follow the transform.
  std::uint32_t AddVertex(const Vertex& vertex);
  MeshBuilder& AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  // Repaints the vertices from number `first` on, given each one's final position and its colour:
  // for gradients and baked shade.
  MeshBuilder& Recolor(std::size_t first, const std::function<Color(Vec3, Color)>& colorAt);

  std::size_t VertexCount() const { return vertices.size(); }
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  // Hands over everything added so far and starts an empty mesh.
  MeshPtr Build();

 private:
  struct Frame {
    Mat4 matrix{1};
    NormalTransform normals{matrix};
  };

  MeshBuilder& AddSkin(const std::vector<std::vector<Vec3>>& rings, const LoftOptions& options,
                       bool turnOutward);
  void AddCap(const std::vector<Vec3>& ring, const Vec3& outward);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Frame> frames{Frame{}};
  Surface surface;
  float creaseCosine = 1;
};

}  // namespace Ostrel
