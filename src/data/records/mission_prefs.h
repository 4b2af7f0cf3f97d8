#pragma once

#include <cstdint>
#include <vector>

#include "framework/storage/base_prefs.h"
#include "data/enums.h"

namespace Ostrel {

// One mission of the seven-day event. Days count from 1; one outside the event logs an error.
struct DayMissionPrefs {
  MissionType missionType = MissionType::Login;
  int count = 0;  // Since the first launch: each day's target is a running total.
  std::vector<ItemState> lstMissionPrefs;

  // Counts one action. Days still to come are marked too; the screen holds them back.
  void SetCount();
  bool CanClaim(int day) const;
  bool Claimed(int day) const;
  void Claim(int day);

  void Serialize(Framework::Archive& archive);
};

// One box along the event's bar.
struct DayMissionProgressPrefs {
  int id = 0;
  ItemState itemState = ItemState::LOCKED;
  bool mainReward = false;  // It gave its main prize and not the second list.

  bool CanClaim() const { return itemState == ItemState::CAN_CLAIM; }
  bool Claimed() const { return itemState == ItemState::CLAIMED; }
  void SetCanClaim();
  void Claim(bool gaveMainReward);

  void Serialize(Framework::Archive& archive);
};

// The seven-day event. Days and actions are counted whether or not it is running.
struct Game7DayMissionPrefs : Framework::BasePrefs {
  int day = 0;  // 1 on the first day of play.
  int exp = 0;
  int64_t timeEnded = 0;  // A binary date; 0 until the event starts.
  bool active = false;
  std::vector<DayMissionPrefs> lstDayMissionPrefs;
  std::vector<DayMissionProgressPrefs> lstDayMissionProgressPrefs;

  // Starts the event, which then runs for eight days.
  void Active();
  // Zero or less once it is over, and before it has started.
  int SecondsLeft() const;
  bool Closed() const { return SecondsLeft() <= 0; }
  int GetCurrentDay() const;

  // Counts one action of the player's.
  void Set7DayMission(MissionType missionType);
  std::vector<DayMissionPrefs*> GetMissionOfDay(int eventDay);
  void SetExp(int gained);
  // Opens the boxes that the points have reached.
  void CheckUnlockReward();
  // Whether a box, or a mission of a day already reached, is waiting.
  bool CanClaim() const;

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

}  // namespace Ostrel
