#pragma once

#include "engine/ui/image.h"
#include "framework/widgets/base_item.h"
#include "data/tables/race_tables.h"
#include "screens/kit/video_and_ticket.h"

namespace Ostrel {

// One chest of the gacha.
class ItemChestGacha : public Framework::BaseItem {
 public:
  using OnOpened = Action<ItemChestGacha&, bool /*free*/>;

  // Closes the chest on that row's prize.
  void Init(const DB_Gacha_Model& content, OnOpened opens);
  void UpdateUI(bool freeOpen);
  const DB_Gacha_Model& Row() const { return row; }

  void ButtonClickFree() { Open(true); }
  void ButtonClickVideo();

  Ref<ui::Image> imgIcon, imgIconOpened;
  Ref<Object> objFree, objVideo;
  Ref<VideoAndTicket> videoAndTicket;

 private:
  void Open(bool free);

  DB_Gacha_Model row;
  bool opened = false;
  OnOpened onClick;
};

}  // namespace Ostrel
