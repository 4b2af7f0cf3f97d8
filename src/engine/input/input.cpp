/*
 * Queues touch, text and key events and plays them back in order during the input phase. Each
 * finger that is down occupies a slot, found by its source id, from Land until Lift. The surface
 * hears of a landing, move or lift first, and the signals follow. Pressed keys last for one run,
 * while held keys stay until released or cancelled.
 */
#include "engine/input/input.h"

namespace Ostrel {

bool Finger::IsOverUi() const { return Input::Get().IsOverUi(position); }

void Input::PushFingerDown(std::int64_t id, Vec2 position) {
  queued.push_back({Event::Kind::Down, id, position});
}

void Input::PushFingerMove(std::int64_t id, Vec2 position) {
  queued.push_back({Event::Kind::Move, id, position});
}

void Input::PushFingerUp(std::int64_t id, Vec2 position) {
  queued.push_back({Event::Kind::Up, id, position});
}

void Input::PushCancel() { queued.push_back({Event::Kind::Cancel}); }

void Input::PushText(std::string utf8) {
  queued.push_back({.kind = Event::Kind::Text, .text = std::move(utf8)});
}

void Input::PushKey(Key key) { queued.push_back({.kind = Event::Kind::Key, .key = key}); }

void Input::PushKeyUp(Key key) { queued.push_back({.kind = Event::Kind::KeyUp, .key = key}); }

int Input::FingerCount() const {
  int count = 0;
  ForEachFinger([&count](const Finger&) { ++count; });
  return count;
}

void Input::Run(Phase phase) {
  if (phase != Phase::Input) return;
  for (Slot& slot : slots) {
    // Done before any event is dispatched, so that Delta covers all the moves of this frame
    // together.
    if (slot.finger) slot.finger->lastPosition = slot.finger->position;
  }
  pressedKeys = 0;
  // A listener may push more; those wait for the next frame.
  dispatching.swap(queued);
  for (const Event& event : dispatching) Guarded(nullptr, [&] { Dispatch(event); });
  dispatching.clear();
  // Includes fingers that landed in this run, but not those that lifted in it.
  ForEachFinger(
      [this](const Finger& finger) { Guarded(nullptr, [&] { onFingerUpdate.Dispatch(finger); }); });
}

void Input::Dispatch(const Event& event) {
  Slot* slot = Find(event.id);
  switch (event.kind) {
    case Event::Kind::Down:
      // A second landing with the same id ends the old touch as cancelled, which frees its slot
      // before Land looks for one.
      if (slot) Cancel(*slot);
      Land(event.id, event.position);
      break;
    case Event::Kind::Move:
      if (slot) Move(*slot, event.position);
      break;
    case Event::Kind::Up:
      // Moves first, so that whoever hears of the lift sees the final position.
      if (slot) Move(*slot, event.position);
      if (slot) Lift(*slot);
      break;
    case Event::Kind::Cancel:
      for (Slot& each : slots) Cancel(each);
      heldKeys = 0;
      break;
    case Event::Kind::Text:
      onText.Dispatch(event.text);
      break;
    case Event::Kind::Key:
      // Must come before heldKeys is updated. A repeat finds its bit already held and adds nothing
      // here, though onKey still fires for it.
      pressedKeys |= MaskOf(event.key) & ~heldKeys;
      heldKeys |= MaskOf(event.key);
      onKey.Dispatch(event.key);
      break;
    case Event::Kind::KeyUp:
      heldKeys &= ~MaskOf(event.key);
      break;
  }
}

void Input::Land(std::int64_t id, Vec2 position) {
  const auto slot = std::ranges::find_if(slots, [](const Slot& each) { return !each.finger; });
  // With all slots taken the touch is dropped, and its later moves and lift find no slot.
  if (slot == slots.end()) return;
  slot->id = id;
  Finger& finger = slot->finger.emplace();
  finger.index = static_cast<int>(slot - slots.begin());
  finger.position = finger.lastPosition = finger.startPosition = position;
  // Set before anyone is told, since listeners may filter on it.
  finger.startedOverUi = IsOverUi(position);
  if (surface) surface->OnFingerDown(finger);
  onFingerDown.Dispatch(finger);
}

void Input::Move(Slot& slot, Vec2 position) {
  // Only the surface call is spared; onFingerUpdate still reports a resting finger.
  if (slot.finger->position == position) return;
  slot.finger->position = position;
  if (surface) surface->OnFingerMove(*slot.finger);
}

void Input::Lift(Slot& slot) {
  // Each is guarded alone, so that a fault never leaves the finger down for the other.
  if (surface) Guarded(nullptr, [&] { surface->OnFingerUp(*slot.finger); });
  Guarded(nullptr, [&] { onFingerUp.Dispatch(*slot.finger); });
  // Destroys the Finger, which empties every Ref to it, so it has to follow both notifications.
  slot.finger.reset();
}

void Input::Cancel(Slot& slot) {
  if (!slot.finger) return;
  // Set before Lift, so that its listeners can tell a lost touch from a real one.
  slot.finger->cancelled = true;
  Lift(slot);
}

Input::Slot* Input::Find(std::int64_t id) {
  for (Slot& slot : slots) {
    // An emptied slot keeps its old id, so the id alone proves nothing.
    if (slot.finger && slot.id == id) return &slot;
  }
  return nullptr;
}

}  // namespace Ostrel
