#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Ostrel {

class Object;
class PieceSite;

// One trap or group of decor, as a track asks for it. docs/traps.md shows every kind.
struct PiecePlan {
  std::string kind;
  // Along the road's spline, to the right of it, and above it.
  float distance = 0;
  float offset = 0;
  float height = 0;
  // Factors.
  float size = 1;
  float speed = 1;
  // How far through its cycle it starts, from 0 to 1.
  float phase = 0;
  // Moves the other way round.
  bool mirror = false;
  float roadWidth = 14;
};

struct PieceKind {
  std::string_view name;
  // The ground that it ever reaches at a size of 1, centred on its place. Harmless kinds take none.
  float width = 0;
  float length = 0;
  // A way through the middle of that width.
  float opening = 0;
  void (*build)(PieceSite& site) = nullptr;
  // How much road it needs before it.
  float approach = 0;

  bool IsHarmful() const { return width > 0; }
};

struct PieceFault {
  std::size_t index;
  std::string reason;
};

// Beside every row of traps there is a lane this wide that nothing ever reaches.
inline constexpr float kSafeLaneWidth = 4.5f;

std::span<const PieceKind> PieceKinds();
// Null for an unknown name.
const PieceKind* FindPieceKind(std::string_view name);

// The first of a track's pieces that is unknown, out of range, or leaves no safe lane together with
// its neighbours.
std::optional<PieceFault> FindPieceFault(std::span<const PiecePlan> plans);

// Builds the piece as a child of `spawner`, which carries a TrapSpawner with the road's spline.
// Throws std::invalid_argument for a plan with a fault.
Object& PlacePiece(Object& spawner, const PiecePlan& plan);

// What pieces make during a race: the bomb, its blast, the waving figure and the squid's screen.
void RegisterTrapTemplates();

}  // namespace Ostrel
