/*
 * Runs one command, picked by the first word and given a folder as the second. RunCommand tells
 * three results apart: true, false for work that failed, and nothing for words it can't use, which
 * brings up the usage text. The exit code is 0 for true and 1 for the rest, exceptions included.
 */
#include <iostream>
#include <span>
#include <thread>

#include "engine/os/device.h"
#include "engine/os/files.h"
#include "map_tool/map_bundle_test_loader.h"
#include "map_tool/server_files.h"

namespace Ostrel {
namespace {

constexpr char kUsage[] = R"(Prepares the files of a content server; see docs/content_server.md.

  map_tool pack FOLDER TRACK.json...   checks each track and writes it as a bundle
  map_tool rename FOLDER               turns map_N_anything.bundle into map_N.bundle
  map_tool list FOLDER [LIST_FOLDER]   writes metadata.json
  map_tool try DATA_FOLDER [URL]       downloads map_21.bundle and builds it
)";
constexpr char kDevelopmentServer[] = "http://localhost:8000/";

bool Pack(const Path& folder, std::span<const std::string> tracks) {
  bool allPacked = true;
  // `&=` still calls PackTrack after a failure, so one bad track doesn't hold up the others.
  for (const std::string& track : tracks) allPacked &= MapPacker::PackTrack(track, folder);
  return allPacked;
}

bool TryServer(const Path& dataFolder, const std::string& url) {
  World world;
  Device::Get().UseDataFolder(dataFolder);
  // The loader appends the bundle's name directly, so the address has to end in a slash.
  auto& loader =
      Object::Create("Loader").Add<MapBundleTestLoader>(url.ends_with('/') ? url : url + '/');
  while (!loader.IsFinished()) {
    world.RunFrame(Time::kStep);
    std::this_thread::sleep_for(std::chrono::duration<float>(Time::kStep));
  }
  // Being finished covers failure too; only a filled instance means that the map was built.
  return static_cast<bool>(loader.instance);
}

// Nothing if the words are no command.
std::optional<bool> RunCommand(std::span<const std::string> words) {
  if (words.size() < 2) return std::nullopt;
  const std::string& command = words[0];
  const Path folder = words[1];
  const auto rest = words.subspan(2);
  if (command == "pack") return Pack(folder, rest);
  if (command == "rename" && rest.empty()) return MapRenamer::RenameMapFiles(folder);
  // Comes after pack, which takes any number of tracks; the commands below take one more word at
  // most.
  if (rest.size() > 1) return std::nullopt;
  // Without LIST_FOLDER the last word is FOLDER itself, so the list lands beside the bundles.
  if (command == "list") return MetadataGenerator::GenerateMetadata(folder, words.back());
  if (command == "try") return TryServer(folder, rest.empty() ? kDevelopmentServer : rest[0]);
  return std::nullopt;
}

}  // namespace
}  // namespace Ostrel

int main(int argc, char** argv) {
  Ostrel::FailWritesRatherThanDie();
  try {
    const auto succeeded = Ostrel::RunCommand(std::vector<std::string>(argv + 1, argv + argc));
    if (!succeeded) std::cerr << Ostrel::kUsage;
    return succeeded.value_or(false) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
