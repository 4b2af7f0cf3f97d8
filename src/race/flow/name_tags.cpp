#include "race/flow/name_tags.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/label.h"
#include "race/car/car_base.h"
#include "race/car/car_info.h"
#include "race/car/car_player.h"
#include "race/flow/game_play.h"

namespace Ostrel {
namespace {

// A press area larger than this share of the screen is a backdrop, such as the home screen's start
// area, and not a button that a name could lie under.
constexpr float kBackdropShare = 0.25f;
// Names drift slowly, and searching the screens for buttons is the costly part.
constexpr long kPassFrames = 3;
constexpr long kButtonSearchFrames = 4 * kPassFrames;
// Of a name's height.
constexpr float kRoom = 0.15f;

struct Tag {
  CarInfo* info = nullptr;
  ui::Box box;
  float distance = 0;
  bool shown = false;
};

bool IsButtonAt(Vec2 point) {
  const Object* hit = ui::Interface::Get().ObjectAt(point);
  if (!hit) return false;
  const Vec2 size = ui::ScreenBoxOf(*hit).Size();
  const Vec2 screen(World::ScreenSize());
  return size.x * size.y < kBackdropShare * screen.x * screen.y;
}

bool IsUnderAButton(const ui::Box& box) {
  const float y = box.Centre().y;
  return IsButtonAt({box.min.x, y}) || IsButtonAt(box.Centre()) || IsButtonAt({box.max.x, y});
}

// With a little room between them, so that two names running side by side do not flicker.
bool Overlap(const ui::Box& a, const ui::Box& b) {
  const float room = kRoom * std::min(a.Size().y, b.Size().y);
  const ui::Box roomy{a.min - room, a.max + room};
  return !roomy.Within(b).IsEmpty();
}

}  // namespace

ui::Box LettersOf(ui::Label& label) {
  const ui::Box box = ui::ScreenBoxOf(label.GetObject());
  const float width = label.GetRect().Width();
  if (box.IsEmpty() || width <= 0) return {};
  const float share = std::min(label.Arranged().Size().x / width, 1.0f);
  const float half = box.Size().x * share / 2;
  return {{box.Centre().x - half, box.min.y}, {box.Centre().x + half, box.max.y}};
}

GamePlay& NameTags::Race() const { return GetObject().Require<GamePlay>(); }

void NameTags::OnActivated() {
  ui::Interface::Get().beforePaint.AddListener({*this, &NameTags::OnPaint});
}

void NameTags::OnDeactivated() {
  ui::Interface::Get().beforePaint.RemoveListener({*this, &NameTags::OnPaint});
}

// A picture drawn after a while of none, such as a playtest's shot, shows the names settled.
void NameTags::OnPaint() {
  const long frames = Time::Frame() - lastPass;
  if (frames >= kPassFrames) Arrange(frames > kPassFrames);
}

void NameTags::Arrange(bool atOnce) {
  lastPass = Time::Frame();
  const Camera* camera = Camera::Main();
  GamePlay& race = Race();
  if (!camera || !race.carPlayer) return;
  const Vec3 eye = camera->GetObject().Position();
  std::array<Tag, 8> tags;
  std::size_t count = 0;
  // Kept nearest first as they come.
  const auto add = [&](CarBase& car) {
    CarInfo& info = *car.carInfo;
    if (count == tags.size() || !info.GetObject().IsActiveInHierarchy()) return;
    Tag tag{&info, LettersOf(*info.txtPlayerName), glm::distance(eye, info.GetObject().Position())};
    std::size_t at = count++;
    for (; at > 0 && tags[at - 1].distance > tag.distance; --at) tags[at] = tags[at - 1];
    tags[at] = tag;
  };
  add(*race.carPlayer);
  for (const Ref<CarBase>& car : race.carComputers) add(*car);

  const bool looksForButtons = atOnce || lastPass - lastButtonSearch >= kButtonSearchFrames;
  if (looksForButtons) lastButtonSearch = lastPass;
  const auto last = tags.begin() + static_cast<std::ptrdiff_t>(count);
  for (auto tag = tags.begin(); tag != last; ++tag) {
    const auto hides = [&](const Tag& nearer) {
      return nearer.shown && Overlap(nearer.box, tag->box);
    };
    if (looksForButtons && !tag->box.IsEmpty()) tag->info->underButton = IsUnderAButton(tag->box);
    tag->shown = tag->info->isPlayer || (!tag->box.IsEmpty() && !tag->info->underButton &&
                                         std::none_of(tags.begin(), tag, hides));
    tag->info->GiveWay(!tag->shown, atOnce);
  }
}

}  // namespace Ostrel
