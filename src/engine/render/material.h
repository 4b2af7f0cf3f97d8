#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu/texture.h"

namespace Ostrel {

// In rising order of cost a pixel.
enum class Shading {
  // The vertex colours as they are.
  Unlit,
  // Matt, under the light and the ambient colours.
  Lit,
  // Clear in the middle and bright at the rim.
  Bubble,
  // Lit, with a highlight and the sky's reflection wherever the surface has gloss.
  Glossy,
  // Glossy, with the material's colour and look only where the surface has paint.
  Paint,
};

enum class Blending { Opaque, Alpha, Additive };

// Patterns are laid out in the mesh's own space, for a body a few units long along Z.
enum class PaintLook {
  Solid,
  // Mirrors the sky in its own colour: gold, chrome.
  Metal,
  // From the colour at the front to the accent at the back.
  Fade,
  // A crust in the colour, with glowing, slowly moving veins in the accent.
  Veins,
  // The colour face on, shimmering into the accent at a glancing angle.
  Pearl,
  // Ragged stripes of the accent across the colour.
  Stripes,
};

// How a mesh is drawn. A plain value: each renderer has its own.
struct Material {
  Shading shading = Shading::Lit;
  Blending blending = Blending::Opaque;
  // Multiplies the vertex colours and the texture.
  Color color = kWhite;
  TexturePtr texture;
  Vec2 textureOffset{0};
  Vec2 textureScale{1};
  PaintLook look = PaintLook::Solid;
  Color accent = kBlack;
  bool fogged = true;
  bool twoSided = false;
  // Lies on another surface, like a shadow or a road marking, and is drawn over it.
  bool decal = false;

  static Material Unlit(const Color& color = kWhite) { return {Shading::Unlit, {}, color}; }
  static Material Lit(const Color& color = kWhite) { return {Shading::Lit, {}, color}; }
  static Material Glossy(const Color& color = kWhite) { return {Shading::Glossy, {}, color}; }

  static Material Paint(const Color& color, PaintLook look = PaintLook::Solid,
                        const Color& accent = kBlack) {
    return {.shading = Shading::Paint, .color = color, .look = look, .accent = accent};
  }

  static Material Transparent(const Color& color = kWhite, TexturePtr texture = {}) {
    return {Shading::Unlit, Blending::Alpha, color, std::move(texture)};
  }

  // Adds light to what is behind it, from either side.
  static Material Glow(const Color& color = kWhite, TexturePtr texture = {}) {
    return {.shading = Shading::Unlit,
            .blending = Blending::Additive,
            .color = color,
            .texture = std::move(texture),
            .twoSided = true};
  }

  static Material Bubble(const Color& color) { return {Shading::Bubble, Blending::Alpha, color}; }
};

}  // namespace Ostrel
