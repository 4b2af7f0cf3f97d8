/*
 * Builds a race, starts it and clears it away for the next one. InitGame is the hub: it reads the
 * stored level, clears the old race, makes the map, seats the cars, then sets up the computer
 * cars' manager and the camera. The order matters, because later steps read the level, map and
 * carComputers that earlier ones have set. It ends in the lobby or the garage, from where
 * StartMovement sets the cars off and links the player's car to the HUD. The cars are made once,
 * in BuildRace, and serve race after race, while the map is made anew.
 */
#include "race/flow/game_play.h"

#include "engine/core/log.h"
#include "engine/os/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/pools.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "framework/utilities/helper.h"
#include "data/data_manager.h"
#include "services/ads/app_open_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/audio_manager.h"
#include "services/manager.h"
#include "screens/hud/popup_game_play.h"
#include "screens/lobby/popup_challenge.h"
#include "screens/lobby/popup_main_menu.h"
#include "screens/lobby/popup_menu_select.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/overlays/popup_fade.h"
#include "race/camera/race_camera.h"
#include "race/car/car_info.h"
#include "race/car/car_templates.h"
#include "race/computer/car_ai_manager.h"
#include "race/flow/lobby.h"
#include "race/flow/name_tags.h"
#include "race/layers.h"
#include "race/maps/map_manager.h"
#include "race/track/map.h"
#include "race/tuning.h"

namespace Ostrel {
namespace {

constexpr int kComputerCars = 5;
constexpr int kCarModels = 20;
constexpr int kPlayerStartRank = 2;
constexpr float kGridSettleTime = 0.1f;
// Enough that none has to be made in mid-race.
constexpr int kSparksInStock = 16;

// Every model but the player's, shuffled.
std::vector<int> ComputerSkinIds() {
  // Ids run from 0 to 19. With car 7 selected, 19 are left, each of them once, so no two rivals in
  // a race share a model.
  std::vector<int> ids;
  for (int id = 0; id < kCarModels; ++id) {
    if (id != Progress().GameCarPrefs.carSelectedID) ids.push_back(id);
  }
  Framework::Helper::Shuffle(ids);
  return ids;
}

}  // namespace

void GamePlay::OnCreate() {
  Instance = *this;
  carAIManager = GetObject().Get<CarAIManager>();
  lobby = GetObject().Get<Lobby>();
}

void GamePlay::OnFirstFrame() {
  AppOpenAdsManager::Instance().SetActiveForeground();
  Pools::Reserve(PoolKeys::hit_wall, carPlayer->hitToWallTemplate, kSparksInStock);
  InitGame(false);
  // InitGame has to run first, since it is what fills in the level. Level 1 is logged here, level
  // 2 is not.
  if (level < 2) AnalyticsManager::Instance().LogEventProperties_Level(level);
}

// Runs in the lobby too: nothing here asks whether a race is under way.
void GamePlay::OnLateFrame() { carAIManager->OnUpdate(); }

void GamePlay::InitGame(bool isShowGarage) {
  level = Progress().GameInfoPrefs.level;
  ClearRace();
  SpawnMap();
  // SpawnCars takes the rank information of all cars from the same Manager, so this call goes
  // before it.
  Manager::Instance().GetRank(kPlayerStartRank);
  SpawnCars();
  carAIManager->Init(*this);
  camera->Init(*carPlayer, *map->roadSpline);
  AudioManager::Instance().PlayMusic_Lobby();
  if (isShowGarage) {
    OpenGarage();
  } else {
    PopupFade::Show(false, {});
    lobby->ShowPopupMainMenu(true);
  }
  // SpawnCars has already placed the cars. A moment later this puts them back on their points,
  // whatever has moved them in between.
  Tweens::DelayedCall(*this, kGridSettleTime, &GamePlay::RefreshCarPoint);
}

void GamePlay::ClearRace() {
  gameOver = false;
  // A race may be discarded at any point, and must leave nothing of its own on the screen.
  PopupGamePlay::Dismiss();
  // The routines held in nextScreen put up the block and take it down themselves further on. One
  // that is stopped halfway never gets that far, so the block is taken down for it here.
  if (nextScreen.IsRunning()) PopupBlockOperation::Dismiss();
  nextScreen.Stop();
  if (map) {
    // It lingers to the end of the frame, and must not be driven on meanwhile.
    map->GetObject().SetActive(false);
    map->GetObject().Destroy();
    // Its meshes go at once, or the next map would be built on top of their memory.
    for (const auto& renderer : map->GetObject().GetAllInChildren<MeshRenderer>()) {
      renderer->SetMesh(nullptr);
    }
    StartRoutine(ReturnMemoryOfClearedRace());
  }
  carPlayer->Active(false);
  // This is still the last race's list, which SpawnCars fills again. Before the first race it is
  // empty.
  for (const Ref<CarBase>& car : carComputers) car->Active(false);
}

// A race leaves holes all through the heap, which the allocator would keep: the game's share of
// the phone's memory would then creep up race after race.
Routine GamePlay::ReturnMemoryOfClearedRace() {
  co_await EndOfFrame();
  // The map is destroyed at the end of that frame.
  co_await NextFrame();
  Device::ReturnFreedMemory();
}

void GamePlay::SpawnMap() {
  MapManager& maps = MapManager::Instance();
  map = Templates::Instantiate("Map", maps.GetMap(level)).Require<Map>();
  maps.CheckLoadMapFromServer(level, true);
}

void GamePlay::SpawnCars() {
  // All are put away first, so that those without a seat stay hidden. With 5 cars and a map of 3
  // computer points, seats is 3: the first three cars are switched on again below, the last two
  // are not.
  for (const Ref<CarBase>& car : carComputers_Default) {
    car->ChangeCarState(CarBase::CarState::Start);
    car->GetObject().SetActive(false);
  }
  const size_t seats = std::min(map->computerPoints.size(), carComputers_Default.size());
  carComputers = carComputers_Default;
  carComputers.resize(seats);
  // Pairs each car in carComputers with a point of the map, so it has to follow the resize: a car
  // beyond the last point would make at() fail.
  RefreshCarPoint();

  const Manager& manager = Manager::Instance();
  carPlayer->Init(0, *this, *map->applyTarget_Player, manager.GetPlayerRankInfo());
  const std::vector<int> skinIds = ComputerSkinIds();
  for (size_t i = 0; i < seats; ++i) {
    // Car i takes point i, frame i and skin i, so the map needs at least as many frames as there
    // are seats.
    ApplyTarget& frame = *map->applyTarget_Computers.at(i);
    Tuning::Apply(frame);
    carComputers[i]->GetObject().SetActive(true);
    carComputers[i]->Init(skinIds.at(i), *this, frame,
                          manager.GetComputerRankInfo(static_cast<int>(i)));
  }
}

void GamePlay::RefreshCarPoint() {
  carPlayer->GetObject().SetPosition(map->carPoint->Position());
  for (size_t i = 0; i < carComputers.size(); ++i) {
    carComputers[i]->GetObject().SetPosition(map->computerPoints.at(i)->Position());
  }
}

void GamePlay::OpenGarage() {
  GameCarPrefs& garage = Progress().GameCarPrefs;
  const CarPrefs* car = garage.GetCarPrefs(garage.carSelectedID);
  // A missing record is treated like a car that needs no upgrade: both lead to the storage page,
  // opened at the wheels.
  if (car && car->NeedUpgrade()) return lobby->OnButtonCarUpgrade();
  lobby->OnButtonStorage(true, MaterialType::Wheel);
}

void GamePlay::StartMovement() {
  // Only a player's car still waiting at the start can set off a race. In any other state the call
  // changes nothing.
  if (!carPlayer->IsCarState(CarBase::CarState::Start)) return;
  Log::Info("Race {} has started", level);
  // The garage may have been visited since the race was built.
  carPlayer->RefreshMaxSpeed();
  carPlayer->OnStart();
  carPlayer->playerInput->SetFirstTime();
  for (const Ref<CarBase>& car : carComputers) car->OnStart();
  OpenHud();
  carAIManager->OnStart();
  AudioManager::Instance().PlayMusic_InGame();
  if (Progress().GamePackagePrefs.startWithNitroUnlocked) carPlayer->DelaySetStartNitro(true);
}

void GamePlay::OpenHud() {
  PopupMainMenu::Dismiss();
  PopupGamePlay::Show(level, {*this, &GamePlay::OnNitro}, {*this, &GamePlay::OnShield});
  PopupMenuSelect::Dismiss();
  // The HUD must have been shown by now, as its Instance is used at once. The three actions below
  // are bound anew for each race, because ClearRace dismisses the HUD that they pointed to.
  PopupGamePlay& hud = *PopupGamePlay::Instance;
  carPlayer->InitCarRank(*hud.carRank);
  OnSetSpeedUI = {hud, &PopupGamePlay::SetSpeedUI};
  OnRoadProgress = {hud, &PopupGamePlay::SetRoadProgress};
  OnHitToTrap = {hud, &PopupGamePlay::OnHitTrap};
}

void GamePlay::OnNitro() {
  carPlayer->SetNitro(true);
  Progress().GameQuestPrefs.SetQuest(QuestType::UseNitro);
  Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::UseNitro);
}

void GamePlay::OnShield() {
  carPlayer->SetShield(true, 0);
  Progress().GameQuestPrefs.SetQuest(QuestType::UseShield);
  Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::UseShield);
  AudioManager::Instance().PlayAudio_UseShield();
}

void GamePlay::Vibrate(int value) {
  if (Progress().GameSettingPrefs.vibration) Device::Get().Vibrate(value);
}

void GamePlay::ChangeCameraEndPoint() {
  camera->SetRigActive(false);
  map->end->SetActiveCamera(true);
}

void GamePlay::MoveToEndPoint() { carPlayer->ChangeCarState(CarBase::CarState::MoveToEndPoint); }

void GamePlay::OnChallenge() { PopupChallenge::Show(); }

// Goes back through the boot scene, whereas InitGame rebuilds the race within the present one.
void GamePlay::Reload() { Scenes::Load(SceneKeys::Boot); }

void GamePlay::ResetAmbientColor() {
  Renderer::Get().atmosphere.ambient = {kWhite, kWhite, kWhite};
}

GamePlay& BuildRace() {
  SetUpRaceLayers();
  Object& root = Object::Create("GamePlay");
  // GamePlay::OnCreate looks up CarAIManager and Lobby on its own object, so both are added before
  // it. Lobby and NameTags look for GamePlay only when they need it, and so can come earlier.
  root.Add<CarAIManager>();
  root.Add<Lobby>();
  root.Add<NameTags>();
  GamePlay& race = root.Add<GamePlay>();
  // The cars and the camera are filled in after GamePlay has been added, so OnCreate must not
  // touch them. OnFirstFrame is the first to use them.
  race.carPlayer = BuildPlayerCar();
  for (int i = 0; i < kComputerCars; ++i)
    race.carComputers_Default.emplace_back(BuildComputerCar());
  // After the cars, so that in each frame it sees where they have got to.
  race.camera = BuildRaceCamera();
  return race;
}

}  // namespace Ostrel
