/*
 * Collect queues a burst and books its amount in `owed` under one serial number, so the flight of
 * the icons and the adding of the amount run apart. PlayBursts takes the bursts off the queue in
 * order and releases pooled icons at intervals, while a delayed call adds the amount. That call, a
 * save and the closing of the popup all go through Grant, and whichever comes first takes the
 * entry out.
 */
#include "screens/rewards/popup_collect_item.h"

#include "engine/scene/pools.h"
#include "engine/ui/tweens.h"
#include "framework/utilities/helper.h"
#include "data/data_manager.h"
#include "data/keys.h"

namespace Ostrel {
namespace {

constexpr float kPopSeconds = 0.5f;
constexpr float kFlightSeconds = 0.7f;
constexpr float kFadedScale = 1.2f;

}  // namespace

// A pooled icon comes back as its last flight left it: after Fade, with alpha 0 and scale 1.2.
void Item::Init() {
  canvasGroup->alpha = 1;
  GetObject().SetLocalScale(1);
}

void Item::Move(const Vec3& targetPosition, float duration, Action<int> onComplete) {
  EndWith(Tweens::Move(GetObject(), targetPosition, duration), std::move(onComplete));
}

void Item::Fade(float duration, Action<int> onComplete) {
  // This tween has no completion of its own. The fade below lasts as long and returns the icon.
  Tweens::Scale(GetObject(), kFadedScale, duration).SetEase(animationCurve);
  EndWith(Tweens::Fade(*canvasGroup, 0, duration), std::move(onComplete));
}

void Item::EndWith(const Tween& tween, Action<int> onComplete) {
  const auto finish = [this, onComplete] {
    Pools::Despawn(PoolKeys::item, GetObject());
    onComplete(id);
  };
  tween.SetEase(animationCurve).OnComplete({*this, finish});
}

void PopupCollectItem::Collect(const RewardInfo& rewardInfo, Ref<Object> from, Ref<Object> to) {
  Open([&](PopupCollectItem& popup) {
    popup.lstItem.push_back({rewardInfo, from, to, ++popup.lastSerial});
    popup.owed.emplace(popup.lastSerial, rewardInfo);
  });
}

void PopupCollectItem::OnCreate() {
  Popup::OnCreate();
  // The claim behind a reward is saved, so the reward must be too, even in mid-flight.
  store = DataManager::Instance();
  store->OnSave = {*this, &PopupCollectItem::GrantAll};
}

void PopupCollectItem::Init() {
  Popup::Init();
  // A running routine reaches the new burst through the queue. A second one would play two bursts
  // at once.
  if (!active) StartRoutine(PlayBursts());
}

void PopupCollectItem::OnDeactivated() {
  Popup::OnDeactivated();
  active = false;
  lstItem.clear();
  GrantAll();
}

Routine PopupCollectItem::PlayBursts() {
  active = true;
  while (!lstItem.empty()) {
    // A copy, because the element is popped next and the burst is still read after each wait.
    const RewardInfoPoint burst = lstItem.front();
    lstItem.pop_front();
    // Set before the first icon leaves, so it fires after 0.5 + 0.7 = 1.2 seconds, as that icon
    // lands.
    Tweens::DelayedCall(*this, kPopSeconds + kFlightSeconds,
                        [this, serial = burst.serial] { Grant(serial); });
    // With the defaults, 3 coins release 3 icons and 500 release 10.
    for (int icon = 0; icon < std::min(maxItem, burst.rewardInfo.number); ++icon) {
      ReleaseIcon(burst);
      co_await Wait(timeDelay);
    }
  }
  active = false;
}

void PopupCollectItem::ReleaseIcon(const RewardInfoPoint& burst) {
  const Vec3 source = (burst.from ? burst.from : parent)->Position();
  const Vec3 scatter(Framework::Helper::GetRandomPos(0, outerRadius, Random::Presentation()), 0);
  const Ref<Object> icon = Pools::Spawn(PoolKeys::item, TemplateOf(burst.rewardInfo.rewardType),
                                        source + scatter, parent.Get());
  Item& item = icon->Require<Item>();
  item.Init();
  // After Item::Init, which sets the scale to 1; the other way round the icon would not grow from
  // nothing.
  icon->SetLocalScale(0);
  Tweens::Scale(*icon, 1, kPopSeconds).SetEase(Ease::OutBack);
  Tweens::DelayedCall(item, kPopSeconds, [&item, to = burst.to] {
    to ? item.Move(to->Position(), kFlightSeconds) : item.Fade(kFlightSeconds);
  });
}

const std::string& PopupCollectItem::TemplateOf(ItemType type) const {
  if (type == ItemType::Shield) return shield_Template;
  return type == ItemType::Nitro ? nitro_Template : coin_Template;
}

void PopupCollectItem::Grant(int serial) {
  // The entry leaves the map before a balance changes, so a second call with this serial adds
  // nothing.
  const auto entry = owed.extract(serial);
  if (!entry || !store) return;
  const RewardInfo& reward = entry.mapped();
  GameCurrencyPrefs& balances = store->gameData.GameCurrencyPrefs;
  if (reward.rewardType == ItemType::Coin) balances.AddCoin(reward.number);
  if (reward.rewardType == ItemType::Nitro) balances.AddNitro(reward.number);
  if (reward.rewardType == ItemType::Shield) balances.AddShield(reward.number);
}

void PopupCollectItem::GrantAll() {
  while (!owed.empty()) Grant(owed.begin()->first);
}

}  // namespace Ostrel
