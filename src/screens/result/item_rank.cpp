/*
 * Shows one racer's row. Init takes the racer and draws name, background and flag once, while
 * UpdateRank draws what depends on the row's place and can be called again after each move.
 */
#include "screens/result/item_rank.h"

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "data/data_connector.h"
#include "data/data_manager.h"

namespace Ostrel {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void ItemRank::Init(const RankInfo& racer) {
  rankInfo = racer;
  // The last showing may have been cut short.
  Tweens::KillAllOf(GetObject());
  GetObject().SetLocalScale(1);
  UpdateUI();
}

void ItemRank::UpdateUI() {
  const DB_Flag& flags = Tables().DB_Flag;
  const DB_Flag_Model& flag = rankInfo.isPlayer
                                  ? flags.GetModel(Progress().PlayerInfoPrefs.countryCode)
                                  : flags.GetRandomFlag(Random::Presentation());
  txtName->SetText(rankInfo.name);
  imgBG->SetSprite(rankInfo.isPlayer ? sprBG_Player : sprBG_All);
  imgFlag->SetSprite(flag.sprIcon);
  objX3->SetActive(false);
  UpdateRank();
}

void ItemRank::UpdateRank() {
  const int slot = GetObject().SiblingIndex();
  // Slots count from 0: with three medals, slot 2 shows the third and slot 3 shows the number 4.
  const bool hasMedal = slot < std::ssize(sprTop);
  imgRank->GetObject().SetActive(hasMedal);
  txtRank->GetObject().SetActive(!hasMedal);
  if (hasMedal) imgRank->SetSprite(sprTop[slot]);
  txtRank->SetNumber(slot + 1);

  const DB_GameOver_Model& prize = Tables().DB_GameOver.GetModel(slot);
  coin = prize.GetReward().number;
  txtExp->SetNumber(prize.exp);
  txtReward->SetNumber(coin);
}

void ItemRank::ShowTripleCoins() {
  objX3->SetActive(true);
  objX3->SetLocalScale(0);
  Tweens::Scale(*objX3, 1, kCountSeconds).SetEase(Ease::OutBack);
  // The field coin keeps the single amount; only the label counts up, from 100 to 300 for
  // instance.
  CountCoinsTo(MultiplySaturated(coin, 3));
}

void ItemRank::CountCoinsTo(int total) {
  Tweens::Value(GetObject(), coin, total, kCountSeconds,
                [this](int value) { txtReward->SetNumber(value); });
}

}  // namespace Ostrel
