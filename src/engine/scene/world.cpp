/*
 * Drives the life of a world: each frame advances the clock, runs the systems phase by phase
 * between the component hooks, and ends by destroying what was doomed. New components come in
 * through Adopt, and Enlist puts them on the lists that RunFirstFrames and RunLoop walk. Those
 * loops call out through Guarded, so a std::exception from one hook or system is counted as a
 * fault and the frame goes on.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/main_thread_queue.h"

namespace Ostrel {
namespace {

int CountBelow(const Object& object) {
  int count = object.ChildCount();
  for (const Object& child : object.Children()) count += CountBelow(child);
  return count;
}

}  // namespace

World::World()
    : queue(std::make_shared<MainThreadQueue>()),
      root(std::make_unique<Object>(Object::Key{}, "")) {
  if (current) throw std::logic_error("there is already a world");
  current = this;
}

World::~World() {
  // The scene goes before the services that it leans on, and a teardown may make more of either.
  ClearScene();
  while (root->ChildCount() > 0) {
    root->DestroyChildren();
    DestroyDoomed();
  }
  // Each system leaves the list before it is destroyed, so a system made by its destructor is
  // appended to a sound list and goes next.
  while (!systems.empty()) {
    const auto newest = std::move(systems.back());
    systems.pop_back();
  }
}

void World::Post(Action<> action) { Queue()->Post(std::move(action)); }

void World::RunFrame(float realSeconds) {
  time.Advance(realSeconds);
  RunSystems(Phase::Input);
  RunQueue();
  RunFirstFrames();

  // At a scale of 1 a frame holds at most 13 steps: the clamp in Time::Advance lets through 0.2 s,
  // or 12.8 steps, and less than one step is carried over.
  while (time.BeginStep()) {
    RunLoop(Component::kPhysicsLoop, &Component::OnPhysicsFrame);
    RunSystems(Phase::Physics);
  }
  RunSystems(Phase::Interpolation);

  RunLoop(Component::kFrameLoop, &Component::OnFrame);
  for (const Phase phase : {Phase::Routines, Phase::Tweens, Phase::Animators}) RunSystems(phase);

  // Again, so that nothing made during this frame is drawn before it has set itself up.
  RunFirstFrames();
  RunLoop(Component::kLateLoop, &Component::OnLateFrame);
  for (const Phase phase : {Phase::CameraRig, Phase::Effects, Phase::Layout, Phase::DrawScene,
                            Phase::DrawInterface, Phase::EndOfFrame}) {
    RunSystems(phase);
  }

  DestroyDoomed();
  RunSystems(Phase::Cleanup);
}

void World::RunInterfaceFrame() {
  // Still counts a frame and sets both deltas to 0, but moves neither clock.
  time.Advance(0);
  for (const Phase phase : {Phase::Input, Phase::Layout, Phase::DrawInterface}) RunSystems(phase);
  DestroyDoomed();
}

void World::Redraw() {
  for (const Phase phase : {Phase::Layout, Phase::DrawScene, Phase::DrawInterface}) {
    RunSystems(phase);
  }
}

void World::NotifyPause(bool paused) {
  NotifyAll({*this, [paused](Component& each) { each.OnAppPause(paused); }});
}

void World::NotifyFocus(bool focused) {
  NotifyAll({*this, [focused](Component& each) { each.OnAppFocus(focused); }});
}

void World::NotifyQuit() {
  NotifyAll([](Component& each) { each.OnAppQuit(); });
}

void World::NotifyAll(const Action<Component&>& call) {
  for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
    if (component->activated) Guarded(component->GetObject(), [&] { call(*component); });
  }
}

void World::ClearScene() {
  for (Object& object : root->Children()) {
    if (!object.kept) object.Destroy();
  }
  DestroyDoomed();
}

int World::ObjectCount() const { return CountBelow(*root); }

void World::ReportFault(const Object* where, const std::exception& error) {
  ++faults;
  Log::Error("Exception in {}: {}", where ? where->Path() : "a callback", error.what());
}

void World::Adopt(Component& component) {
  if (building) {
    building->emplace_back(component);
  } else {
    component.Create();
    component.SyncActivation();
  }
}

// A nested build hands its components to the outer one in order, unless it is apart. The list is
// local, so a builder that throws loses only what it had gathered, even if an outer builder
// catches the exception.
void World::RunBuild(const Action<>& builder, bool apart) {
  ComponentList built;
  ComponentList* const outer = std::exchange(building, &built);
  try {
    builder();
  } catch (...) {
    building = outer;
    throw;
  }

  if (outer && !apart) {
    outer->insert(outer->end(), built.begin(), built.end());
  } else {
    // Cleared so that components added by the hooks below are set up at once by Adopt.
    building = nullptr;
    // All are created before any is activated, so activation can count on the whole build having
    // been created.
    for (const Ref<Component>& component : built) component->Create();
    for (const Ref<Component>& component : built) component->SyncActivation();
  }
  building = outer;
}

void World::Enlist(Component& component) {
  // A component enlisted twice before its first frame is listed twice; the started flag keeps the
  // second entry from running.
  if (!component.started) unstarted.emplace_back(component);
  for (int loop = 0; loop < Component::kLoopCount; ++loop) {
    if (component.wantsLoop[loop] && !std::exchange(component.inLoop[loop], true)) {
      loops[loop].emplace_back(component);
    }
  }
}

// By index here and below, because what is called may add to the list.
void World::RunSystems(Phase phase) {
  for (std::size_t i = 0; i < systems.size(); ++i) {
    Guarded(nullptr, [&] { systems[i]->Run(phase); });
  }
}

void World::RunQueue() {
  for (const Action<>& action : queue->TakeAll()) Guarded(nullptr, action);
}

void World::RunFirstFrames() {
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // Inactive components are dropped with the list and need Enlist to come back. The flag is set
    // before the hook runs, so a hook that throws is not tried again.
    if (!component || !component->activated || std::exchange(component->started, true)) continue;
    Guarded(component->GetObject(), [component] { component->OnFirstFrame(); });
  }
  unstarted.clear();
}

// Compacts the list while walking it. With A, a dead entry and B, where A's hook adds C, the list
// ends as A, B, C, and C is visited in the same pass. Clearing inLoop for an inactive component
// lets Enlist add it again later.
void World::RunLoop(Component::Loop loop, void (Component::*hook)()) {
  ComponentList& list = loops[loop];
  std::size_t staying = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    component->inLoop[loop] = component->activated;
    if (!component->activated) continue;
    list[staying++] = list[i];
    if (component->started) Guarded(component->GetObject(), [=] { (component->*hook)(); });
  }
  list.resize(staying);
}

void World::DestroyDoomed() {
  // Hooks may doom more, which lands in the emptied lists and is handled in the next round.
  while (!doomedComponents.empty() || !doomedObjects.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Remove(*component);
    }
    // Every hook of the batch runs before any of it is freed.
    const auto objects = std::exchange(doomedObjects, {});
    for (const Ref<Object>& object : objects) {
      if (object) TearDown(*object);
    }
    for (const Ref<Object>& object : objects) {
      if (!object) continue;
      // A hook of another object in the batch may have added components to this one since its
      // first teardown.
      TearDown(*object);
      object->Detach();
    }
  }
}

void World::Remove(Component& component) {
  component.TearDown();
  auto& components = component.GetObject().components;
  // Looked up after TearDown, whose hooks may have changed the list.
  const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  const auto removed = std::move(*place);
  components.erase(place);
  removed->Expire();
}

// Repeats until a pass finds nothing new, since a hook may add to what is being destroyed.
void World::TearDown(Object& object) {
  std::vector<Component*> remaining;
  do {
    remaining.clear();
    object.ForEachComponent([&](Component& component) {
      if (!component.tornDown) remaining.push_back(&component);
    });
    object.SetActive(false);
    for (Component* component : remaining) component->TearDown();
  } while (!remaining.empty());
}

}  // namespace Ostrel
