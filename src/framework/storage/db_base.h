#pragma once

#include <string>
#include <utility>

namespace Ostrel::Framework {

class Archive;

// A read-only design table. The build pulls its rows from a worksheet and packs them.
class DB_Base {
 public:
  explicit DB_Base(std::string sheetName) : sheetName(std::move(sheetName)) {}
  virtual ~DB_Base() = default;

  // Whether it holds any rows.
  virtual bool CheckDatabase() const { return false; }
  virtual void Serialize(Archive& archive) = 0;

  std::string sheetName;
};

}  // namespace Ostrel::Framework
