/*
 * Fills each design table from its JSON file when the singleton is created, and throws if a file
 * can't be parsed.
 */
#include "data/data_connector.h"

#include "engine/os/files.h"

namespace Ostrel {

void DataConnector::OnCreate() {
  SingletonDontDestroy::OnCreate();
  ForEachTable([](const char* path, auto& table) {
    const auto json = Json::TryParse(ReadFile(AssetPath(path)).value_or(""));
    if (!json) throw std::runtime_error("Cannot load " + AssetPath(path).string());
    Framework::Archive::Read(*json, table);
  });
}

}  // namespace Ostrel
