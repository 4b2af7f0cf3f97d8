#include "car_model/shape/bodywork.h"
#include "car_model/shape/wheel.h"

namespace Ostrel {
namespace {

using Section = HullDesign::Section;

constexpr float kArchGap = 0.07f;
constexpr float kArchLipWidth = 0.06f;
// The least metal over an arch; the shoulder swells into a wing to keep it.
constexpr float kWingThickness = 0.15f;
// The bow and the lean of an end fade out over this length.
constexpr float kEndLength = 0.9f;

struct SkinPoint {
  Vec3 position, normal;
};
// The right half of a cross-section, from the sill up and over to the centre line.
using Rib = std::vector<SkinPoint>;

// A place along the car where the skin has a rib, and how high an arch cuts into it there.
struct Station {
  float z = 0, cut = 0;
};

float SmoothMax(float a, float b, float blend) {
  const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
  return std::max(a, b) + overlap * overlap * blend / 4;
}

// A smooth line through one figure of all the sections, which never overshoots them.
float Interpolate(const std::vector<Section>& sections, float Section::*figure, float z) {
  const int last = static_cast<int>(sections.size()) - 2;
  int i = 0;
  while (i < last && z > sections[i + 1].z) ++i;
  const auto secant = [&](int span) {
    const Section &a = sections[std::clamp(span, 0, last)], &b = *(&a + 1);
    return (b.*figure - a.*figure) / (b.z - a.z);
  };
  const auto slope = [&](int at) {
    const float before = secant(at - 1), after = secant(at);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
  };
  const float length = sections[i + 1].z - sections[i].z;
  const float t = (z - sections[i].z) / length;
  const float bend = t * (1 - t) * length * (slope(i) * (1 - t) - slope(i + 1) * t);
  return Mix(sections[i].*figure, sections[i + 1].*figure, SmoothStep(t)) + bend;
}

// The hull as a smooth surface, before anything is cut out of it.
class HullForm {
 public:
  HullForm(const CarDesign& car, Detail detail)
      : hull(car.hull), wheels(car.wheels), fineness(FinenessOf(detail)) {}

  float TailZ() const { return hull.sections.front().z; }
  float NoseZ() const { return hull.sections.back().z; }
  float ArchRadius() const { return wheels.radius + kArchGap; }

  Section SectionAt(float z) const {
    const auto at = [&](float Section::*figure) { return Interpolate(hull.sections, figure, z); };
    Section section{z, at(&Section::halfWidth), at(&Section::floor), at(&Section::shoulder),
                    at(&Section::deck)};
    if (wheels.arches) {
      const float fromAxle = std::abs(z) - wheels.axle;
      const float wing = wheels.radius + ArchRadius() + kWingThickness - 0.5f * fromAxle * fromAxle;
      section.shoulder = SmoothMax(section.shoulder, wing, 0.12f);
    }
    return section;
  }

  // Bends the ends, so that the corners sweep back and the face leans.
  Vec3 Bend(const Vec3& point) const {
    const bool isNose = point.z > 0;
    const HullDesign::End& end = isNose ? hull.nose : hull.tail;
    const Section& last = isNose ? hull.sections.back() : hull.sections.front();
    const float room = std::abs(last.z) - wheels.axle - (wheels.arches ? ArchRadius() : 0);
    const float length = std::max(std::min(room, kEndLength), end.bow + std::abs(end.lean) + 0.08f);
    const float weight = Clamp01(1 + (std::abs(point.z) - std::abs(last.z)) / length);
    const float across = point.x / last.halfWidth;
    const float height = (point.y - last.floor) / (last.shoulder - last.floor);
    const float back = end.bow * across * across + end.lean * (height - (end.lean < 0 ? 1 : 0));
    return point + Vec3(0, 0, (isNose ? -back : back) * weight);
  }

  std::vector<Vec2> ProfileAt(float z) const {
    const Section s = SectionAt(z);
    const float height = s.shoulder - s.floor;
    const float corner = std::min({hull.corner, s.halfWidth * 0.55f, height * 0.55f});
    const Vec2 centre{s.halfWidth - 0.04f - corner * 1.15f, s.shoulder - corner};
    std::vector<Vec2> profile{{s.halfWidth - 0.06f, s.floor},
                              {s.halfWidth, s.floor + height * 0.35f}};
    for (int step = 0; step <= fineness.cornerSteps; ++step) {
      const float angle = kPi / 2 * step / fineness.cornerSteps;
      profile.push_back(centre + corner * Vec2(1.15f * std::cos(angle), std::sin(angle)));
    }
    const float crown = s.deck - s.shoulder;
    for (int step = 0; step <= fineness.deckSteps; ++step) {
      const float t = 0.8f * (1 - static_cast<float>(step) / fineness.deckSteps);
      // A deck below the shoulders is a valley, which has to stay clear of the wheel wells.
      const float share = crown > 0 ? 1 - t * t : SmoothStep((0.85f - t) / 0.45f);
      profile.emplace_back(centre.x * t, s.shoulder + crown * share);
    }
    return profile;
  }

  Rib RibAt(float z) const {
    constexpr float kStep = 0.08f;
    const auto here = PointsAt(z);
    const auto behind = PointsAt(std::max(z - kStep, TailZ()));
    const auto ahead = PointsAt(std::min(z + kStep, NoseZ()));
    Rib rib;
    for (std::size_t i = 0; i < here.size(); ++i) {
      const Vec3 round = i + 1 < here.size() ? here[i + 1] - here[i > 0 ? i - 1 : 0] : kLeft;
      rib.push_back({here[i], Normalized(glm::cross(Normalized(round), ahead[i] - behind[i]))});
    }
    return rib;
  }

  // The edge of the arch over the axle at `axleZ` as z and y, from its rear foot to its front one.
  std::vector<Vec2> ArchLine(float axleZ, float radius) const {
    std::vector<Vec2> line;
    for (int step = 0; step <= fineness.archSteps; ++step) {
      const float angle = kPi * step / fineness.archSteps;
      // The corners stand outside the circle, so that the straight edges between them clear it.
      const float outer = radius / std::cos(kPi / 2 / fineness.archSteps * 0.7f);
      const float z = axleZ - outer * std::cos(angle);
      const float floor = SectionAt(z).floor;
      const bool isFoot = step == 0 || step == fineness.archSteps;
      line.emplace_back(z,
                        isFoot ? floor : std::max(wheels.radius + outer * std::sin(angle), floor));
    }
    return line;
  }

  std::vector<Station> Stations() const {
    std::vector<Station> stations;
    if (wheels.arches) {
      for (const float axleZ : {-wheels.axle, wheels.axle}) {
        for (const Vec2& edge : ArchLine(axleZ, ArchRadius())) stations.push_back({edge.x, edge.y});
      }
    }
    const std::size_t archStations = stations.size();
    for (const Section& section : hull.sections) {
      const bool isEnd = section.z == TailZ() || section.z == NoseZ();
      const float fromAxle = std::abs(std::abs(section.z) - wheels.axle);
      const bool isAtArch = archStations > 0 && fromAxle < ArchRadius() + 0.14f;
      if (isEnd || !isAtArch) stations.push_back({section.z});
    }
    std::ranges::sort(stations, {}, &Station::z);
    return Subdivided(stations);
  }

 private:
  std::vector<Vec3> PointsAt(float z) const {
    std::vector<Vec3> points;
    for (const Vec2& point : ProfileAt(z)) points.push_back(Bend({point, z}));
    return points;
  }

  std::vector<Station> Subdivided(const std::vector<Station>& stations) const {
    std::vector<Station> finer{stations.front()};
    for (const Station& next : std::span(stations).subspan(1)) {
      const Station from = finer.back();
      const int parts = ToInt(std::ceil((next.z - from.z) / fineness.longestSpan));
      for (int part = 1; part < parts; ++part) {
        finer.push_back({Mix(from.z, next.z, static_cast<float>(part) / parts)});
      }
      finer.push_back(next);
    }
    return finer;
  }

  const HullDesign& hull;
  const WheelsDesign& wheels;
  Fineness fineness;
};

// Slides the points below `height` up along the rib, so that the skin keeps its curve.
Rib Cut(Rib rib, float height) {
  std::size_t above = 0;
  while (above + 2 < rib.size() && rib[above].position.y < height) ++above;
  if (above == 0) return rib;
  const SkinPoint &low = rib[above - 1], &high = rib[above];
  const float t = InverseLerp(low.position.y, high.position.y, height);
  const SkinPoint edge{Mix(low.position, high.position, t), Mix(low.normal, high.normal, t)};
  std::fill_n(rib.begin(), above, edge);
  return rib;
}

// Paint darkens toward the road, which seats the car on it.
Vertex PaintedVertex(const SkinPoint& point) {
  Surface surface = kBodyPaint;
  surface.color = kWhite.Shade(Lerp(0.66f, 1.0f, InverseLerp(0.2f, 0.85f, point.position.y)));
  return {point.position, point.normal, surface};
}

// Skins ribs that follow each other from tail to nose.
void AddSkin(MeshBuilder& mesh, const std::vector<Rib>& ribs) {
  const auto first = static_cast<std::uint32_t>(mesh.VertexCount());
  const auto count = static_cast<std::uint32_t>(ribs.front().size());
  for (const Rib& rib : ribs) {
    for (const SkinPoint& point : rib) mesh.AddVertex(PaintedVertex(point));
  }
  for (std::uint32_t row = 0; row + 1 < ribs.size(); ++row) {
    for (std::uint32_t i = 0; i + 1 < count; ++i) {
      const std::uint32_t a = first + row * count + i, b = a + count;
      if (ribs[row][i].position != ribs[row][i + 1].position) mesh.AddTriangle(a, a + 1, b + 1);
      if (ribs[row + 1][i].position != ribs[row + 1][i + 1].position) mesh.AddTriangle(a, b + 1, b);
    }
  }
}

SkinPoint FacePoint(const HullForm& form, const Vec3& flat) {
  const Vec3 point = form.Bend(flat);
  const Vec3 across = form.Bend(flat + kRight * 0.05f) - form.Bend(flat - kRight * 0.05f);
  const Vec3 up = form.Bend(flat + kUp * 0.1f) - point;
  return {point, Normalized(glm::cross(across, up)) * (flat.z > 0 ? 1.0f : -1.0f)};
}

// Closes the nose or the tail: a rounded edge that draws in to a face.
void AddEnd(MeshBuilder& mesh, const HullForm& form, float z, float bevel, Detail detail) {
  const Section section = form.SectionAt(z);
  const float outward = z > 0 ? 1 : -1;
  const float height = section.shoulder - section.floor;
  const Vec2 shrink = glm::min(Vec2(bevel) / Vec2(section.halfWidth, height), 0.4f);
  const std::vector<Vec2> profile = form.ProfileAt(z);

  const Rib edge = form.RibAt(z);
  std::vector<Rib> ribs{edge};
  Rib foot;
  const int steps = detail == Detail::Showroom ? 3 : 1;
  for (int step = 1; step <= steps; ++step) {
    const float angle = kPi / 2 * step / steps;
    const Vec2 scale = 1.0f - shrink * (1 - std::cos(angle));
    Rib& rib = ribs.emplace_back();
    for (std::size_t i = 0; i < profile.size(); ++i) {
      Vec3 flat{profile[i].x * scale.x, Mix(section.floor, profile[i].y, scale.y),
                z + outward * bevel * std::sin(angle)};
      const SkinPoint face = FacePoint(form, flat);
      rib.push_back({face.position, Mix(edge[i].normal, face.normal, angle / (kPi / 2))});
      if (step < steps) continue;
      flat = {std::min(flat.x, profile.front().x * scale.x), section.floor, flat.z};
      foot.push_back(FacePoint(form, flat));
    }
  }
  ribs.push_back(foot);
  if (outward < 0) std::ranges::reverse(ribs);
  AddSkin(mesh, ribs);
}

void AddArch(MeshBuilder& mesh, const HullForm& form, const CarDesign& car, float axleZ,
             Detail detail) {
  // The lip stands out furthest over the wheel, and draws in with the body toward its feet.
  const auto lipX = [&](const Vec2& edge) {
    const float taper = form.SectionAt(axleZ).halfWidth - form.SectionAt(edge.x).halfWidth;
    const float tuck = 0.05f * InverseLerp(car.wheels.radius, 0.2f, edge.y);
    return car.wheels.track + 0.01f - std::max(taper, 0.0f) - tuck;
  };
  const float wellX = car.wheels.track - kWheelWidth * car.wheels.radius / kWheelRadius - 0.06f;
  const auto ring = [&](float radius, const auto& xAt) {
    std::vector<Vec3> points;
    for (const Vec2& edge : form.ArchLine(axleZ, radius)) {
      points.push_back(form.Bend({xAt(edge), edge.y, edge.x}));
    }
    return points;
  };
  // Where the lip sinks into the skin, which over the wheel is already turning into the shoulder.
  const auto skinX = [&](const Vec2& edge) {
    Rib rib;
    for (const Vec2& point : form.ProfileAt(edge.x)) rib.push_back({{point, 0}});
    return Cut(rib, edge.y).front().position.x - 0.03f;
  };
  const float radius = form.ArchRadius() - 0.01f;
  const auto opening = ring(radius, lipX);
  const auto well = ring(radius, [&](const Vec2&) { return wellX; });
  if (detail != Detail::Far) {
    const auto crest = ring(radius + kArchLipWidth, lipX);
    mesh.Use(*car.wheels.arches).Smooth(60);
    mesh.Loft({opening, crest, ring(radius + kArchLipWidth + 0.06f, skinX)}, {.closed = false});
  }
  mesh.Use(kBlackTrim).Smooth(180).Loft({opening, well}, {.closed = false});
  for (std::size_t i = 1; i + 1 < well.size(); ++i) mesh.Triangle(well[0], well[i], well[i + 1]);
}

}  // namespace

MeshPtr BuildHull(const CarDesign& car, Detail detail) {
  const HullForm form(car, detail);
  std::vector<Rib> ribs;
  for (const Station& station : form.Stations()) {
    ribs.push_back(Cut(form.RibAt(station.z), station.cut));
  }
  MeshBuilder mesh;
  mesh.Mirrored([&] {
    AddSkin(mesh, ribs);
    AddEnd(mesh, form, form.TailZ(), car.hull.tail.bevel, detail);
    AddEnd(mesh, form, form.NoseZ(), car.hull.nose.bevel, detail);
  });
  return mesh.Build();
}

void AddUnderside(MeshBuilder& mesh, const CarDesign& car, Detail detail) {
  const HullForm form(car, detail);
  std::vector<std::vector<Vec3>> floor;
  for (const Section& section : car.hull.sections) {
    const Vec3 right = form.Bend({section.halfWidth - 0.08f, section.floor + 0.01f, section.z});
    floor.push_back({right, right * Vec3(-1, 1, 1)});
  }
  mesh.Use(kBlackTrim).Smooth(180).Loft(floor, {.closed = false});
  if (!car.wheels.arches) return;
  mesh.Mirrored([&] {
    AddArch(mesh, form, car, -car.wheels.axle, detail);
    AddArch(mesh, form, car, car.wheels.axle, detail);
  });
}

}  // namespace Ostrel
