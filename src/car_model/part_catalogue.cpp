/*
 * Holds the fixed lists of looks that part numbers refer to. Each function returns a view of a
 * static array, so the entries outlive the call and keep their addresses. A part number is a
 * position in its list, which means that inserting or reordering entries changes what existing
 * numbers show, while adding at the end does not.
 */
#include "car_model/part_catalogue.h"

namespace Ostrel {
namespace {

// Shared by the wheels, fronts and rears below, so that parts from different lists match.
constexpr Surface kRed = Glossy(0xF0303C);
constexpr Surface kGold = Glossy(0xFFC23A, 0.8f);
constexpr Surface kNeon = Glowing(0x2EE6FF);

Material Solid(std::uint32_t rgb) { return Material::Paint(Color::Hex(rgb)); }

// Looks that take no second colour, such as Metal below, leave the accent at 0.
Material Special(std::uint32_t rgb, PaintLook look, std::uint32_t accent = 0) {
  return Material::Paint(Color::Hex(rgb), look, Color::Hex(accent));
}

// Sets nothing but the colour, which by the defaults of LightDesign gives a still oval without
// sparks.
LightDesign Plain(std::uint32_t rgb, float strength = 1) {
  return {.colors = {Color::Hex(rgb, strength)}};
}

std::vector<Color> Colors(std::initializer_list<std::uint32_t> values) {
  std::vector<Color> colors;
  for (const std::uint32_t rgb : values) colors.push_back(Color::Hex(rgb));
  return colors;
}

}  // namespace

std::span<const RimDesign> WheelCatalogue() {
  // SharedWheel in part_setup_data.cpp tells rims apart by address, so this array must stay in one
  // place for as long as the game runs.
  static constexpr RimDesign kWheels[] = {
      {.spokes = 5, .spokeWidth = {0.3f, 0.16f}, .size = 0.76f, .finish = kRed, .lip = kRed},
      {.spokes = 7,
       .spokeWidth = {0.08f, 0.07f},
       .twist = 12,
       .forked = true,
       .size = 0.78f,
       .finish = kGold,
       .lip = kGold},
      {.spokes = 10, .spokeWidth = {0.1f, 0.24f}, .twist = 34, .size = 0.8f},
      {.spokes = 3,
       .spokeWidth = {0.14f, 0.1f},
       .twist = 16,
       .forked = true,
       .size = 0.82f,
       .finish = kNeon,
       .lip = kNeon,
       .dish = kCarbon}};
  return kWheels;
}

std::span<const FrontDesign> FrontCatalogue() {
  // `fence` and `lamps` switch on whole pieces in BuildFront. The first entry sets neither, the
  // second adds a lamp bar, and the last two add fences with one and two winglets.
  static constexpr FrontDesign kFronts[] = {
      {.reach = 0.2f, .thickness = 0.1f, .finish = kCarbon, .edge = kRed},
      {.reach = 0.22f, .thickness = 0.12f, .finish = kBlackTrim, .edge = kChrome, .lamps = 2},
      {.reach = 0.28f,
       .thickness = 0.08f,
       .finish = kCarbon,
       .edge = kGold,
       .fence = 0.3f,
       .winglets = 1},
      {.reach = 0.35f,
       .thickness = 0.08f,
       .finish = kCarbon,
       .edge = kNeon,
       .fence = 0.42f,
       .winglets = 2}};
  return kFronts;
}

std::span<const RearDesign> RearCatalogue() {
  // `lift` decides the form in BuildRear: at 0 it is a ducktail, unless the car asks for clearance
  // at the rear. `hoop` replaces the inner posts with ones at the outer end of the deck, and
  // `plate` is the height of the lip on a ducktail but of the end plates on a wing.
  static constexpr RearDesign kRears[] = {
      {.chord = 0.5f, .plate = 0.28f, .finish = kCarbon, .edge = kRed},
      {.lift = 0.42f, .chord = 0.5f, .hoop = true, .finish = kBodyPaint, .edge = kChrome},
      {.lift = 0.52f, .chord = 0.55f, .plate = 0.34f, .finish = kCarbon, .edge = kGold},
      {.lift = 0.46f, .chord = 0.6f, .plate = 0.52f, .decks = 2, .finish = kCarbon, .edge = kNeon}};
  return kRears;
}

std::span<const Material> PaintCatalogue() {
  // Filled on the first call and kept from then on.
  static const Material kPaints[] = {Solid(0xE8323C),
                                     Solid(0x1F6BFF),
                                     Solid(0xFFC21A),
                                     Solid(0x2FC95B),
                                     Solid(0xFF7A1A),
                                     Solid(0x8B3DFF),
                                     Solid(0xF2F4F8),
                                     Solid(0xFF5FA8),
                                     Solid(0x2B2F3A),
                                     Special(0xFFBE2E, PaintLook::Metal),
                                     Special(0xDDE6F0, PaintLook::Metal),
                                     Special(0xFFB52A, PaintLook::Fade, 0xD01CD8),
                                     Special(0x2A1A1E, PaintLook::Veins, 0xFF4A12),
                                     Special(0x25F0B0, PaintLook::Pearl, 0x9A40FF),
                                     Special(0xFF9A1F, PaintLook::Stripes, 0x1A1416)};
  return kPaints;
}

std::span<const LightDesign> LightCatalogue() {
  // Unlike the other lists this one starts at part number 0, and its first entry also stands in
  // for any number that isn't listed. The entries without field names give points, notch, colours,
  // spin and sparks in that order: {8, 0.58f, ...} has eight tips with notches at 58 percent of
  // their reach.
  static const LightDesign kLights[] = {
      Plain(0x5C94FF, 0.16f),
      Plain(0x19C8FF),
      Plain(0xFF2E3E),
      Plain(0x39FF6A),
      Plain(0xFFB020),
      Plain(0xB04BFF),
      Plain(0xFF4FC3),
      {.colors = Colors({0xFF2E3E, 0xFFB020, 0x39FF6A, 0x19C8FF, 0x5A50FF, 0xFF4FC3}), .spin = 150},
      {12, 0.72f, Colors({0xFF3A10, 0xFF9A1A, 0xFF3A10, 0xFF9A1A, 0xFF3A10, 0xFF9A1A}), 110,
       ParticleShape::Glow},
      {8, 0.58f, Colors({0xFFE45A}), -60, ParticleShape::Star},
      {6, 0.62f, Colors({0x7AF0FF, 0x3C8CFF, 0x7AF0FF, 0x3C8CFF}), 40, ParticleShape::Square}};
  return kLights;
}

}  // namespace Ostrel
