/*
 * Counts the player's actions towards the seven-day event and tracks which days and boxes can be
 * claimed. Set7DayMission passes an action to the mission of that type, whose SetCount opens each
 * day with a target now reached. Experience goes another way: SetExp only adds it, and
 * CheckUnlockReward must run afterwards to open the boxes. OnLoad moves the day on and fills the
 * lists that the other methods index.
 */
#include "data/records/mission_prefs.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "framework/storage/archive.h"
#include "framework/utilities/helper.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/enum_names.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Archive;

namespace {

// Counted from the moment of the start: begun on the 1st at 15:00, the event ends on the 9th at
// 15:00.
constexpr int kDaysOpen = 8;

// Guards each index of `day - 1` below. With 7 entries, days 1 to 7 pass, while 0 and 8 log an
// error and give false.
bool HasDay(const std::vector<ItemState>& days, int day) {
  if (day < 1) {
    Log::Error("Check day in DayMissionPrefs: {}", day);
  } else if (day > std::ssize(days)) {
    // Logs the index and not the day: day 8 shows as 7.
    Log::Error("Check day in lstMissionPrefs: {}", day - 1);
  } else {
    return true;
  }
  return false;
}

}  // namespace

void DayMissionPrefs::SetCount() {
  count = AddSaturated(count, 1);
  const DB_7DayMission_Model& row = Tables().DB_7DayMission.GetModel(missionType);
  for (int day = 1; day <= std::ssize(lstMissionPrefs); ++day) {
    ItemState& state = lstMissionPrefs[day - 1];
    // Only locked days move, so a claimed one is never opened again. One count can open several
    // days: with targets 2, 3 and 3, the third action opens days 2 and 3.
    if (state != ItemState::LOCKED || count < row.MaxCount(day)) continue;
    state = ItemState::CAN_CLAIM;
    RaiseDot(DotKeys::Dot7DayMission);
  }
}

bool DayMissionPrefs::CanClaim(int day) const {
  return HasDay(lstMissionPrefs, day) && lstMissionPrefs[day - 1] == ItemState::CAN_CLAIM;
}

bool DayMissionPrefs::Claimed(int day) const {
  return HasDay(lstMissionPrefs, day) && lstMissionPrefs[day - 1] == ItemState::CLAIMED;
}

void DayMissionPrefs::Claim(int day) {
  // The state is not looked at, so a locked day would be claimed as well; asking CanClaim first is
  // up to the caller.
  if (!HasDay(lstMissionPrefs, day)) return;
  lstMissionPrefs[day - 1] = ItemState::CLAIMED;
  RaiseDot(DotKeys::Dot7DayMission);
}

void DayMissionPrefs::Serialize(Archive& archive) {
  archive.Member("missionType", missionType);
  archive.Member("count", count);
  archive.Member("lstMissionPrefs", lstMissionPrefs);
}

void DayMissionProgressPrefs::SetCanClaim() {
  itemState = ItemState::CAN_CLAIM;
  RaiseDot(DotKeys::Dot7DayMission);
}

void DayMissionProgressPrefs::Claim(bool gaveMainReward) {
  itemState = ItemState::CLAIMED;
  mainReward = gaveMainReward;
  RaiseDot(DotKeys::Dot7DayMission);
}

void DayMissionProgressPrefs::Serialize(Archive& archive) {
  archive.Member("id", id);
  archive.Member("itemState", itemState);
  archive.Member("mainReward", mainReward);
}

void Game7DayMissionPrefs::Active() {
  // A second call would otherwise push the end date back.
  if (active) return;
  active = true;
  timeEnded = DataManager::Instance().GetTimeNow().AddDays(kDaysOpen).ToBinary();
  Framework::Server::Get<On7DayMissionChanged>().Dispatch();
}

int Game7DayMissionPrefs::SecondsLeft() const {
  if (!active) return 0;
  return Framework::Helper::GetSecondFromTime(DataManager::Instance().GetTimeNow(),
                                              DateTime::FromBinary(timeEnded));
}

// `day` goes on counting after the event's last day, so it is capped here.
int Game7DayMissionPrefs::GetCurrentDay() const { return std::min(day, DB_7DayMission::kDays); }

void Game7DayMissionPrefs::Set7DayMission(MissionType missionType) {
  const auto mission =
      std::ranges::find(lstDayMissionPrefs, missionType, &DayMissionPrefs::missionType);
  // A type without a record is ignored, as are all types before the first load has filled the
  // list.
  if (mission != lstDayMissionPrefs.end()) mission->SetCount();
}

std::vector<DayMissionPrefs*> Game7DayMissionPrefs::GetMissionOfDay(int eventDay) {
  const DB_7DayMission& table = Tables().DB_7DayMission;
  std::vector<DayMissionPrefs*> missions;
  for (int key = 0; key < table.Count(); ++key) {
    if (table.GetModel(static_cast<MissionType>(key)).IsActive(eventDay)) {
      // Relies on each mission standing at the position of its type, as OnLoad lays them out. The
      // pointers lead into the list and last until it grows.
      missions.push_back(&lstDayMissionPrefs.at(key));
    }
  }
  return missions;
}

void Game7DayMissionPrefs::SetExp(int gained) { exp = AddSaturated(exp, gained); }

void Game7DayMissionPrefs::CheckUnlockReward() {
  for (DayMissionProgressPrefs& box : lstDayMissionProgressPrefs) {
    // A box already open but not yet claimed passes again, which just raises the dot once more.
    if (!box.Claimed() && Tables().DB_7DayMission_Box.GetModel(box.id).exp <= exp) {
      box.SetCanClaim();
    }
  }
}

bool Game7DayMissionPrefs::CanClaim() const {
  if (std::ranges::any_of(lstDayMissionProgressPrefs, &DayMissionProgressPrefs::CanClaim)) {
    return true;
  }
  for (const DayMissionPrefs& mission : lstDayMissionPrefs) {
    const DB_7DayMission_Model& row = Tables().DB_7DayMission.GetModel(mission.missionType);
    // Stops at the current day because SetCount also marks later ones: on day 3, a mission ready
    // for day 5 does not show as waiting.
    for (int eventDay = 1; eventDay <= GetCurrentDay(); ++eventDay) {
      if (mission.CanClaim(eventDay) && row.IsActive(eventDay)) return true;
    }
  }
  return false;
}

void Game7DayMissionPrefs::OnLoad() {
  // Before the lists grow, so the very first login is not counted.
  if (DataManager::Instance().isNextDay) {
    day = AddSaturated(day, 1);
    Set7DayMission(MissionType::Login);
  }
  // The first launch arrives with 0 and becomes day 1.
  day = std::max(day, 1);

  auto& missions = lstDayMissionPrefs;
  for (int key = static_cast<int>(missions.size()); key < Tables().DB_7DayMission.Count(); ++key) {
    missions.push_back({.missionType = static_cast<MissionType>(key)});
  }
  for (DayMissionPrefs& mission : missions) {
    auto& days = mission.lstMissionPrefs;
    // Adds missing days as locked, but never cuts a longer saved list.
    days.resize(std::max<size_t>(days.size(), DB_7DayMission::kDays), ItemState::LOCKED);
  }
  auto& boxes = lstDayMissionProgressPrefs;
  for (int id = static_cast<int>(boxes.size()); id < Tables().DB_7DayMission_Box.Count(); ++id) {
    boxes.push_back({.id = id});
  }
}

void Game7DayMissionPrefs::Serialize(Archive& archive) {
  archive.Member("day", day);
  archive.Member("exp", exp);
  archive.Member("timeEnded", timeEnded);
  archive.Member("active", active);
  archive.Member("lstDayMissionPrefs", lstDayMissionPrefs);
  archive.Member("lstDayMissionProgressPrefs", lstDayMissionProgressPrefs);
}

}  // namespace Ostrel
