#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Ostrel {

// A scene change that has been asked for. A later one replaces it.
class SceneLoad {
 public:
  SceneLoad() = default;

  // Lets a held load take over at the end of the frame.
  void AllowActivation() const;
  // Until it has taken over or been replaced.
  bool IsPending() const;

 private:
  friend class Scenes;
  explicit SceneLoad(int serial) : serial(serial) {}

  int serial = 0;
};

// A scene is a function that creates objects; their hooks run when it has returned. Activating one
// first destroys all objects but those kept across scenes.
class Scenes {
 public:
  enum class Activation { AtEndOfFrame, Held };

  static void Register(std::string name, std::function<void()> builder);
  // An unknown name is logged, and the present scene stays.
  static SceneLoad Load(std::string_view name, Activation activation = Activation::AtEndOfFrame);
  // Empty before the first.
  static const std::string& ActiveName();
};

}  // namespace Ostrel
