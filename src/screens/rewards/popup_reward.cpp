/*
 * Show hands the rewards, the factor and the close action to the popup, and Init then fills the
 * cells, credits the list through Manager and plays the sound. A cell draws a car by its picture
 * and name, and any other reward by a fitted picture and a multiplied amount.
 */
#include "screens/rewards/popup_reward.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/keys.h"
#include "services/audio_manager.h"
#include "services/manager.h"
#include "screens/kit/cells.h"

namespace Ostrel {

void ItemReward::Init(const RewardInfo& reward, float factor) {
  rewardInfo = reward;
  multiply = factor;
  UpdateUI();
}

void ItemReward::UpdateUI() {
  const ItemType type = rewardInfo.rewardType;
  imgIcon->GetObject().SetActive(type != ItemType::Car);
  imgCarIcon->GetObject().SetActive(type == ItemType::Car);
  if (type == ItemType::Car) {
    const DB_Car_Model& car = Tables().DB_Car.GetModel(rewardInfo.id);
    imgCarIcon->SetSprite(car.sprIcon);
    txtNumber->SetText(car.name);
    return;
  }
  const bool isPart = type == ItemType::SpecialLight || type == ItemType::SpecialPaint;
  // A part has a picture of its own by id. If none is found, the picture of its item type stands
  // in.
  const auto* part = isPart ? Tables().DB_CarMaterial.GetModelByID(rewardInfo.id) : nullptr;
  imgIcon->SetSprite(part ? part->sprIcon : Tables().DB_Item.GetModel(type).sprIcon);
  // 50 with a factor of 2 reads 100. The stored reward keeps its base number, since AddCurrency is
  // given the factor separately.
  const int amount = ToInt(multiply * static_cast<float>(rewardInfo.number));
  txtNumber->SetText(fmt::format(StringKeys::X, amount));
  FitIcon();
}

void ItemReward::FitIcon() const {
  // Must come first, as the ratio is measured against this size. A 380 by 190 picture in a 190
  // square gives 0.5 and 1; the smaller one keeps all of it inside.
  imgIcon->SetNaturalSize();
  Object& icon = imgIcon->GetObject();
  const Vec2 ratio = ui::Rect::Of(*icon.Parent()).Size() / imgIcon->GetRect().Size();
  icon.SetLocalScale(std::min(ratio.x, ratio.y));
}

void PopupReward::Show(std::vector<RewardInfo> rewardInfos, float multiply, Action<> onClose) {
  Open([&](PopupReward& popup) {
    popup.OnClose = std::move(onClose);
    popup.multiply = multiply;
    popup.rewardInfos = std::move(rewardInfos);
  });
}

void PopupReward::Init() {
  Popup::Init();
  // In an ad break those two wait for game time, which waits for this screen to close.
  liftCanvas->SetEnabled(Time::Scale() == 0);
  FillCells(lstItemReward, std::ssize(rewardInfos),
            [this](ItemReward& cell, int index) { cell.Init(rewardInfos[index], multiply); });
  Manager::Instance().AddCurrency(rewardInfos, multiply);
  AudioManager::Instance().PlayAudio_Reward();
}

void PopupReward::ButtonClose() {
  Dismiss();
  OnClose();
}

}  // namespace Ostrel
