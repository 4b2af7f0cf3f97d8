/*
 * Brings up one run of the game from its launch options, in an order that matters. The data
 * folder, the clock and the settings come before ConnectLayers, which loads the saved progress.
 * Templates and scenes are registered before the boot scene is asked for.
 */
#include "app/game.h"

#include "engine/core/random.h"
#include "engine/os/device.h"
#include "engine/scene/scenes.h"
#include "platform/platform.h"
#include "data/keys.h"
#include "app/scenes.h"
#include "app/version.h"
#include "app/wiring.h"

namespace Ostrel {
namespace {

void SetUpDevice(const LaunchOptions& options) {
  Device& device = Device::Get();
  device.appVersion = GameVersion();
  device.appIdentifier = kAppIdentifier;
  device.UseDataFolder(options.dataFolder);
  if (options.now) device.clock.Set(*options.now);
}

void UseSettings(const Settings& settings) {
  Platform::Get().settings = settings;
  AdUnitKeys::bannerID = settings.bannerAdUnit;
  AdUnitKeys::interstitialID = settings.interstitialAdUnit;
  AdUnitKeys::rewardedID = settings.rewardedAdUnit;
  AdUnitKeys::openAppID = settings.appOpenAdUnit;
  AdsKeys::openAdsID = {settings.secondAppOpenAdUnit};
  AdsKeys::openAdsInterstitialID = {settings.secondInterstitialAdUnit};
}

}  // namespace

Game::Game(const LaunchOptions& options) {
  Device::KeepHeapCompact();
  Random::Game() = Random(options.seed);
  // Seeded with the first number of a throwaway generator, so that this stream differs from the
  // game's, takes nothing from it, and still repeats for the same seed.
  Random::Presentation() = Random(Random(options.seed).Next());
  world.SetScreenSize(PortraitPicture(options.size).size);
  SetUpDevice(options);
  UseSettings(options.settings);
  RegisterTemplates();
  ConnectLayers();
  RegisterScenes();
  Scenes::Load(SceneKeys::Boot);
}

}  // namespace Ostrel
