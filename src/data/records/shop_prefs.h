#pragma once

#include "framework/storage/base_prefs.h"

// What the player has to spend, has been offered and has taken. Changes are announced on the
// channels of data/events.h.
namespace Ostrel {

// Spending more than the balance changes nothing and gives false.
struct GameCurrencyPrefs : Framework::BasePrefs {
  int coin = 0;
  int nitro = 0;
  int shield = 0;
  int ticket = 0;

  void AddCoin(int number);
  void AddNitro(int number);
  void AddShield(int number);
  void AddTicket(int number);
  bool SubCoin(int number);
  bool SubNitro(int number);
  bool SubShield(int number);
  bool SubTicket(int number);

  void OnLoad() override {}
  void Serialize(Framework::Archive& archive) override;
};

struct GamePackagePrefs : Framework::BasePrefs {
  // Obtained.
  bool vipPackUnlocked = false;
  bool carPackUnlocked = false;
  bool starterPack_1Unlocked = false;
  bool starterPack_2Unlocked = false;
  bool specialOfferUnlocked = false;
  bool x3CoinUnlocked = false;
  bool startWithNitroUnlocked = false;

  // On offer on the home screen.
  bool starterPack_Active = false;
  bool carPack_Active = false;
  bool vipPack_Active = false;

  // The rating prompt.
  bool stopShowRate = false;
  bool rate_FirstTimes_Active = false;
  bool rate_SecondTimes_Active = false;
  bool acceptShowRateStartup = false;
  int currentLevelPreRate = 0;
  int countTimesShowRateAtStartUp = 0;

  void SetActive_StarterPack();
  void SetActive_CarPack();
  void SetActive_VipPack();

  void SetUnlockVipPack();
  void SetUnlockCarPack();
  void SetUnlockStarterPack_1();
  void SetUnlockStarterPack_2();
  void SetUnlockSpecialOffer();
  void SetUnlockX3Coin();
  void SetUnlockStartWithNitro();

  void SetActive_Rate_FirstTimes() { rate_FirstTimes_Active = true; }
  void SetActive_Rate_SecondTimes() { rate_SecondTimes_Active = true; }
  void SetStopShowRate() { stopShowRate = true; }
  void SetLevelPreRate();
  // True once for each start-up prompt that falls due.
  bool CheckShowRateStartup();

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

struct GameShopPrefs : Framework::BasePrefs {
  int countTimesFreeVideo_Coin = 0;
  int countTimesFreeVideo_Nitro = 0;
  int countTimesFreeVideo_Shield = 0;
  bool active = false;

  void ResetTimeFreeVideo();
  void SetTimesFreeVideo_Coin();
  void SetTimesFreeVideo_Nitro();
  void SetTimesFreeVideo_Shield();
  void Activate();

  void OnLoad() override;
  void Serialize(Framework::Archive& archive) override;
};

struct GameNoAdsPrefs : Framework::BasePrefs {
  bool isRemoveBanner = false;
  bool isRemoveInter = false;  // Covers the app-open ad too.
  bool unlockPack_1 = false;
  bool unlockPack_2 = false;
  bool unlockPack_3 = false;
  bool active = false;

  void Activate();
  void SetRemoveBanner();
  void SetRemoveInter();
  void UnlockPack_1();
  void UnlockPack_2();
  void UnlockPack_3();
  bool IsRemoveBannerAndInter() const { return isRemoveBanner && isRemoveInter; }

  void OnLoad() override {}
  void Serialize(Framework::Archive& archive) override;
};

}  // namespace Ostrel
