#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gpu/geometry.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/texture.h"
#include "engine/ui/draw/polygon.h"

namespace Ostrel::ui {

// The triangles of one frame's interface, in as few draws as their order allows.
class Batcher {
 public:
  struct Style {
    bool operator==(const Style&) const = default;

    // None for a plain colour.
    const Texture* texture = nullptr;
    bool opaque = false;
  };

  Batcher();

  void Clear();
  // In pixels, with its colours' alpha multiplied in.
  void Add(const Polygon& polygon, const Style& style);
  // Adds a draw of nothing, which has the driver compile what the style needs.
  void Rehearse(const Style& style);
  void Submit(Vec2 screenSize);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };

  struct Batch {
    Style style;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
  };

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  gpu::Geometry geometry;
  gpu::Program textured;
  gpu::Program plain;
};

}  // namespace Ostrel::ui
