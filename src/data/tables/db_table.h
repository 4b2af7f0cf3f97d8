#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/storage/archive.h"
#include "framework/storage/db_base.h"
#include "data/enum_names.h"
#include "data/reward_info.h"

namespace Ostrel {

// What a lookup logs before it falls back.
void LogTableMiss(std::string_view tag, std::string_view key, int count);

// The first reward of a row; an empty list logs an error and gives one coin.
RewardInfo FirstReward(const std::vector<RewardInfo>& rewards);

// Rows by key, kept in the order of their worksheet. A lookup that misses logs an error and gives
// the row of `keyDefault`.
template <class Key, class Row>
class DB_Table : public Framework::DB_Base {
 public:
  struct Entry {
    Key key{};
    Row row{};

    void Serialize(Framework::Archive& archive) {
      archive.Member("key", key);
      archive.Member("row", row);
    }
  };

  int Count() const { return static_cast<int>(dbs.size()); }
  const std::vector<Entry>& GetDB() const { return dbs; }
  bool CheckDatabase() const override { return !dbs.empty(); }

  // The row of `key` or null, and nothing logged.
  const Row* Find(const Key& key) const {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &dbs[found->second].row;
  }

  const Row& GetModel(const Key& key) const {
    if (const Row* row = Find(key)) return *row;
    LogTableMiss(tag, KeyText(key), Count());
    return Fallback();
  }

  // For filling the table: the row of `key`, added at the end if there is none yet.
  Row& Edit(const Key& key) {
    const auto [position, added] = positions.try_emplace(key, dbs.size());
    if (added) dbs.push_back({key});
    return dbs[position->second].row;
  }

  void Clear() {
    dbs.clear();
    positions.clear();
  }

  void Serialize(Framework::Archive& archive) override {
    archive.Member("dbs", dbs);
    positions.clear();
    for (size_t i = 0; i < dbs.size(); ++i) positions.emplace(dbs[i].key, i);
  }

  static std::string KeyText(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
      return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }

  Key keyDefault{};

 protected:
  // `tag` names the table in the log.
  DB_Table(std::string sheetName, std::string tag)
      : DB_Base(std::move(sheetName)), tag(std::move(tag)) {}

  const Row& Fallback() const {
    if (const Row* row = Find(keyDefault)) return *row;
    throw std::logic_error("The table " + sheetName + " has no fallback row");
  }

 private:
  std::string tag;
  std::vector<Entry> dbs;
  std::map<Key, size_t> positions;
};

}  // namespace Ostrel
