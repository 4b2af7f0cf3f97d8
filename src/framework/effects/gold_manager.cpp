/*
 * Flies coins from a fixed stock and takes each one back when its flight ends. GoldManager creates
 * them once and Animate draws them from the front of coinsQueue; GoldFly::Push, reached on
 * completion, recall or deactivation, puts them in again at the back. The separate list of all
 * coins lets HideGold reach those that are out of the queue.
 */
#include "framework/effects/gold_manager.h"

#include "engine/core/random.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"

namespace Ostrel::Framework {

void GoldFly::Init(GoldManager& owner) { goldManager = owner; }

void GoldFly::Fly(const Vec3& to, float seconds, Ease ease) {
  isOut = true;
  flight = Tweens::Move(GetObject(), to, seconds).SetEase(ease).OnComplete({*this, &GoldFly::Push});
}

void GoldFly::Push() {
  // Clearing isOut first makes Push run once per flight. The SetActive(false) below can lead back
  // here through OnDeactivated, and the coin would otherwise be queued twice.
  if (!std::exchange(isOut, false)) return;
  flight.Kill();
  GetObject().SetActive(false);
  // A coin that is being destroyed, or has lost its manager, is hidden but not restocked.
  if (!goldManager || IsDoomed()) return;
  // SpawnGoldUI may have moved the coin under another parent.
  GetObject().SetParent(&goldManager->GetObject());
  goldManager->coinsQueue.emplace_back(this);
}

void GoldManager::OnCreate() {
  SingletonNormal::OnCreate();
  PrepareCoins();
}

void GoldManager::PrepareCoins() {
  for (int i = 0; i < maxCoins; ++i) {
    Object* object = Templates::Instantiate(animatedCoinTemplate, &GetObject());
    if (!object) return;
    GoldFly& coin = object->Require<GoldFly>();
    coin.Init(*this);
    // isOut is still false, so this deactivation does not queue the coin; the line below does.
    object->SetActive(false);
    coins.emplace_back(coin);
    coinsQueue.emplace_back(coin);
  }
}

void GoldManager::SpawnGold(const Vec3& collectedCoinPosition, const Object& target, float scale,
                            int amount) {
  Animate(collectedCoinPosition, target, amount, scale, nullptr);
}

void GoldManager::SpawnGoldUI(const Vec3& collectedCoinPosition, const Object& target,
                              Object& parent, float scale, int amount) {
  Animate(collectedCoinPosition, target, amount, scale, &parent);
}

void GoldManager::Animate(const Vec3& collectedCoinPosition, const Object& target, int amount,
                          float scale, Object* parent) {
  Random& random = Random::Presentation();
  // Coins destroyed while in stock leave empty references, which must go before front() is
  // dereferenced.
  std::erase(coinsQueue, Ref<GoldFly>());
  for (int i = 0; i < amount && !coinsQueue.empty(); ++i) {
    GoldFly& coin = *coinsQueue.front();
    coinsQueue.pop_front();

    Object& object = coin.GetObject();
    object.SetActive(true);
    if (parent) object.SetParent(parent);
    // The flight starts at the target and ends at collectedCoinPosition. A spread of 2 scatters
    // the starts up to 2 units to either side.
    object.SetPosition(target.Position() + kRight * random.Range(-spread, spread));
    object.SetLocalScale(scale);
    coin.Fly(collectedCoinPosition, random.Range(minAnimDuration, maxAnimDuration), easeType);
  }
}

void GoldManager::HideGold() {
  for (const Ref<GoldFly>& coin : coins) {
    if (coin) coin->Push();
  }
}

}  // namespace Ostrel::Framework
