#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "framework/events/singleton.h"

namespace Ostrel::Framework {

class GoldManager;

// A coin of the stock.
class GoldFly : public Component {
 public:
  void Init(GoldManager& owner);
  void Fly(const Vec3& to, float seconds, Ease ease);
  // Ends a flight: the coin is hidden and goes back into its owner's stock.
  void Push();

 private:
  void OnDeactivated() override { Push(); }

  Ref<GoldManager> goldManager;
  Tween flight;
  bool isOut = false;
};

// A stock of coins that fly from an object to a point.
class GoldManager : public SingletonNormal<GoldManager> {
 public:
  void OnCreate() override;

  void SpawnGold(const Vec3& collectedCoinPosition, const Object& target, float scale, int amount);
  // For coins on a canvas.
  void SpawnGoldUI(const Vec3& collectedCoinPosition, const Object& target, Object& parent,
                   float scale, int amount);
  // Flies as many as are asked for or in stock, whichever is fewer.
  void Animate(const Vec3& collectedCoinPosition, const Object& target, int amount, float scale,
               Object* parent);
  // Recalls the coins in flight.
  void HideGold();

  // The path of a template that has a GoldFly.
  std::string animatedCoinTemplate;
  int maxCoins = 0;
  float minAnimDuration = 0.5f;
  float maxAnimDuration = 1;
  Ease easeType = Ease::Linear;
  float spread = 0;

 private:
  friend class GoldFly;

  void PrepareCoins();

  std::vector<Ref<GoldFly>> coins;
  std::deque<Ref<GoldFly>> coinsQueue;
};

}  // namespace Ostrel::Framework
