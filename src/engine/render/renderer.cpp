/*
 * Decides what each camera sees, reports it and draws it. Run makes the visibility calls first,
 * then draws and unloads idle meshes if drawing is on. A Sight, made afresh for each camera,
 * answers for both the calls and the pictures, so they agree on distance and layers. Draw orders
 * the cameras, and DrawCamera fills the painter's one list for each in turn.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gpu/screen_wait.h"
#include "engine/render/light.h"
#include "engine/render/scene_painter.h"

namespace Ostrel {
namespace {

constexpr float kCloseUp = 1.0f / 3;

// Tests renderables against one camera.
class Sight {
 public:
  explicit Sight(const Camera& camera)
      : frustum(camera.ProjectionMatrix() * camera.ViewMatrix()),
        eye(camera.GetObject().Position()),
        layers(camera.layers),
        closeUpLayers(camera.closeUpLayers),
        keptInSight(camera.KeptInSight()
                        ? std::optional(camera.KeptInSight()->PointToWorld(camera.sightPoint))
                        : std::nullopt),
        sightMargin(camera.sightMargin) {}

  // How far away the renderable is, if the camera sees it.
  std::optional<float> DistanceTo(const Renderable& renderable) const {
    const LayerMask layer = MaskOf(renderable.GetObject().layer);
    if (!(layers & layer)) return std::nullopt;
    const Bounds bounds = renderable.WorldBounds();
    if (!frustum.Touches(bounds)) return std::nullopt;
    // Close-up layers count as three times nearer: with a maxDistance of 100 they are seen up to
    // 300 away. Submit gets this shortened distance too.
    const float distance = bounds.DistanceTo(eye) * (closeUpLayers & layer ? kCloseUp : 1);
    return distance <= renderable.maxDistance ? std::optional(distance) : std::nullopt;
  }

  // What has given way, as `givenWay` notes, goes on doing so wherever it stands.
  bool GivesWay(const Renderable& renderable, std::vector<Ref<const Renderable>>& givenWay) const {
    if (!renderable.givesWay || !keptInSight) return false;
    // Looked up before the line is tested, or something that had given way would come back as soon
    // as it no longer stood between.
    if (std::ranges::find(givenWay, &renderable, &Ref<const Renderable>::Get) != givenWay.end()) {
      return true;
    }
    if (!renderable.MeetsLine(eye, *keptInSight, sightMargin)) return false;
    givenWay.emplace_back(renderable);
    return true;
  }

 private:
  Frustum frustum;
  Vec3 eye;
  LayerMask layers;
  LayerMask closeUpLayers;
  std::optional<Vec3> keptInSight;
  float sightMargin;
};

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Add(Renderable& renderable) {
  // The slot lets Remove find the entry without a search.
  renderable.slot = renderables.size();
  renderables.push_back(&renderable);
}

// The last entry fills the gap, so the order changes. The renderable must be in the list. If it is
// itself the last, the first two steps change nothing.
void Renderer::Remove(Renderable& renderable) {
  renderables.back()->slot = renderable.slot;
  renderables[renderable.slot] = renderables.back();
  renderables.pop_back();
}

void Renderer::Run(Phase phase) {
  if (phase != Phase::DrawScene) return;
  // Comes before the check of `drawing`, so that listeners hear of changes even when nothing is
  // drawn.
  UpdateVisibility();
  if (!drawing) return;
  gpu::DrawOnScreen([this] { Draw(); });
  UnloadIdleMeshes();
}

void Renderer::UpdateVisibility() {
  std::erase_if(watched, [](const Ref<Renderable>& each) { return !each; });
  if (watched.empty()) return;
  for (const Ref<Renderable>& each : watched) each->seen = false;
  for (const Camera* camera : cameras) {
    const Sight sight(*camera);
    for (const Ref<Renderable>& each : watched) {
      // One camera is enough. GivesWay is not asked, so what is left out of a picture still counts
      // as visible.
      each->seen = each->seen || (each->IsActive() && sight.DistanceTo(*each));
    }
  }
  // By index: a listener may start watching something else.
  for (std::size_t i = 0; i < watched.size(); ++i) {
    // Asked again, because an earlier listener may have destroyed it.
    if (Renderable* each = watched[i].Get()) each->SetVisible(each->seen);
  }
}

// Or the driver would end a race holding a second copy of the whole track. Each frame looks at a
// share of the meshes, and one drawn after frames that were not also takes their shares.
void Renderer::UnloadIdleMeshes() {
  constexpr long kIdleFrames = 120;
  const long frame = Time::Frame();
  // After frame 100, frame 103 takes shares 101 to 103. After a long gap it takes the last 120,
  // which covers each mesh once.
  const long first = std::max(lastUnloading + 1, frame - kIdleFrames + 1);
  lastUnloading = frame;
  for (long share = first; share <= frame; ++share) {
    // Share 245 looks at numbers 5, 125, 245 and so on.
    for (auto i = static_cast<std::size_t>(share % kIdleFrames); i < renderables.size();
         i += kIdleFrames) {
      renderables[i]->UnloadIfIdleSince(frame - kIdleFrames);
    }
  }
}

// An insertion sort, which keeps cameras of one depth in their order without allocating.
void Renderer::SortCameras() {
  for (auto next = cameras.begin(); next != cameras.end(); ++next) {
    // Everything before `next` is sorted already. The upper bound puts a camera after those of
    // equal depth.
    const auto place =
        std::ranges::upper_bound(cameras.begin(), next, (*next)->depth, {}, &Camera::depth);
    std::rotate(place, next, next + 1);
  }
}

const Light* Renderer::LightFor(const Camera& camera) const {
  if (camera.light) return camera.light.Get();
  for (const Light* light : lights | std::views::reverse) {
    const auto ownsIt = [&](const Camera* other) { return other->light.Get() == light; };
    // Another camera's own light is passed over. Of the rest, the last in the list on a layer this
    // camera sees wins; there may be none.
    if ((camera.layers & MaskOf(light->GetObject().layer)) && std::ranges::none_of(cameras, ownsIt))
      return light;
  }
  return nullptr;
}

void Renderer::Draw() {
  if (!painter) painter = std::make_unique<ScenePainter>();
  gpu::ResetCounts();
  SortCameras();
  // Cameras with a target go first, so their pictures are finished before the screen is drawn.
  for (Camera* camera : cameras) {
    if (camera->target) DrawCamera(*camera);
  }
  // The last camera that fills the screen hides those before it, so drawing can start there.
  const auto covering =
      std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::FillsScreen));
  gpu::BindScreen();
  const bool hasBars = gpu::ScreenArea().x > 0 || gpu::ScreenArea().y > 0;
  if (hasBars || covering == cameras.rend()) gpu::ClearColor(kBlack);
  // Comes after the targets and the clearing, so that just the screen's cameras are skipped, and
  // that once.
  if (std::exchange(screenHidden, false)) return;
  // The base of a reverse iterator lies one past its element, hence the step back.
  auto camera = covering == cameras.rend() ? cameras.begin() : std::prev(covering.base());
  for (; camera != cameras.end(); ++camera) {
    if (!(*camera)->target) DrawCamera(**camera);
  }
}

void Renderer::DrawCamera(Camera& camera) {
  const Atmosphere& air = camera.atmosphere ? *camera.atmosphere : atmosphere;
  DrawList& list = painter->List();
  list.Begin(camera.GetObject().Position(), camera.GetObject().Rotation(), air.fog);
  const Sight sight(camera);
  for (const Renderable* renderable : renderables) {
    const auto distance = sight.DistanceTo(*renderable);
    // What the camera does not see is not asked to give way, and so is not noted in `givenWay`.
    if (distance && !sight.GivesWay(*renderable, camera.givenWay)) {
      renderable->Submit(list, *distance);
    }
  }
  // Has to wait until every renderable has submitted, and be done before painting.
  list.Sort();
  painter->Paint(camera, air, LightFor(camera));
}

}  // namespace Ostrel
