#pragma once

#include <vector>

#include "engine/ui/layout.h"
#include "framework/popups/popup.h"
#include "data/tables/race_tables.h"
#include "screens/kit/video_and_ticket.h"
#include "screens/result/item_rank.h"

namespace Ostrel {

// The result of a race: the player's row climbs from the bottom to its place, and then the place's
// coins can be claimed, once.
class PopupGameOver : public Framework::Popup<PopupGameOver> {
 public:
  // `prize` is that of the player's place. By the time of `onClose` the coins are on their way, and
  // Manager::isBackToUpgrade says whether the player asked for the upgrades.
  static void Show(int level, const DB_GameOver_Model& prize, Action<> onClose);

  void Init() override;

  void ButtonClose();
  void ButtonUpgrade();
  void ButtonVideo();

  // From the top down.
  std::vector<Ref<ItemRank>> lstItemRank;
  Ref<ui::Layout> verticalLayoutGroup;
  Ref<Object> objButtonVideo;
  Ref<Object> objButtonUpgrade;
  Ref<Object> objButtonNothanks;
  // With triple coins that button is the only one, and there is nothing for it to decline.
  Ref<Object> objDeclineFace;
  Ref<Object> objCollectFace;
  Ref<VideoAndTicket> videoAndTicket;

 private:
  void FillRows();
  void UpdateRanks() const;
  void HideButtons() const;

  Routine PlaySequence();
  void DropPlayerRow();
  void Climb();
  void FinishStep();
  void SettlePlayerRow();
  Routine OfferButtons();
  Routine PointAtUpgrade();

  void ClaimDouble();
  void OnClaimReward(int multiply, Action<> onComplete, bool isVideo);
  void CloseToUpgrade();
  void Close();

  int level = 1;
  DB_GameOver_Model prize;
  Action<> onClose;
  // Empty if the rank table holds no player.
  Ref<ItemRank> playerRow;
  int racers = 0;
  bool claimed = false;
  RoutineHandle sequence;
};

}  // namespace Ostrel
