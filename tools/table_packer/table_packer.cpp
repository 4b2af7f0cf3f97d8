/*
 * Turns a folder of worksheets and JSON lists into the packed tables. PackTables fills a whole
 * TableSet, has it checked, serializes each table into memory and only then touches the asset
 * folder, so a mistake in the sources leaves the old tables in place. Overloads of Fill choose the
 * source: the template reads a worksheet, and the tables kept as JSON have overloads of their own.
 */
#include "table_packer/table_packer.h"

#include <algorithm>
#include <map>

#include "engine/core/json_reader.h"
#include "table_packer/pull_database.h"
#include "table_packer/table_checks.h"

namespace Ostrel {
namespace {

// Where every table's path leads.
constexpr std::string_view kTableFolder = "DB";

JsonReader OpenList(const Path& folder, const std::string& fileName) {
  const auto text = ReadFile(folder / fileName);
  if (!text) throw TableError("cannot read " + (folder / fileName).string());
  return JsonReader::Parse(*text, fileName);
}

std::vector<std::string> ReadPaths(const JsonReader& list) {
  std::vector<std::string> paths;
  for (const JsonReader& item : list.Items(1)) paths.push_back(item.String());
  return paths;
}

// Each list is keyed by a car type, and a part's material id is its position in it.
std::vector<PartSetupList> ReadPartLists(const JsonReader& kind) {
  // The order of the paths matters, since it decides the ids: inserting one in the middle of a
  // list shifts the material id of every part after it.
  std::vector<PartSetupList> lists;
  for (const std::string& name : kind.MemberNames()) {
    const auto carType = EnumFromName<CarType>(name);
    if (!carType) kind[name].Fail("there is no such car type");
    auto& parts = lists.emplace_back(PartSetupList{*carType}).parts;
    for (const std::string& path : ReadPaths(kind[name])) {
      // The size is read before the new part goes in, so the first path gets 0 and the second 1.
      parts.push_back({static_cast<int>(parts.size()), path});
    }
  }
  return lists;
}

// Serves the tables without a Fill of their own; for an exact match, overload resolution prefers
// the plain functions below to this template.
template <class Table>
void Fill(const Path& folder, Table& table) {
  PullDatabase(Worksheet::Open(folder, table.sheetName), table);
}

void Fill(const Path& folder, DB_Flag& table) {
  const JsonReader codes = OpenList(folder, table.sheetName + ".json");
  for (const JsonReader& item : codes.Items()) {
    const std::string code = item.String();
    // Tested before Edit, whose assignment would otherwise replace the earlier entry without a
    // word.
    if (table.Find(code)) item.Fail(code + " is listed twice");
    table.Edit(code) = {code, "flags/" + code};
  }
  if (!table.Find(table.keyDefault)) {
    codes.Fail("the fallback flag " + table.keyDefault + " is missing");
  }
}

void Fill(const Path& folder, DB_MapList& table) {
  table.maps_Android = ReadPaths(OpenList(folder, "maps.json"));
}

// A model's position in this list is matched with a car's id: CheckCar rejects a car whose id is
// not below the list's size.
void Fill(const Path& folder, DB_CarModule& table) {
  table.lstCarPlayerRenderConfig = ReadPaths(OpenList(folder, "car_models.json"));
}

void Fill(const Path& folder, DB_EquipmentConfig& table) {
  const JsonReader kinds = OpenList(folder, "equipment.json");
  kinds.AllowOnly({"wheels", "rears", "fronts", "paints", "lights"});
  table.dicWheel = ReadPartLists(kinds["wheels"]);
  table.dicRear = ReadPartLists(kinds["rears"]);
  table.dicFront = ReadPartLists(kinds["fronts"]);
  table.dicPaint = ReadPartLists(kinds["paints"]);
  table.dicLight = ReadPartLists(kinds["lights"]);
}

// The tables name one another's rows, so the packed ones are replaced all together or not at all.
void WriteTables(const Path& folder, const std::map<Path, std::string>& tables) {
  // A file that can't be read compares unequal to the text, so a missing table counts as changed.
  // One difference is enough to have the full set written again.
  const auto unchanged = [&](const auto& table) {
    return ReadFile(folder / table.first) == table.second;
  };
  if (std::ranges::all_of(tables, unchanged)) return;
  std::filesystem::create_directories(folder.parent_path());
  const std::error_code error = ReplaceFolder(folder, [&](const Path& draft) {
    for (const auto& [name, text] : tables) {
      // Writes into the draft folder, but the error names the final path, which is the one a user
      // knows.
      if (const std::error_code failed = ReplaceFile(draft / name, text)) {
        throw std::system_error(failed, "cannot write " + (folder / name).string());
      }
    }
  });
  if (error) throw std::system_error(error, "cannot replace " + folder.string());
}

}  // namespace

void PackTables(const Path& sourceFolder, const Path& assetFolder) {
  TableSet tables;
  tables.ForEachTable([&](const char*, auto& table) { Fill(sourceFolder, table); });
  // Needs all tables filled, because a row of one may name a row of any other.
  CheckTables(sourceFolder, tables);
  std::map<Path, std::string> packed;
  tables.ForEachTable([&](const char* path, auto& table) {
    // The table's path already begins with DB, which WriteTables gets as part of its folder.
    // Without this step, DB/x would end up as DB/DB/x.
    packed.emplace(Path(path).lexically_relative(kTableFolder),
                   Framework::Archive::Write(table).Dump());
  });
  WriteTables(assetFolder / kTableFolder, packed);
}

}  // namespace Ostrel
