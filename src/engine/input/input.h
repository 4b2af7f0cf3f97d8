#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/world.h"

namespace Ostrel {

// One touch, from landing to lifting. Positions are in pixels from the screen's bottom left.
struct Finger : Tracked {
  // How far it has moved in this frame.
  Vec2 Delta() const { return position - lastPosition; }
  // Whether the interface takes touches where it is now.
  bool IsOverUi() const;

  // The lowest number that no other finger had when this one landed.
  int index = 0;
  Vec2 position;
  Vec2 lastPosition;
  Vec2 startPosition;
  bool startedOverUi = false;
  // It did not lift: the app lost it, for instance by going to the background.
  bool cancelled = false;
};

// What lies over the game and hears of each touch before the game does.
class TouchSurface : public System {
 public:
  virtual bool Covers(Vec2 position) = 0;
  virtual void OnFingerDown(const Finger& finger) = 0;
  virtual void OnFingerMove(const Finger& finger) = 0;
  virtual void OnFingerUp(const Finger& finger) = 0;
};

// Touches and typing. Events may be pushed at any time; they are dispatched, in order, at the start
// of the next frame.
class Input final : public System {
 public:
  static constexpr int kMaxFingers = 10;

  static Input& Get() { return World::Use<Input>(); }

  // `id` is whatever tells the fingers apart at the source. Events of a finger that is not down
  // are dropped.
  void PushFingerDown(std::int64_t id, Vec2 position);
  void PushFingerMove(std::int64_t id, Vec2 position);
  void PushFingerUp(std::int64_t id, Vec2 position);
  // Lifts every finger without completing a tap, and lets go of every key.
  void PushCancel();
  void PushText(std::string utf8);
  // Again for a key that repeats.
  void PushKey(Key key);
  void PushKeyUp(Key key);

  bool IsOverUi(Vec2 position) const { return surface && surface->Covers(position); }
  int FingerCount() const;
  bool IsKeyHeld(Key key) const { return heldKeys & MaskOf(key); }
  // In this frame; repeats don't count.
  bool WasKeyPressed(Key key) const { return pressedKeys & MaskOf(key); }

  // In the order of their indices.
  template <std::invocable<const Finger&> Visit>
  void ForEachFinger(const Visit& visit) const {
    for (const Slot& slot : slots) {
      if (slot.finger) visit(*slot.finger);
    }
  }

  void Run(Phase phase) override;

  Signal<const Finger&> onFingerDown;
  // Every frame, for every finger that is down, moved or not.
  Signal<const Finger&> onFingerUpdate;
  Signal<const Finger&> onFingerUp;
  Signal<std::string_view> onText;
  Signal<Key> onKey;

  Ref<TouchSurface> surface;
  // True while a field has the focus, which is when a phone should show its keyboard.
  bool wantsTyping = false;

 private:
  struct Event {
    enum class Kind { Down, Move, Up, Cancel, Text, Key, KeyUp };

    Kind kind;
    std::int64_t id = 0;
    Vec2 position;
    std::string text;
    Key key = Key::Enter;
  };

  struct Slot {
    std::int64_t id = 0;
    std::optional<Finger> finger;
  };

  void Dispatch(const Event& event);
  void Land(std::int64_t id, Vec2 position);
  void Move(Slot& slot, Vec2 position);
  void Lift(Slot& slot);
  void Cancel(Slot& slot);
  Slot* Find(std::int64_t id);

  std::array<Slot, kMaxFingers> slots;
  std::uint32_t heldKeys = 0;
  std::uint32_t pressedKeys = 0;
  std::vector<Event> queued;
  std::vector<Event> dispatching;
};

}  // namespace Ostrel
