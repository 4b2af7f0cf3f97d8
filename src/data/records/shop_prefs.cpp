/*
 * Keeps the player's balances, the packs offered and obtained, the rating prompt, the free video
 * counts and the removal of ads. Changes that other code listens for follow one order: the field
 * is written first, then an event goes out through Server, so a listener that reads the record
 * sees the new state. Currency goes through two shared templates, and most pack flags through one
 * helper. The OnLoad methods act on the new day reported by DataManager, which must be settled
 * before they run, as must the player's level in GameInfoPrefs.
 */
#include "data/records/shop_prefs.h"

#include "engine/core/math.h"
#include "framework/storage/archive.h"
#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {

using Framework::Archive;
using Framework::Server;

namespace {

// Both limits are read in GamePackagePrefs::OnLoad: level 12 itself qualifies, and a count of 3
// ends the prompts.
constexpr int kFirstRatingLevel = 12;
constexpr int kMostStartUpPrompts = 3;

// The number comes as a double, so the sum of two ints cannot overflow before ToInt turns it back.
// Changed picks the channel, and the event carries the new balance, not the difference: 100 plus
// 50 dispatches 150. A change in coins also calls RaiseUpgradeDots, for spending as well as
// earning, since Spend ends here too.
template <class Changed>
void Add(int& balance, double number) {
  balance = ToInt(balance + number);
  Server::Get<Changed>().Dispatch(balance);
  if constexpr (std::is_same_v<Changed, OnCoinChanged>) RaiseUpgradeDots();
}

// The balance is checked before anything is written, so a refusal sends no event. Spending exactly
// what is there is allowed: 100 from 100 leaves 0 and gives true, while 101 from 100 gives false
// and leaves 100.
template <class Changed>
bool Spend(int& balance, double number) {
  if (balance < number) return false;
  Add<Changed>(balance, -number);
  return true;
}

// The event names the pack but not the flag. Offering the car pack and unlocking it send the same
// PackageType::CarPack, so a listener has to read the record to tell them apart. It is sent even
// when the flag was already set.
void SetAndAnnounce(bool& flag, PackageType pack) {
  flag = true;
  Server::Get<OnPackageChanged>().Dispatch(pack);
}

}  // namespace

void GameCurrencyPrefs::AddCoin(int number) { Add<OnCoinChanged>(coin, number); }
void GameCurrencyPrefs::AddNitro(int number) { Add<OnNitroChanged>(nitro, number); }
void GameCurrencyPrefs::AddShield(int number) { Add<OnShieldChanged>(shield, number); }
void GameCurrencyPrefs::AddTicket(int number) { Add<OnTicketChanged>(ticket, number); }

bool GameCurrencyPrefs::SubCoin(int number) { return Spend<OnCoinChanged>(coin, number); }
bool GameCurrencyPrefs::SubNitro(int number) { return Spend<OnNitroChanged>(nitro, number); }
bool GameCurrencyPrefs::SubShield(int number) { return Spend<OnShieldChanged>(shield, number); }
bool GameCurrencyPrefs::SubTicket(int number) { return Spend<OnTicketChanged>(ticket, number); }

void GameCurrencyPrefs::Serialize(Archive& archive) {
  archive.Member("coin", coin);
  archive.Member("nitro", nitro);
  archive.Member("shield", shield);
  archive.Member("ticket", ticket);
}

void GamePackagePrefs::SetActive_StarterPack() {
  SetAndAnnounce(starterPack_Active, PackageType::StarterPack_1);
}

void GamePackagePrefs::SetActive_CarPack() { SetAndAnnounce(carPack_Active, PackageType::CarPack); }

void GamePackagePrefs::SetActive_VipPack() { SetAndAnnounce(vipPack_Active, PackageType::VIPPack); }

void GamePackagePrefs::SetUnlockVipPack() { SetAndAnnounce(vipPackUnlocked, PackageType::VIPPack); }

void GamePackagePrefs::SetUnlockCarPack() { SetAndAnnounce(carPackUnlocked, PackageType::CarPack); }

void GamePackagePrefs::SetUnlockStarterPack_1() {
  SetAndAnnounce(starterPack_1Unlocked, PackageType::StarterPack_1);
}

void GamePackagePrefs::SetUnlockStarterPack_2() {
  SetAndAnnounce(starterPack_2Unlocked, PackageType::StarterPack_2);
}

void GamePackagePrefs::SetUnlockSpecialOffer() {
  SetAndAnnounce(specialOfferUnlocked, PackageType::SpecialOffer);
}

void GamePackagePrefs::SetUnlockX3Coin() {
  x3CoinUnlocked = true;
  Server::Get<OnPackInShopChanged>().Dispatch();
}

void GamePackagePrefs::SetUnlockStartWithNitro() {
  startWithNitroUnlocked = true;
  Server::Get<OnPackInShopChanged>().Dispatch();
}

// Stores the level that OnLoad compares with: after a call at level 14, no new start-up prompt
// falls due until the level is 15 or more.
void GamePackagePrefs::SetLevelPreRate() { currentLevelPreRate = Progress().GameInfoPrefs.level; }

bool GamePackagePrefs::CheckShowRateStartup() {
  if (!acceptShowRateStartup) return false;
  // Cleared as it is read, so a second call gives false. The prompt is counted here and not when
  // it falls due, so one that was never asked for does not use up a turn.
  acceptShowRateStartup = false;
  countTimesShowRateAtStartUp = AddSaturated(countTimesShowRateAtStartUp, 1);
  return true;
}

void GamePackagePrefs::OnLoad() {
  const int level = Progress().GameInfoPrefs.level;
  const bool mayAsk = !stopShowRate && countTimesShowRateAtStartUp < kMostStartUpPrompts;
  const bool hasPlayedOn = level >= kFirstRatingLevel && currentLevelPreRate < level;
  // Raises the flag but never lowers it. Because the flag is serialized with the rest, a prompt
  // that fell due stays due in later loads until CheckShowRateStartup takes it, even if that is
  // not a new day.
  if (DataManager::Instance().isNextDay && mayAsk && hasPlayedOn) acceptShowRateStartup = true;
}

void GamePackagePrefs::Serialize(Archive& archive) {
  archive.Member("vipPackUnlocked", vipPackUnlocked);
  archive.Member("carPackUnlocked", carPackUnlocked);
  archive.Member("starterPack_1Unlocked", starterPack_1Unlocked);
  archive.Member("starterPack_2Unlocked", starterPack_2Unlocked);
  archive.Member("specialOfferUnlocked", specialOfferUnlocked);
  archive.Member("x3CoinUnlocked", x3CoinUnlocked);
  archive.Member("startWithNitroUnlocked", startWithNitroUnlocked);
  archive.Member("stopShowRate", stopShowRate);
  archive.Member("starterPack_Active", starterPack_Active);
  archive.Member("carPack_Active", carPack_Active);
  archive.Member("vipPack_Active", vipPack_Active);
  archive.Member("rate_FirstTimes_Active", rate_FirstTimes_Active);
  archive.Member("rate_SecondTimes_Active", rate_SecondTimes_Active);
  archive.Member("acceptShowRateStartup", acceptShowRateStartup);
  archive.Member("currentLevelPreRate", currentLevelPreRate);
  archive.Member("countTimesShowRateAtStartUp", countTimesShowRateAtStartUp);
}

void GameShopPrefs::ResetTimeFreeVideo() {
  countTimesFreeVideo_Coin = 0;
  countTimesFreeVideo_Nitro = 0;
  countTimesFreeVideo_Shield = 0;
}

void GameShopPrefs::SetTimesFreeVideo_Coin() {
  countTimesFreeVideo_Coin = AddSaturated(countTimesFreeVideo_Coin, 1);
}

void GameShopPrefs::SetTimesFreeVideo_Nitro() {
  countTimesFreeVideo_Nitro = AddSaturated(countTimesFreeVideo_Nitro, 1);
}

void GameShopPrefs::SetTimesFreeVideo_Shield() {
  countTimesFreeVideo_Shield = AddSaturated(countTimesFreeVideo_Shield, 1);
}

void GameShopPrefs::Activate() {
  active = true;
  Server::Get<OnShopChanged>().Dispatch();
}

void GameShopPrefs::OnLoad() {
  // The counts cover one day of play, so a restart on the same day keeps them.
  if (DataManager::Instance().isNextDay) ResetTimeFreeVideo();
}

void GameShopPrefs::Serialize(Archive& archive) {
  archive.Member("countTimesFreeVideo_Coin", countTimesFreeVideo_Coin);
  archive.Member("countTimesFreeVideo_Nitro", countTimesFreeVideo_Nitro);
  archive.Member("countTimesFreeVideo_Shield", countTimesFreeVideo_Shield);
  archive.Member("active", active);
}

void GameNoAdsPrefs::Activate() { SetAndAnnounce(active, PackageType::NoAds_1); }

// Sends NoAds_1 whichever pack led here, so listeners to that type also hear of packs 2 and 3.
void GameNoAdsPrefs::SetRemoveBanner() {
  isRemoveBanner = true;
  Server::Get<OnBannerChanged>().Dispatch();
  Server::Get<OnPackageChanged>().Dispatch(PackageType::NoAds_1);
}

void GameNoAdsPrefs::SetRemoveInter() {
  isRemoveInter = true;
  Server::Get<OnInterChanged>().Dispatch();
  Server::Get<OnPackageChanged>().Dispatch(PackageType::NoAds_1);
}

// Removes the inter ads alone; isRemoveBanner is left as it was, so IsRemoveBannerAndInter does
// not turn true through this pack by itself.
void GameNoAdsPrefs::UnlockPack_1() {
  unlockPack_1 = true;
  SetRemoveInter();
  Server::Get<OnPackageChanged>().Dispatch(PackageType::NoAds_1);
}

void GameNoAdsPrefs::UnlockPack_2() {
  // Set before the two calls below, which send events of their own: a listener to those already
  // finds the pack unlocked. NoAds_2 goes out last, when both removals are in place.
  unlockPack_2 = true;
  SetRemoveBanner();
  SetRemoveInter();
  Server::Get<OnPackageChanged>().Dispatch(PackageType::NoAds_2);
}

void GameNoAdsPrefs::UnlockPack_3() {
  unlockPack_3 = true;
  SetRemoveBanner();
  SetRemoveInter();
  Server::Get<OnPackageChanged>().Dispatch(PackageType::NoAds_3);
  // Pack 3 is the one of the three that also announces on OnPackInShopChanged, as the triple coin
  // and nitro start unlocks do.
  Server::Get<OnPackInShopChanged>().Dispatch();
}

void GameNoAdsPrefs::Serialize(Archive& archive) {
  archive.Member("isRemoveBanner", isRemoveBanner);
  archive.Member("isRemoveInter", isRemoveInter);
  archive.Member("unlockPack_1", unlockPack_1);
  archive.Member("unlockPack_2", unlockPack_2);
  archive.Member("unlockPack_3", unlockPack_3);
  archive.Member("active", active);
}

}  // namespace Ostrel
