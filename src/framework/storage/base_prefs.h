#pragma once

namespace Ostrel::Framework {

class Archive;

// A record of the saved progress.
class BasePrefs {
 public:
  virtual ~BasePrefs() = default;

  // Runs once all the records have been read. Every record says what loading asks of it, if only
  // that it asks nothing.
  virtual void OnLoad() = 0;
  // Runs just before they are written.
  virtual void OnSave() {}
  // Names the saved members, in their saved order.
  virtual void Serialize(Archive& archive) = 0;
};

}  // namespace Ostrel::Framework
