/*
 * Turns a stack of rings into a skin of triangles. AddSkin checks the rings, then Skin works out
 * the face normals and whether the whole skin must be turned over, and only then does SkinWriter
 * walk the grid and pass vertices and triangles to the builder. All normals must exist before the
 * first face is written, because a corner's normal depends on the faces around it. Skin and
 * SkinWriter keep references to their inputs and live no longer than the AddSkin call.
 */
#include <array>
#include <numeric>
#include <stdexcept>

#include "engine/render/mesh_builder.h"

namespace Ostrel {
namespace {

using Ring = std::vector<Vec3>;

// Faces this close to parallel share their vertices even when shaded flat.
constexpr float kCreaseTolerance = 1e-4f;

// Needs a ring with points in it, or it divides by zero; AddSkin has seen to that.
Vec3 Centroid(const Ring& ring) {
  return std::accumulate(ring.begin(), ring.end(), kZero) / static_cast<float>(ring.size());
}

// The normal of the ring's plane, on the side from which the ring runs clockwise.
Vec3 RingNormal(const Ring& ring) {
  Vec3 normal = kZero;
  // Sums a fan of triangles from the first point. Where a ring is concave some of them count
  // negative, so the total still points to the right side. A unit square gives two cross products
  // of length 1, a sum of length 2; callers take only the direction.
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
    normal += glm::cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
  }
  return normal;
}

// The grid of four-cornered faces between rings, and the normals where they meet.
class Skin {
 public:
  // A closed ring of 12 points has 12 columns, the last leading back to point 0, while an open one
  // has 11. Rows must be added in order, since FaceNormal finds a face at row * columns + column.
  Skin(const std::vector<Ring>& rings, const LoftOptions& options, bool turnOutward)
      : rings(rings),
        points(static_cast<int>(rings.front().size())),
        rows(static_cast<int>(rings.size()) - 1),
        columns(options.closed ? points : points - 1),
        closed(options.closed),
        joined(rows > 2 && rings.front() == rings.back()) {
    float outwardness = 0;
    for (int row = 0; row < rows; ++row) outwardness += AddFaceNormals(row);
    // The two reasons to turn the skin over cancel out: one that came out facing inward is already
    // as `insideOut` wants it and stays unflipped.
    flipped = (turnOutward && outwardness < 0) != options.insideOut;
  }

  int Rows() const { return rows; }
  int Columns() const { return columns; }
  bool IsFlipped() const { return flipped; }
  const Vec3& Point(int row, int column) const { return rings[row][column % points]; }
  const Vec3& FaceNormal(int row, int column) const { return normals[row * columns + column]; }

  // The normal at a grid point, as the face with normal `face` sees it.
  Vec3 CornerNormal(int row, int column, const Vec3& face, float creaseCosine) const {
    // Every face of a row meets at the tip of a cone or the pole of a ball.
    const bool isPole = closed && Point(row, 0) == Point(row, 1) && Point(row, 0) == Point(row, 2);
    // A grid point usually touches two rows and two columns of faces. At a pole the columns widen
    // to the whole row, so that the tip can shade as one.
    Vec3 sum = kZero;
    for (int r = row - 1; r <= row; ++r) {
      for (int c = isPole ? 0 : column - 1; c <= (isPole ? columns - 1 : column); ++c) {
        const Vec3 other = NeighbourNormal(r, c);
        // With Smooth(50) the limit is about 0.643, so a neighbour at right angles, with a dot
        // product of 0, is left out. When flat the limit is 1, and the tolerance keeps rounding
        // from shutting a face out of its own sum.
        if (glm::dot(other, face) >= creaseCosine - kCreaseTolerance) sum += other;
      }
    }
    return flipped ? -sum : sum;
  }

 private:
  // Returns how far the row's faces point away from its axis.
  float AddFaceNormals(int row) {
    const Vec3 axis = (Centroid(rings[row]) + Centroid(rings[row + 1])) / 2.0f;
    float outwardness = 0;
    for (int column = 0; column < columns; ++column) {
      const Vec3 a = Point(row, column), b = Point(row + 1, column);
      const Vec3 c = Point(row + 1, column + 1), d = Point(row, column + 1);
      // The cross product of the diagonals is twice the face's area long. Left unnormalised, it
      // makes large faces weigh more in the vote on which way the skin faces.
      const Vec3 area = glm::cross(c - a, d - b);
      const float length = glm::length(area);
      // A collapsed face is stored as zero to keep the indexing intact; AddFace skips it later.
      normals.push_back(length > 1e-10f ? area / length : kZero);
      outwardness += glm::dot(area, (a + b + c + d) / 4.0f - axis);
    }
    return outwardness;
  }

  Vec3 NeighbourNormal(int row, int column) const {
    // In a closed ring of 12 columns, -1 becomes 11 and 12 becomes 0. Past an open edge the result
    // is zero, which adds nothing to a sum.
    if (closed) column = (column + columns) % columns;
    if (joined) row = (row + rows) % rows;
    const bool exists = row >= 0 && row < rows && column >= 0 && column < columns;
    return exists ? FaceNormal(row, column) : kZero;
  }

  const std::vector<Ring>& rings;
  int points, rows, columns;
  bool closed;
  bool joined;  // the last ring is the first again
  bool flipped = false;
  std::vector<Vec3> normals;
};

// Emits a skin's faces, sharing a vertex between neighbours wherever they agree on it.
class SkinWriter {
 public:
  // There is one more column of corners than of faces: at a closed seam the last column lies on
  // point 0 but has u = 1 instead of 0, so it needs vertices of its own.
  SkinWriter(MeshBuilder& builder, const Skin& skin, float creaseCosine)
      : builder(builder),
        skin(skin),
        creaseCosine(creaseCosine),
        corners(static_cast<std::size_t>(skin.Rows() + 1) * (skin.Columns() + 1)) {}

  void AddFace(int row, int column, const Surface& surface) {
    const Vec3 normal = skin.FaceNormal(row, column);
    if (normal == kZero) return;
    const Vec2i a{row, column}, b{row + 1, column}, c{row + 1, column + 1}, d{row, column + 1};
    AddTriangle({a, b, c}, normal, surface);
    AddTriangle({a, c, d}, normal, surface);
  }

 private:
  struct Corner {
    // At most four faces touch a grid corner, and each asks for one vertex there, so four slots
    // are enough.
    std::array<std::pair<Vertex, std::uint32_t>, 4> written;
    int count = 0;
  };

  void AddTriangle(const std::array<Vec2i, 3>& at, const Vec3& normal, const Surface& surface) {
    const auto point = [&](int i) { return skin.Point(at[i].x, at[i].y); };
    // Where one edge of a face has shrunk to a point, as at a cone's tip, one of its two triangles
    // is empty and the other is kept.
    if (point(0) == point(1) || point(1) == point(2) || point(2) == point(0)) return;
    std::array<std::uint32_t, 3> index{};
    for (int i = 0; i < 3; ++i) index[i] = VertexAt(at[i].x, at[i].y, normal, surface);
    // Goes together with the negated sum in CornerNormal: winding and normals have to turn over as
    // one.
    if (skin.IsFlipped()) std::swap(index[1], index[2]);
    builder.AddTriangle(index[0], index[1], index[2]);
  }

  std::uint32_t VertexAt(int row, int column, const Vec3& face, const Surface& surface) {
    const Vertex vertex(skin.Point(row, column), skin.CornerNormal(row, column, face, creaseCosine),
                        surface, Vec2(column, row) / Vec2(skin.Columns(), skin.Rows()));
    Corner& corner = corners[row * (skin.Columns() + 1) + column];
    for (int i = 0; i < corner.count; ++i) {
      // The comparison is with the vertex as it was before the builder transformed it, which is
      // why a copy is kept here.
      if (corner.written[i].first == vertex) return corner.written[i].second;
    }
    const std::uint32_t index = builder.AddVertex(vertex);
    if (corner.count < std::ssize(corner.written)) corner.written[corner.count++] = {vertex, index};
    return index;
  }

  MeshBuilder& builder;
  const Skin& skin;
  float creaseCosine;
  std::vector<Corner> corners;
};

}  // namespace

// A closed skin is turned outward by measurement. Lathe calls AddSkin directly to let its profile
// decide instead.
MeshBuilder& MeshBuilder::Loft(const std::vector<Ring>& rings, const LoftOptions& options) {
  return AddSkin(rings, options, options.closed);
}

MeshBuilder& MeshBuilder::AddSkin(const std::vector<Ring>& rings, const LoftOptions& options,
                                  bool turnOutward) {
  const auto differs = [&](const Ring& ring) { return ring.size() != rings.front().size(); };
  // The size test comes first so that front() is not called on an empty list. Throwing here leaves
  // the mesh untouched.
  if (rings.size() < 2 || rings.front().size() < 2 || std::ranges::any_of(rings, differs)) {
    throw std::invalid_argument("A loft needs two or more rings of equally many points");
  }
  const Skin skin(rings, options, turnOutward);
  SkinWriter writer(*this, skin, creaseCosine);
  for (int row = 0; row < skin.Rows(); ++row) {
    for (int column = 0; column < skin.Columns(); ++column) {
      writer.AddFace(row, column, options.surfaceAt ? options.surfaceAt(row, column) : surface);
    }
  }
  if (options.closed && options.caps) {
    // Both end rings run the same way round, so their normals point the same way along the skin
    // and one has to be negated. Caps take the current surface, not `surfaceAt`.
    const float side = skin.IsFlipped() ? -1 : 1;
    AddCap(rings.front(), RingNormal(rings.front()) * side);
    AddCap(rings.back(), RingNormal(rings.back()) * -side);
  }
  return *this;
}

}  // namespace Ostrel
