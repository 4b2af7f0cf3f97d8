/*
 * Builds rows of reward cells and fills them from the data tables. RewardRow makes the cells with
 * their labels empty, and ShowRewards later puts a reward in each through Init.
 */
#include "screens/kit/reward_item.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/keys.h"
#include "screens/kit/cells.h"
#include "screens/kit/parts.h"

namespace Ostrel {

// A car is looked up by its id and shows its name, and its number is not used. Anything else is
// looked up by its type and shows its number.
void RewardItem::Init(const RewardInfo& reward) {
  if (reward.rewardType == ItemType::Car) {
    const DB_Car_Model& car = Tables().DB_Car.GetModel(reward.id);
    imgIcon->SetSprite(car.sprIcon);
    txtNumber->SetText(car.name);
  } else {
    imgIcon->SetSprite(Tables().DB_Item.GetModel(reward.rewardType).sprIcon);
    txtNumber->SetText(fmt::format(StringKeys::X, reward.number));
  }
}

void ShowRewards(const std::vector<Ref<RewardItem>>& cells,
                 const std::vector<RewardInfo>& rewards) {
  FillCells(cells, std::ssize(rewards), [&](RewardItem& cell, int i) { cell.Init(rewards[i]); });
}

ui::Builder RewardRow(ui::Builder parent, int count, float size,
                      std::vector<Ref<RewardItem>>& cells) {
  // The gap follows the size: cells of 240 stand 20 apart.
  const auto row = parent.Child("Rewards").Height(size).Row(size / 12).FitContent();
  for (int i = 0; i < count; ++i) {
    Ref<ui::Image> imgIcon;
    Ref<ui::Label> txtNumber;
    auto& cell = RewardCell(row, size, imgIcon, txtNumber).Add<RewardItem>();
    cell.imgIcon = imgIcon;
    cell.txtNumber = txtNumber;
    // Appends, so cells that are already in the list stay ahead of the new ones.
    cells.emplace_back(cell);
  }
  return row;
}

}  // namespace Ostrel
