/*
 * Maps moments of the game to clip names and plays them on one of two sources. The PlayMusic_ and
 * PlayAudio_ methods go through StartMusic and PlaySound, which check the player's settings, while
 * StopMusic and PlayMusic act on the music source directly. OnCreate makes both sources, so it has
 * to run before anything plays.
 */
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/events/singleton.h"

namespace Ostrel {

// The music and the one-shot sounds, each heard only while its setting is on.
class AudioManager : public Framework::SingletonDontDestroy<AudioManager> {
 public:
  void OnCreate() override;

  void PlayMusic_Lobby() { StartMusic(musicLobbyClips); }
  void PlayMusic_InGame() { StartMusic(musicInGameClips); }
  // Each call picks afresh, so the answer may differ from the track that is playing and from the
  // last answer. A caller that needs one name throughout must keep it.
  std::string_view GetMusic_Lobby() const { return Pick(musicLobbyClips); }
  std::string_view GetMusic_InGame() const { return Pick(musicInGameClips); }
  // For the settings' switch: these keep whichever track was last chosen.
  void StopMusic() { music->Stop(); }
  // The setting isn't checked here, so that is up to the caller.
  void PlayMusic() { music->Play(); }

  void PlayAudio_Button() { PlaySound(buttonClip); }
  void PlayAudio_FinishRace() { PlaySound(finishRaceClip); }
  void PlayAudio_WinCheer() { PlaySound(winCheerClip); }
  void PlayAudio_UseNitro() { PlaySound(nitroClip); }
  void PlayAudio_UseShield() { PlaySound(shieldClip); }
  void PlayAudio_Reward() { PlaySound(rewardClip); }
  void PlayAudio_Upgrade() { PlaySound(upgradeClip); }
  void PlayAudio_Paint() { PlaySound(changeColorClip); }
  void PlayAudio_Light() { PlaySound(changeLightClip); }
  void PlayAudio_Front() { PlaySound(changeFrontClip); }
  void PlayAudio_Rear() { PlaySound(changeRearClip); }
  void PlayAudio_Wheel() { PlaySound(changeWheelClip); }
  void PlayAudio_Landing() { PlaySound(landingClip); }

  Ref<AudioSource> music;
  Ref<AudioSource> sound;

  // These are views and own no text. Literals last for the whole run, but a name built at run time
  // would have to be kept alive elsewhere.
  std::vector<std::string_view> musicLobbyClips = {"music_lobby_1", "music_lobby_2"};
  std::vector<std::string_view> musicInGameClips = {"music_race_1", "music_race_2"};
  std::string_view buttonClip = "button";
  std::string_view finishRaceClip = "finish_race";
  std::string_view nitroClip = "nitro";
  std::string_view shieldClip = "shield";
  std::string_view winCheerClip = "win_cheer";
  std::string_view rewardClip = "reward";
  std::string_view upgradeClip = "upgrade";
  std::string_view changeColorClip = "change_color";
  std::string_view changeLightClip = "change_light";
  std::string_view changeFrontClip = "change_front";
  std::string_view changeRearClip = "change_rear";
  std::string_view changeWheelClip = "change_wheel";
  std::string_view landingClip = "landing";
  // The cars play these two on their own sources.
  std::string_view carCrashClip = "car_crash";
  std::string_view trapCollisionClip = "trap_collision";

 private:
  static std::string_view Pick(const std::vector<std::string_view>& clips);
  void StartMusic(const std::vector<std::string_view>& clips);
  void PlaySound(std::string_view clip);
};

}  // namespace Ostrel
