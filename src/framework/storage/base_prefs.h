#pragma once

namespace Ostrel::Framework {

class Archive;

// A record of the saved progress.
class BasePrefs {
 public:
  virtual ~BasePrefs() = default;

  // Runs once all the records have been read.
  virtual void OnLoad() {}
  // Runs just before they are written.
  virtual void OnSave() {}
  // Names the saved members, in their saved order.
  virtual void Serialize(Archive& archive) = 0;
};

}  // namespace Ostrel::Framework
