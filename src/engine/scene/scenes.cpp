/*
 * Changes scenes at the end of the frame. Load records a pending name, and the changer's Cleanup
 * phase clears the scene and runs the registered builder, unless the load is held.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Ostrel {
namespace {

struct SceneChanger : System {
  void Run(Phase phase) override {
    if (phase != Phase::Cleanup || pending.empty() || held) return;
    // Emptied before the builder runs, so a Load made inside it is kept for a later Cleanup.
    active = std::exchange(pending, {});
    World::Current().ClearScene();
    World::Build(builders.at(active));
  }

  std::map<std::string, std::function<void()>, std::less<>> builders;
  std::string active;
  std::string pending;
  int serial = 0;
  bool held = false;
};

}  // namespace

void SceneLoad::AllowActivation() const {
  if (IsPending()) World::Use<SceneChanger>().held = false;
}

bool SceneLoad::IsPending() const {
  const auto& changer = World::Use<SceneChanger>();
  // Each Load raises the serial, so handles of replaced loads stop matching. The first gets 1,
  // which sets it apart from a default SceneLoad with 0.
  return changer.serial == serial && !changer.pending.empty();
}

void Scenes::Register(std::string name, std::function<void()> builder) {
  World::Use<SceneChanger>().builders[std::move(name)] = std::move(builder);
}

SceneLoad Scenes::Load(std::string_view name, Activation activation) {
  auto& changer = World::Use<SceneChanger>();
  // Checked here so that the changer finds a builder for any pending name.
  if (!changer.builders.contains(name)) {
    Log::Error("There is no scene \"{}\"", name);
    return {};
  }
  changer.pending = name;
  changer.held = activation == Activation::Held;
  return SceneLoad(++changer.serial);
}

const std::string& Scenes::ActiveName() { return World::Use<SceneChanger>().active; }

}  // namespace Ostrel
