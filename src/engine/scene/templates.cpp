/*
 * Keeps the current world's template builders in one of its systems and turns them into objects.
 * Both forms of Instantiate end in the one that takes a builder, which makes the root first and
 * then fills it inside World::Build.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Ostrel::Templates {
namespace {

struct Registry : System {
  // std::less<> lets a string_view be looked up without making a string.
  std::map<std::string, Builder, std::less<>> builders;
};

}  // namespace

void Register(std::string path, Builder builder) {
  World::Use<Registry>().builders[std::move(path)] = std::move(builder);
}

bool Exists(std::string_view path) { return World::Use<Registry>().builders.contains(path); }

const Builder& Get(std::string_view path) {
  if (!Exists(path)) throw std::out_of_range(fmt::format("there is no template \"{}\"", path));
  return World::Use<Registry>().builders.find(path)->second;
}

Object* Instantiate(std::string_view path, Object* parent) {
  const auto& builders = World::Use<Registry>().builders;
  const auto found = builders.find(path);
  if (found == builders.end()) {
    Log::Error("There is no template \"{}\"", path);
    return nullptr;
  }
  // With no slash, npos + 1 wraps to 0, so the whole path becomes the name.
  return &Instantiate(std::string(path.substr(path.rfind('/') + 1)), found->second, parent);
}

Object& Instantiate(std::string name, const Builder& builder, Object* parent) {
  Object& root = Object::Create(std::move(name), parent);
  try {
    World::Build([&] { builder(root); });
  } catch (...) {
    root.SetActive(false);
    root.Destroy();
    throw;
  }
  return root;
}

}  // namespace Ostrel::Templates
