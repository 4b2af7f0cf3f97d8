#pragma once

namespace Ostrel::Framework {

// Base of a record that is kept in a file of its own rather than in the saved progress.
class GameDataFileStream {
 public:
  virtual ~GameDataFileStream() = default;

  void LoadData() { OnLoad(); }
  virtual void OnLoad() {}
  virtual void OnSave() {}
};

}  // namespace Ostrel::Framework
