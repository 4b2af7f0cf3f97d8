/*
 * Lays the markings on the deck as thin faces just above it: kerbs, lane dashes, flecks, ramp
 * arrows, grid boxes and chequered lines. AddRoadPaint goes through the solid sections first, then
 * adds the grid and the two lines at their own distances. Marks that run from section to section
 * go straight to Face, while Rectangle first looks up the road at two distances. Both end in Add,
 * which files the face in the chunk at its distance; flecks bypass it for a closer reach.
 */
#include "engine/core/random.h"
#include "race/track/grid.h"
#include "race/track/scenery/road_surface.h"

namespace Ostrel {
namespace {

constexpr float kKerbWidth = 0.95f;
constexpr float kLineWidth = 0.22f;
// Clear of the deck's facets, which stand out more the more it twists.
constexpr float kLift = 0.06f;
// Added for each strip of twist: one strip lifts the paint by 0.072, five by 0.12.
constexpr float kLiftForTwist = 0.012f;
constexpr Color kArrow = Color::Hex(0xFFC158);
constexpr Color kChequer = Color::Hex(0x14161F);

class Painter {
 public:
  Painter(Chunks& chunks, const Road& road)
      : chunks(chunks), road(road), style(road.Plan().theme->road) {}

  // Reads the next section too, so `index` must not be the last one. The kerbs lie inside the
  // road's half width, on the deck itself.
  void Kerbs(std::size_t index) {
    const RoadSection &a = road.Sections()[index], &b = road.Sections()[index + 1];
    const Color color = index % 2 == 0 ? style.kerb : style.kerbStripe;
    Face(a, {-a.halfWidth, kKerbWidth - a.halfWidth}, b, {-b.halfWidth, kKerbWidth - b.halfWidth},
         color);
    Face(a, {a.halfWidth - kKerbWidth, a.halfWidth}, b, {b.halfWidth - kKerbWidth, b.halfWidth},
         color);
  }

  void LaneDashes(std::size_t index) {
    const RoadSection &a = road.Sections()[index], &b = road.Sections()[index + 1];
    for (const float side : {-1.0f, 1.0f}) {
      const auto across = [&](const RoadSection& section) {
        // Splits the width between the kerbs into three equal lanes. With a half width of 9.95 the
        // lines are centred on -3 and 3. The smaller value comes first on both sides, as Face
        // needs it to keep the face upwards.
        return side * (section.halfWidth - kKerbWidth) / 3 + Vec2(-kLineWidth, kLineWidth) / 2.0f;
      };
      Face(a, across(a), b, across(b), style.line);
    }
  }

  // Streaks of lighter and darker asphalt, which show the speed where there are no marks.
  void Flecks(std::size_t index) {
    constexpr int kFlecks = 5;
    const RoadSection &a = road.Sections()[index], &b = road.Sections()[index + 1];
    // Flecks lie at only 0.025, below the paint, and a strongly twisted deck would cover them.
    if (TwistStrips(a, b) > 2) return;
    const Sight above{{a.At(0, Road::kHeadroom)}};
    for (int i = 0; i < kFlecks; ++i) {
      const float across = random.Range(-1.0f, 1.0f) * (a.halfWidth - 1.5f);
      // `to` comes to 1 at most, so a fleck ends before the next section.
      const float from = random.Range(0.0f, 0.5f), to = from + random.Range(0.25f, 0.5f);
      const float half = random.Range(0.05f, 0.13f);
      const Color color = style.surface.Shade(DaylightAt(road, a) * (i % 2 == 0 ? 1.16f : 0.88f));
      const auto at = [&](float aside, float along) {
        const Vec3 point = Mix(a.At(across + aside, 0.025f), b.At(across + aside, 0.025f), along);
        return BakedMesh::Corner{point, color};
      };
      // A thin triangle, pointed at its near end and widest at the far one.
      chunks.At(a.distance, Chunks::Reach::Close)
          .AddFace({at(-half, to), at(half, to), at(0, from)}, above, style.glow);
    }
  }

  void Chequers(float distance, int rows) {
    constexpr int kColumns = 10;
    // The squares take their size from the width at the first row. A half width of 10.95 gives
    // squares of 2, so two rows reach 4 along the road.
    const float half = road.At(distance).halfWidth - kKerbWidth, size = 2 * half / kColumns;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const Vec2 corner(static_cast<float>(column) * size - half,
                          distance + static_cast<float>(row) * size);
        Rectangle(corner, corner + size, (row + column) % 2 == 0 ? kWhite : kChequer);
      }
    }
  }

  void GridBox(const GridSlot& slot) {
    constexpr float kHalfWidth = 1.75f;
    // The box is open at the back. For a slot at 20 the bar runs from 23.4 to 23.75 and the sides
    // from 21.2 to 23.4.
    const Vec2 front(slot.offset, slot.distance + 3.4f);
    Rectangle(front - Vec2(kHalfWidth, 0), front + Vec2(kHalfWidth, 0.35f), style.line);
    for (const float x : {-kHalfWidth, kHalfWidth - kLineWidth}) {
      Rectangle(front + Vec2(x, -2.2f), front + Vec2(x + kLineWidth, 0), style.line);
    }
  }

  void Arrow(float distance) {
    constexpr float kHalfWidth = 4.6f, kSweep = 4, kThickness = 2.6f;
    const auto at = [&](float across, float along) {
      return BakedMesh::Corner{road.At(distance + along).At(across, kLift), kArrow};
    };
    const float tip = kSweep + kThickness;
    // Each half is a quad with its corners in the same turning order as in Face. Every corner
    // looks up the road at its own distance, so the arrow follows a curving ramp.
    Add(distance, {at(-kHalfWidth, 0), at(-kHalfWidth, kThickness), at(0, tip), at(0, kSweep)});
    Add(distance, {at(0, kSweep), at(0, tip), at(kHalfWidth, kThickness), at(kHalfWidth, 0)});
  }

 private:
  // Corners as (across, along).
  void Rectangle(Vec2 from, Vec2 to, Color color) {
    // The face is straight between the two distances, so this suits short marks only.
    Face(road.At(from.y), {from.x, to.x}, road.At(to.y), {from.x, to.x}, color);
  }

  void Face(const RoadSection& a, Vec2 acrossA, const RoadSection& b, Vec2 acrossB, Color color) {
    // The light at the near section shades the whole face.
    color = color.Shade(DaylightAt(road, a));
    const float lift = kLift + kLiftForTwist * static_cast<float>(TwistStrips(a, b));
    Add(a.distance, {{a.At(acrossA.x, lift), color},
                     {b.At(acrossB.x, lift), color},
                     {b.At(acrossB.y, lift), color},
                     {a.At(acrossA.y, lift), color}});
  }

  void Add(float distance, std::initializer_list<BakedMesh::Corner> corners) {
    const RoadSection section = road.At(distance);
    const Sight above{{section.At(0, Road::kHeadroom)}};
    chunks.At(distance, Chunks::Reach::Near).AddFace(corners, above, 0.85f);
  }

  Chunks& chunks;
  const Road& road;
  const RoadStyle& style;
  Random random;
};

}  // namespace

void AddRoadPaint(Chunks& chunks, const Road& road) {
  Painter painter(chunks, road);
  const auto sections = road.Sections();
  for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
    const RoadSection& section = sections[i];
    if (!section.solid) continue;
    painter.Kerbs(i);
    painter.Flecks(i);
    const bool onRamp = road.StretchOf(section).shape == Stretch::Shape::Jump &&
                        section.distance < road.StartOf(section.stretch) + Stretch::kRampLength;
    // Leaves the dashes out from the road's start to just past the start line, where the grid is,
    // and around the finish.
    const bool nearLine = section.distance < road.StartLine() + 4 ||
                          std::abs(section.distance - road.FinishLine()) < 8;
    // The arrow reaches 6.6 ahead of its section, so the next one has to be solid as well.
    if (onRamp && i % 2 == 0 && sections[i + 1].solid) painter.Arrow(section.distance);
    if (!onRamp && !nearLine && i % 2 == 0) painter.LaneDashes(i);
  }
  for (const GridSlot& slot : kGrid) painter.GridBox(slot);
  painter.Chequers(road.StartLine(), 2);
  painter.Chequers(road.FinishLine() - 2, 4);
}

}  // namespace Ostrel
