#pragma once

#include "engine/os/files.h"

// What prepares a content server's folder. Each logs what it did, and why it could not.
namespace Ostrel {

namespace MapPacker {
// Checks a track file as the game will, and writes it to `folder` as a bundle of the same name.
bool PackTrack(const Path& track, const Path& folder);
}  // namespace MapPacker

namespace MetadataGenerator {
// Lists every map_N.bundle under level N, in level order.
bool GenerateMetadata(const Path& bundleFolder, const Path& metadataFolder);
}  // namespace MetadataGenerator

namespace MapRenamer {
// Turns map_21_<anything>.bundle into map_21.bundle, unless that name is taken.
bool RenameMapFiles(const Path& folder);
}  // namespace MapRenamer

}  // namespace Ostrel
