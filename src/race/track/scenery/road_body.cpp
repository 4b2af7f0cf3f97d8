/*
 * Builds the road's solid parts: deck, walls, verges or underside, and tunnels with the hill over
 * them. AddRoadBody goes through the sections once for each of two reaches and joins up to four
 * steps into one Span where CanJoin allows. A Span takes the sections at its two ends, picks a
 * mesh from the chunks and adds its faces there, mostly through AddStrip, which keeps them turned
 * the right way. Wall heights, light and tunnel depth are worked out per section, not per span, so
 * that neighbouring spans agree where they meet.
 */
#include <array>

#include "race/track/scenery/noise.h"
#include "race/track/scenery/road_surface.h"

namespace Ostrel {
namespace {

constexpr float kWallHeight = 1.2f;
constexpr float kWallWidth = 0.8f;
constexpr float kDeckDepth = 1.3f;
constexpr float kVergeWidth = 7;
// With the ground farther below than this, the road is a bridge.
constexpr float kDeepestVerge = 6.5f;
// A longer piece of road is drawn as one while it bends by less than this many degrees.
constexpr float kGentleBend = 4.5f;
constexpr float kDistantBend = 11;
// In sections.
constexpr std::size_t kLongestSpan = 4;

// Outward from the road's edge and up from its surface.
using Outline = std::array<Vec2, 3>;
// Foot, widest point and shoulder of the lining. The foot lies farther out and lower than the
// wall's outer bottom edge, 1.2 against 0.8 and 1.5 against 1.3, so the lining rises from behind
// the wall.
constexpr Outline kTunnelInside{{{1.2f, -1.5f}, {2.6f, 6}, {-0.4f, 11.6f}}};
constexpr float kTunnelHeight = 13;
// Hoops of light, one to so many sections.
constexpr std::size_t kLampSpacing = 4;
constexpr float kLampWidth = 1.3f;

// How deep a section lies in its tunnel, from the nearer mouth; 0 outside one.
float TunnelDepth(const Road& road, const RoadSection& section) {
  const auto& stretches = road.Plan().stretches;
  if (!stretches[section.stretch].tunnel) return 0;
  // Tunnel stretches in a row count as one tunnel. Both walks stop only at a stretch without a
  // tunnel, so the plan has to begin and end with one. With mouths at 100 and 180, a section at
  // 120 gives min(20, 60) = 20.
  std::size_t first = section.stretch, end = section.stretch;
  while (stretches[first - 1].tunnel) --first;
  while (stretches[end].tunnel) ++end;
  return std::min(section.distance - road.StartOf(first), road.StartOf(end) - section.distance);
}

// Draws the road between two sections.
class Span {
 public:
  // The mesh is looked up from the first section of the block of four, so a block goes to one
  // chunk however it is split: spans starting at 4, 6 and 7 all ask with the distance of section
  // 4.
  Span(Chunks& chunks, Chunks::Reach reach, const Road& road, const Terrain& terrain,
       std::size_t first, std::size_t last)
      : road(road),
        terrain(terrain),
        style(road.Plan().theme->road),
        first(first),
        last(last),
        a(road.Sections()[first]),
        b(road.Sections()[last]),
        mesh(chunks.At(road.Sections()[first - first % kLongestSpan].distance, reach)),
        sight(chunks.SightOf(a.position, 24, reach)),
        lightA(DaylightAt(road, a)),
        lightB(DaylightAt(road, b)),
        distant(reach == Chunks::Reach::Distant) {}

  void Build() {
    // One end high above the ground, or steeply tilted, is enough to give the whole span an
    // underside in place of verges.
    const bool grounded = IsGrounded(a) && IsGrounded(b);
    AddDeck();
    for (const float side : {-1.0f, 1.0f}) {
      AddWall(side);
      if (grounded) AddVerge(side);
      if (road.StretchOf(a).tunnel) AddTunnel(side);
    }
    if (!grounded) AddUnderside();
    if (first > 0 && !road.Sections()[first - 1].solid) AddCutEnd(a, -1);
    if (!b.solid) AddCutEnd(b, 1);
  }

 private:
  static Vec3 Beside(const RoadSection& section, float side, Vec2 point) {
    return section.At(side * (section.halfWidth + point.x), point.y);
  }

  // A face along the span. On the right of the road it looks up when `to` lies outside `from`.
  void AddStrip(float side, std::array<Vec3, 2> from, std::array<Vec3, 2> to, Color color,
                float glow) {
    // The left side mirrors the right, which would turn the face over; swapping the edges turns it
    // back.
    if (side < 0) std::swap(from, to);
    const Color near = color.Shade(lightA), far = color.Shade(lightB);
    mesh.AddFace({{from[0], near}, {from[1], far}, {to[1], far}, {to[0], near}}, sight, glow);
  }

  std::array<Vec3, 2> Line(float side, Vec2 point) const {
    return {Beside(a, side, point), Beside(b, side, point)};
  }

  // Stripes are two sections long: 0 and 1 plain, 2 and 3 odd, 4 and 5 plain. A joined pair starts
  // at an even section and so stays within one stripe; a span of four takes the plain one.
  bool IsOddStripe() const { return first / 2 % 2 == 1; }

  bool IsGrounded(const RoadSection& section) const {
    return section.up.y > 0.85f &&
           section.LowestEdge() - terrain.HeightAt(section.position) < kDeepestVerge;
  }

  void AddDeck() {
    // Two strips of twist share one flat strip, rounded up: 3 gives 2, with lines at shares -1, 0
    // and 1.
    const int strips = distant ? 1 : (TwistStrips(a, b) + 1) / 2;
    const Color color = style.surface.Shade(IsOddStripe() ? 1.035f : 1);
    const auto line = [&](int strip) {
      const float share = 2.0f * static_cast<float>(strip) / static_cast<float>(strips) - 1;
      return std::array{a.At(share * a.halfWidth), b.At(share * b.halfWidth)};
    };
    for (int i = 0; i < strips; ++i) AddStrip(1, line(i), line(i + 1), color, style.glow);
  }

  // A wall slopes down to nothing where it ends.
  float WallHeight(std::size_t index, float side) const {
    const auto sections = road.Sections();
    const auto walled = [&](const RoadSection& section) {
      return section.solid && road.StretchOf(section).style.HasWall(side);
    };
    // Asking the section before as well makes both ends slope. If sections 5 to 9 are walled, 5
    // gives 0, 6 to 9 give the full height and 10 gives 0.
    return walled(sections[index]) && (index == 0 || walled(sections[index - 1])) ? kWallHeight : 0;
  }

  void AddWall(float side) {
    const float heightA = WallHeight(first, side), heightB = WallHeight(last, side);
    const auto top = [&](float out) {
      return std::array{Beside(a, side, {out, heightA}), Beside(b, side, {out, heightB})};
    };
    const Color wall = IsOddStripe() ? style.wallStripe : style.wall;
    const float wallGlow = std::max(style.glow, 0.45f);
    if (heightA + heightB > 0) AddStrip(side, Line(side, {0, 0}), top(0.3f), wall, wallGlow);
    if (!distant)
      AddStrip(side, top(heightA + heightB > 0 ? 0.3f : 0), top(kWallWidth), style.trim, 0.9f);
    AddStrip(side, top(distant ? 0.3f : kWallWidth), Line(side, {kWallWidth, -kDeckDepth}),
             style.wall, wallGlow);
  }

  void AddVerge(float side) {
    // Only the place across counts here, as the height is replaced: the foot is sunk 0.4 into the
    // ground to hide its edge.
    auto foot = Line(side, {kVergeWidth, 0});
    for (Vec3& point : foot) point.y = terrain.HeightAt(point) - 0.4f;
    const Color color = style.verge.Shade(IsOddStripe() ? 0.95f : 1);
    AddStrip(side, Line(side, {kWallWidth, -0.3f}), foot, color, 0);
  }

  void AddUnderside() {
    const Vec2 corner{kWallWidth, -kDeckDepth};
    const std::array keel{a.At(0, -2 * kDeckDepth), b.At(0, -2 * kDeckDepth)};
    const Color color = style.frame.Shade(IsOddStripe() ? 0.9f : 1);
    for (const float side : {-1.0f, 1.0f}) AddStrip(side, Line(side, corner), keel, color, 0.4f);
  }

  // `way` is -1 at the near end and 1 at the far one. It mirrors the corners, so the face looks
  // away from the span at both.
  void AddCutEnd(const RoadSection& end, float way) {
    const auto corner = [&](float side, float y) {
      return BakedMesh::Corner{Beside(end, side * way, {kWallWidth, y}), Color::Hex(0xFFC158)};
    };
    const float bottom = -2 * kDeckDepth;
    mesh.AddFace({corner(1, 0), corner(-1, 0), corner(-1, bottom), corner(1, bottom)}, sight, 0.8f);
  }

  void AddTunnel(float side) {
    const Color color = style.tunnel.Shade(IsOddStripe() ? 1.2f : 1.4f);
    const auto inside = [&](std::size_t i, float inset) {
      // After the outline's last point comes the crown on the centre line, where the two sides
      // meet. `inset` brings the lamps in front of the lining.
      if (i < kTunnelInside.size()) return Line(side, kTunnelInside[i] - inset);
      return std::array{a.At(0, kTunnelHeight - inset), b.At(0, kTunnelHeight - inset)};
    };
    for (std::size_t i = 0; i < kTunnelInside.size(); ++i) {
      const float dimming = 1 - 0.13f * static_cast<float>(i);
      AddStrip(side, inside(i, 0), inside(i + 1, 0), color.Shade(dimming), 1);
      // Joined spans never cross a multiple of four, so one span starts at each multiple and both
      // reaches get the same hoops.
      if (first % kLampSpacing != 0) continue;
      auto from = inside(i, 0.15f), to = inside(i + 1, 0.15f);
      from[1] = from[0] + a.forward * kLampWidth;
      to[1] = to[0] + a.forward * kLampWidth;
      // AddStrip darkens by lightA, so the lamp is brightened by the inverse first.
      AddStrip(side, from, to, style.tunnelLamp.Shade(1 / lightA), 1);
    }
    AddTunnelHill(side);
  }

  // The hill starts as the tunnel's bare shell at each mouth and swells from there.
  void AddTunnelHill(float side) {
    constexpr Outline kSwell{{{-1, 17}, {15, 11}, {24, -8}}};
    const auto point = [&](const RoadSection& section, std::size_t i) {
      const float swell = SmoothStep(TunnelDepth(road, section) / 28);
      const Vec2 shell = i == 0 ? Vec2(-section.halfWidth, kTunnelHeight + 2)
                                : kTunnelInside[3 - i] + Vec2(2.5f, i == 1 ? 2 : -9);
      // The top point swells only upwards, which keeps both halves joined on the centre line. At a
      // swell of 1 and before jitter it stands at 15 + 17 = 32.
      const Vec3 at = Beside(section, side, shell + kSwell[i] * Vec2(i == 0 ? 0 : swell, swell));
      return at + Jitter(at) * (2.2f * swell);
    };
    for (std::size_t i = 0; i + 1 < kSwell.size(); ++i) {
      std::array from{point(a, i), point(b, i)}, to{point(a, i + 1), point(b, i + 1)};
      if (side < 0) std::swap(from, to);
      const Color color = style.tunnelRoof;
      // Jitter can move the four points out of one plane, so they are drawn as two triangles.
      mesh.AddFace({{from[0], color}, {from[1], color}, {to[1], color}}, sight);
      mesh.AddFace({{from[0], color}, {to[1], color}, {to[0], color}}, sight);
    }
  }

  const Road& road;
  const Terrain& terrain;
  const RoadStyle& style;
  std::size_t first, last;
  // Have to stay declared ahead of `sight`, `lightA` and `lightB`, whose initialisers read `a` and
  // `b`.
  const RoadSection &a, &b;
  BakedMesh& mesh;
  Sight sight;
  float lightA, lightB;
  bool distant;
};

// Whether one span can stand for those from `first` to `last`.
bool CanJoin(const Road& road, std::size_t first, std::size_t last, bool distant) {
  const auto sections = road.Sections();
  // Keeps joined spans aligned: from section 6 a span of four is refused, as 6 % 4 is 2, but a
  // pair may pass. The bounds test has to come before `last` is used as an index.
  if (last >= sections.size() || first % (last - first) != 0) return false;
  const RoadSection &a = sections[first], &b = sections[last];
  const auto belongs = [&](const RoadSection& each) {
    return each.solid && each.stretch == a.stretch;
  };
  // `last` itself is left out: it may begin the next stretch or a gap, since it is only the span's
  // far edge.
  if (!std::ranges::all_of(sections.subspan(first, last - first), belongs)) return false;
  if (distant) return AngleBetween(a.Rotation(), b.Rotation()) < kDistantBend;
  // How far the straight line between the ends misses the section halfway, so that a crest or dip
  // is not flattened.
  const Vec3 sag = (a.position + b.position) / 2.0f - sections[(first + last) / 2].position;
  return last - first == 2 && TwistStrips(a, b) <= 2 &&
         AngleBetween(a.forward, b.forward) < kGentleBend && std::abs(glm::dot(sag, a.up)) < 0.02f;
}

}  // namespace

float DaylightAt(const Road& road, const RoadSection& section) {
  return Lerp(1.0f, 0.74f, TunnelDepth(road, section) / 16);
}

void AddRoadBody(Chunks& chunks, const Road& road, const Terrain& terrain) {
  const auto sections = road.Sections();
  for (const auto reach : {Chunks::Reach::Middle, Chunks::Reach::Distant}) {
    const bool distant = reach == Chunks::Reach::Distant;
    for (std::size_t first = 0, count = 0; first + 1 < sections.size(); first += count) {
      count = kLongestSpan;
      while (count > 1 && !CanJoin(road, first, first + count, distant)) count /= 2;
      // A section that is not solid fails CanJoin, so gaps are passed one section at a time.
      if (sections[first].solid) Span(chunks, reach, road, terrain, first, first + count).Build();
    }
  }
}

}  // namespace Ostrel
