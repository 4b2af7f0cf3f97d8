#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Ostrel {

class CarAIManager;
class CarBase;
class CarPlayer;
class Lobby;
class Map;
class RaceCamera;
struct CarMaterialPrefs;

// Runs the race scene: builds the race for the player's level, starts it, and when it is over leads
// through the result's screens to the next one.
class GamePlay : public Component {
 public:
  // Empty outside the race scene.
  static inline Ref<GamePlay> Instance;

  // Discards the race there is, builds one for the stored level and opens the lobby, or the garage.
  void InitGame(bool isShowGarage);
  void StartMovement();
  // The player's car has rolled to a stop. Counts once in a race.
  void GameOver();

  // The HUD has already taken the price.
  void OnNitro();
  void OnShield();

  // From the player's car to the HUD, once a race has been started.
  void SetSpeedUI(float fingerDownValue, int maxSpeed) { OnSetSpeedUI(fingerDownValue, maxSpeed); }
  void SetRoadProgress(float value) { OnRoadProgress(value); }
  void SetOnHitToTrap() { OnHitToTrap(); }

  // In milliseconds, if the player's settings allow it.
  void Vibrate(int value);
  void ChangeCameraEndPoint();
  void RefreshCarPoint();
  void MoveToEndPoint();
  void OnChallenge();
  void Reload();
  void ResetAmbientColor();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Ref<RaceCamera> camera;
  Ref<CarAIManager> carAIManager;
  Ref<CarPlayer> carPlayer;
  // All the scene has, and the first so many of them that the map has room for.
  std::vector<Ref<CarBase>> carComputers_Default;
  std::vector<Ref<CarBase>> carComputers;
  Ref<Map> map;
  int level = 1;
  bool gameOver = false;

 private:
  void ClearRace();
  Routine ReturnMemoryOfClearedRace();
  void SpawnMap();
  void SpawnCars();
  void OpenGarage();
  void OpenHud();

  // The result chain, in game_play_result.cpp.
  Routine ShowResult();
  void OnShowGacha(Action<> onComplete);
  void AddExperience(int exp);
  Routine ShowRewardProgress(CarMaterialPrefs* part);
  void FadeToNextRace();
  void OnFadeIn(Action<> onComplete);

  Ref<Lobby> lobby;
  // While it runs, input is blocked and a screen of the chain is about to open.
  RoutineHandle nextScreen;
  Action<float, int> OnSetSpeedUI;
  Action<float> OnRoadProgress;
  Action<> OnHitToTrap;
};

// Makes GamePlay, the cars and the camera. The first race is built in the scene's first frame.
GamePlay& BuildRace();

}  // namespace Ostrel
