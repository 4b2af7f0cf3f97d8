#pragma once

#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace Ostrel::Framework {

// Base of a service that lasts the whole run: `class Manager : public
// SingletonDontDestroy<Manager>`. The first instance wins, and any later one destroys its own
// object.
template <class T>
class SingletonDontDestroy : public Component {
 public:
  // Creates the service if there is none.
  static T& Instance() {
    if (!instance) {
      World::BuildApart([] {
        instance = Object::Create(std::string(TypeName<T>()) + "_Singleton").template Add<T>();
        instance->GetObject().KeepAcrossScenes();
      });
    }
    return *instance;
  }

  // For a teardown, which must not bring a service back to life.
  static Ref<T> Existing() { return instance; }

  void OnCreate() override {
    if (instance && instance.Get() != this) return GetObject().Destroy();
    instance = static_cast<T*>(this);
    GetObject().KeepAcrossScenes();
  }

 private:
  static inline Ref<T> instance;
};

// Base of a manager that lives in one scene.
template <class T>
class SingletonNormal : public Component {
 public:
  // Empty while the scene has none.
  static Ref<T> Instance() {
    if (!instance) instance = World::FindComponent<T>();
    return instance;
  }

  void OnCreate() override {
    if (instance && instance.Get() != this) return GetObject().Destroy();
    instance = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace Ostrel::Framework
