#include "race/traps/popup_squid_attack.h"

#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/builder.h"

namespace Ostrel {
namespace {

constexpr float kSeconds = 2;
constexpr int kSplats = 6;
constexpr std::array kSplatSprites{"hud/splat_1", "hud/splat_2", "hud/splat_3"};

// Shows the particles of the emitter on its object as pictures of the interface.
class InkSplats : public Component {
 public:
  void OnLateFrame() override {
    // Spread out beforehand, so that the road is never wholly covered nor wholly clear.
    constexpr std::array<Vec2, kSplats> kPlaces{
        {{-110, 210}, {330, -130}, {-350, -220}, {310, 470}, {-330, 560}, {60, -540}}};
    std::size_t shown = 0;
    const Object& emitter = particle->GetObject();
    particle->ForEachSprite([&](const ParticleSystem::Sprite& sprite) {
      if (shown >= images.size()) return;
      Object& splat = images[shown]->GetObject();
      splat.SetLocalPosition({kPlaces.at(shown) + Vec2(emitter.PointToLocal(sprite.position)), 0});
      splat.SetLocalEulerAngles({0, 0, sprite.angle});
      splat.SetLocalScale(sprite.size / emitter.Scale().x * (0.6f + 0.4f * sprite.color.a));
      images[shown++]->color = sprite.color;
    });
    for (; shown < images.size(); ++shown) images[shown]->color = kClear;
  }

  Ref<ParticleSystem> particle;
  std::vector<Ref<ui::Image>> images;
};

// In the interface's units, with sizes as multiples of the pictures'.
ParticleStyle Ink() {
  std::vector<Color> colors(16, kWhite.WithAlpha(0.92f));
  colors.front().a = colors.back().a = 0;
  colors[colors.size() - 2].a = 0.6f;
  return {.shape = ParticleShape::Splat,
          .burst = kSplats,
          .lifetime = {kSeconds},
          .box = {150, 150, 0},
          .size = {0.85f, 1.15f},
          .growth = 1.12f,
          .acceleration = {0, -110, 0},
          .colors = std::move(colors),
          .followEmitter = true,
          .playOnActivation = false,
          .timeline = Timeline::Real};
}

void Build(Object& object) {
  const ui::Builder root = ui::Builder(object).Stretch();
  auto& popup = root.Add<PopupSquidAttack>();
  popup.ignoreMaskClose = true;
  popup.isSubPopup = true;
  const ui::Builder ink = root.Child("Ink");
  popup.particle = ink.Add<ParticleSystem>(Ink());
  // No camera is to draw it.
  popup.particle->maxDistance = -1;
  auto& splats = ink.Add<InkSplats>();
  splats.particle = popup.particle;
  for (int i = 0; i < kSplats; ++i) {
    ink.Image(kSplatSprites[i % kSplatSprites.size()]).Tint(kClear).Into(splats.images);
  }
}

}  // namespace

void PopupSquidAttack::Show(Action<> onClose) {
  Open([&](PopupSquidAttack& popup) { popup.onClose = std::move(onClose); });
}

void PopupSquidAttack::RegisterTemplate() { Templates::Register("Popups/PopupSquidAttack", Build); }

void PopupSquidAttack::Init() {
  BasePopup::Init();
  particle->Clear();
  particle->Play();
  // A second squid gets its full time, and does not close twice.
  timeOut.Kill();
  timeOut = Tweens::DelayedCall(*this, kSeconds, &PopupSquidAttack::ButtonClose);
}

void PopupSquidAttack::ButtonClose() {
  timeOut.Kill();
  Dismiss();
  onClose();
}

}  // namespace Ostrel
