#pragma once

#include <optional>
#include <string>

#include "engine/os/clock.h"
#include "engine/os/key_value_store.h"
#include "engine/os/web_client.h"
#include "engine/scene/world.h"

namespace Ostrel {

// The machine as the game sees it. What the game asks for here, whoever runs the loop carries out:
// a window does it, a test only listens.
class Device : public System {
 public:
  static Device& Get() { return World::Use<Device>(); }

  // Creates the folder, and opens the store and the clock in it. Throws std::runtime_error if it
  // can't be created, or if another copy of the program is using it: the one that saved last would
  // undo what the other had saved. Until then nothing is written anywhere.
  void UseDataFolder(const Path& folder);
  // Empty when there is none.
  const Path& DataFolder() const { return dataFolder; }

  void Vibrate(int milliseconds) const { onVibrate.Dispatch(milliseconds); }
  void OpenUrl(const std::string& url) const { onOpenUrl.Dispatch(url); }

  // Hands the pages of freed memory back to the system. Worth it after a large part of the scene
  // has gone, which the allocator would otherwise keep for itself.
  static void ReturnFreedMemory();
  // Has the allocator map each large block of its own, to be given back the moment it is freed,
  // and keep one pool for all threads. A race's pictures and meshes come and go in large blocks,
  // which would otherwise leave holes in the heap that the next race does not fill. Best called
  // before any thread starts.
  static void KeepHeapCompact();

  // Ends the application after this frame.
  void Quit() { quitRequested = true; }
  bool IsQuitRequested() const { return quitRequested; }

  // Suspends the game after this frame, as another application in front of it would. Only the
  // interface still works, and `eachFrame` is given the seconds that pass. The game comes back
  // on `Uncover`, or when the action's owner is gone.
  void Cover(Action<float> eachFrame) { cover = std::move(eachFrame); }
  void Uncover() { cover = nullptr; }
  bool IsCovered() const { return static_cast<bool>(cover); }

  void Run(Phase phase) override;

  KeyValueStore store;
  Clock clock;
  WebClient web;

  std::string appVersion;
  std::string appIdentifier;

  // 0 is as fast as it will go.
  int targetFrameRate = 60;
  bool verticalSync = false;
  bool screenSleeps = true;

  Signal<int> onVibrate;
  Signal<const std::string&> onOpenUrl;

 private:
  friend class MainLoop;

  void ReturnFreedMemoryNowAndThen();

  Path dataFolder;
  std::optional<FolderLock> folderLock;
  Action<float> cover;
  bool quitRequested = false;
  double lastReturn = 0;
};

}  // namespace Ostrel
