#include "engine/render/filter_chain.h"

#include "engine/render/screen_filter.h"

namespace Ostrel {
namespace {

// One triangle that covers the screen has no seam along which pixels are shaded twice.
constexpr std::array<Vec2, 3> kCorners{{{-1, -1}, {3, -1}, {-1, 3}}};
constexpr std::array<std::uint32_t, 3> kIndices{0, 1, 2};

// The first active filter from component number `next` on, which is moved past it.
ScreenFilter* NextFilter(const Object& object, int& next) {
  while (next < object.ComponentCount()) {
    auto* filter = dynamic_cast<ScreenFilter*>(&object.ComponentAt(next++));
    if (filter && filter->IsActive()) return filter;
  }
  return nullptr;
}

}  // namespace

FilterChain::FilterChain()
    : smoothing(FilterProgram("void main() { color = Smeared(vec2(0.0)); }")),
      triangle({sizeof(Vec2), {{gpu::Attribute::Type::Float, 2, 0}}}) {}

bool FilterChain::IsNeededBy(const Camera& camera) {
  int first = 0;
  return camera.FillsScreen() && (camera.smoothEdges || NextFilter(camera.GetObject(), first));
}

const RenderTexture& FilterChain::Canvas(int index) {
  const gpu::Area screen = gpu::ScreenArea();
  std::optional<RenderTexture>& canvas = canvases[index % canvases.size()];
  if (!canvas || canvas->Width() != screen.width || canvas->Height() != screen.height) {
    canvas.emplace(screen.width, screen.height);
  }
  return *canvas;
}

void FilterChain::Run(const Camera& camera) {
  int next = 0;
  ScreenFilter* filter = NextFilter(camera.GetObject(), next);
  if (!filter || !smoothingCompiled) {
    // A first pass compiles the driver's shader for it, which would stall the first frame of a
    // camera without filters, such as the garage's; where there are filters, it covers no pixel.
    smoothingCompiled = true;
    smoothing.Use();
    if (filter) gpu::SetScissor({});
    Pass(smoothing, Source(), nullptr);
    if (filter) gpu::ClearScissor();
  }
  for (int step = 0; filter; ++step) {
    const gpu::Program& program = filter->UseProgram();
    filter = NextFilter(camera.GetObject(), next);
    Pass(program, Canvas(step), filter ? &Canvas(step + 1) : nullptr);
  }
}

Bitmap FilterChain::ReadBack(const Texture& texture) {
  const RenderTexture target(texture.Width(), texture.Height());
  gpu::Program copy = FilterProgram("void main() { color = Fetch(vUv * uSize); }");
  copy.Use();
  FilterChain().Pass(copy, texture, &target);
  Bitmap pixels = target.Read();
  gpu::BindScreen();
  return pixels;
}

void FilterChain::Pass(const gpu::Program& program, const Texture& source,
                       const RenderTexture* destination) {
  destination ? destination->BindAsTarget() : gpu::BindScreen();
  source.Bind();
  program.Set("uSize", Vec2(source.Width(), source.Height()));
  program.Set("uFlip", destination ? 1.0f : -1.0f);
  gpu::SetState({});
  if (!triangle.IsUploaded()) triangle.Upload(kCorners, kIndices);
  triangle.Draw();
}

}  // namespace Ostrel
