/*
 * Hands out template instances from named pools and takes them back for reuse. Spawn looks for an
 * idle instance and builds one through Grow if there is none; Despawn switches it off and returns
 * it to the pool's home object. All three calls reach their pool through PoolNamed, which first
 * drops entries whose instance is gone.
 */
#include "engine/scene/pools.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace Ostrel::Pools {
namespace {

struct Entry {
  std::string templatePath;
  Ref<Object> instance;
  bool inUse = false;
};

struct Pool {
  Ref<Object> home;
  std::vector<Entry> entries;
};

struct PoolRegistry : System {
  std::map<std::string, Pool, std::less<>> pools;
};

Pool& PoolNamed(std::string_view name) {
  auto& pools = World::Use<PoolRegistry>().pools;
  auto found = pools.find(name);
  if (found == pools.end()) found = pools.emplace(name, Pool()).first;

  Pool& pool = found->second;
  // Erasing shifts the entries, so an Entry pointer must not be kept across a call to this.
  std::erase_if(pool.entries, [](const Entry& entry) { return !entry.instance; });
  return pool;
}

Entry* Grow(Pool& pool, std::string_view name, std::string_view templatePath) {
  if (!pool.home) pool.home = Object::Create(std::string(name));
  Object* instance = nullptr;
  World::Build([&] {
    instance = Templates::Instantiate(templatePath, pool.home.Get());
    // Switched off while still being built, so that OnActivated waits until Spawn has placed the
    // instance.
    if (instance) instance->SetActive(false);
  });
  if (!instance) return nullptr;
  return &pool.entries.emplace_back(Entry{std::string(templatePath), instance});
}

}  // namespace

Object* Spawn(std::string_view name, std::string_view templatePath, const Vec3& position,
              Object* parent) {
  Pool& pool = PoolNamed(name);
  const auto spare = std::ranges::find_if(pool.entries, [&](const Entry& entry) {
    // A doomed instance exists until the end of the frame, so its entry is still here and has to
    // be passed over.
    return !entry.inUse && entry.templatePath == templatePath && !entry.instance->IsDoomed();
  });
  Entry* entry = spare != pool.entries.end() ? &*spare : Grow(pool, name, templatePath);
  if (!entry) return nullptr;

  entry->inUse = true;
  Object& instance = *entry->instance;
  if (parent) instance.SetParent(parent);
  instance.SetPosition(position);
  instance.SetActive(true);
  return &instance;
}

void Despawn(std::string_view name, Object& instance) {
  Pool& pool = PoolNamed(name);
  const auto entry = std::ranges::find(pool.entries, Ref(instance), &Entry::instance);
  if (entry == pool.entries.end()) {
    Log::Error("{} is not from the pool \"{}\"", instance.Path(), name);
    return;
  }
  entry->inUse = false;
  // Switched off before it moves, so OnDeactivated still sees the parent it was used under.
  instance.SetActive(false);
  instance.SetParent(pool.home.Get());
}

void Reserve(std::string_view name, std::string_view templatePath, int count) {
  Pool& pool = PoolNamed(name);
  // Instances in use count as well: with three in the pool, two of them in use, a count of 5
  // builds two more.
  auto stocked = std::ranges::count(pool.entries, templatePath, &Entry::templatePath);
  while (stocked < count && Grow(pool, name, templatePath)) ++stocked;
}

}  // namespace Ostrel::Pools
