/*
 * Sells part levels and evolutions for the selected car. Init looks the car up and gives it to the
 * rows, so popup and rows work on the same saved CarPrefs. A row takes the coins itself and then
 * calls back into OnUpgrade, which raises the level and refreshes what lies outside the row; the
 * row redraws itself last. Once the car is due for evolution, the evolution panel replaces the
 * rows until it is paid for. Closing reports whether a part reached its top.
 */
#include "screens/garage/popup_car_upgrade.h"

#include <fmt/core.h>

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "services/audio_manager.h"
#include "car_model/stage/car_ui_manager.h"
#include "screens/garage/pay_coins.h"
#include "screens/garage/popup_evolution.h"
#include "screens/kit/video_and_ticket.h"
#include "screens/rewards/popup_reward.h"
#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

constexpr int kTutorialCoins = 155;

bool InUpgradeStep() { return Progress().TutorialPrefs.IsTutorial(TutState::Upgrade); }

// Only ever adds: with 100 coins and a target of 155 it gives 55, and with 155 or more it does
// nothing. The difference is taken in double, so the subtraction itself cannot overflow an int.
void TopUpCoinsTo(int coins) {
  GameCurrencyPrefs& wallet = Progress().GameCurrencyPrefs;
  if (wallet.coin < coins) wallet.AddCoin(ToInt(static_cast<double>(coins) - wallet.coin));
}

// One upgrade counts towards a quest and a seven-day mission alike.
void CountUpgrade(StatsType statsType) {
  // By StatsType.
  constexpr std::array<std::pair<QuestType, MissionType>, 3> kCounted{
      {{QuestType::UpgradeHandling, MissionType::UpgradeHandling},
       {QuestType::UpgradeSpeed, MissionType::UpgradeSpeed},
       {QuestType::UpgradeAcc, MissionType::UpgradeAcc}}};
  const auto [quest, mission] = kCounted.at(static_cast<size_t>(statsType));
  Progress().GameQuestPrefs.SetQuest(quest);
  Progress().Game7DayMissionPrefs.Set7DayMission(mission);
}

// Shows the first `count` objects and hides the rest. A count of zero hides them all, and one
// beyond the list shows them all.
void ShowFirst(const std::vector<Ref<Object>>& objects, int count) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i < count);
}

}  // namespace

bool ItemCarMaterialUpgrade::IsTutorialRow() const {
  return statsType == StatsType::Speed && InUpgradeStep();
}

void ItemCarMaterialUpgrade::Init(CarMaterialUpgradeType part, CarPrefs& car,
                                  Action<ItemCarMaterialUpgrade&> upgraded) {
  // Set first, because IsTutorialRow reads it.
  statsType = StatOfPart(part);
  carPrefs = &car;
  onUpgrade = std::move(upgraded);
  if (IsTutorialRow()) {
    // During the tutorial step the wheel starts again from level 0 each time the row is set up.
    // UpdateUI below must come after this to show the level and its price.
    car.wheelUpgradeLevel = 0;
    TopUpCoinsTo(kTutorialCoins);
    // Wide and low, to light this row's button alone: a round hole would light the rear row's
    // too, which the dim layer keeps from being tapped.
    PopupTutorial::PointAt(*objButtonUpgrade, {6, 80}, {1.6f, 0.85f});
  }
  UpdateUI();
}

void ItemCarMaterialUpgrade::UpdateUI() {
  const EquipmentLevel level = carPrefs->GetEquipmentLevel(statsType);
  txtNumber->SetText(fmt::format(StringKeys::splash, level.curLevel, level.maxLevel));
  imgBG->SetSprite(level.AtTop() ? imgBgMax : imgBgNormal);
  objMax->SetActive(level.AtTop());
  objButtonUpgrade->SetActive(!level.AtTop());
  // At the top there is no next level to price. The old price stays in the field, but
  // ButtonUpgrade returns before it could be charged.
  if (!level.AtTop()) {
    price = carPrefs->PriceSegment().GetPriceUpgrade(level.curLevel);
    txtPrice->SetNumber(price);
  }
  // With a top level of 3 and a current level of 1, three pips show: the first in the active
  // colour, the other two black.
  for (int i = 0; i < std::ssize(lstProgress); ++i) {
    lstProgress[i]->GetObject().SetActive(i < level.maxLevel);
    lstProgress[i]->color = i < level.curLevel ? activeColor : kBlack;
  }
}

// Payment comes before the callback, so a refused price changes nothing. The callback raises the
// level, and only then does UpdateUI read it.
void ItemCarMaterialUpgrade::ButtonUpgrade() {
  if (!carPrefs || carPrefs->GetEquipmentLevel(statsType).AtTop()) return;
  if (IsTutorialRow()) TopUpCoinsTo(price);
  if (!PayCoinsOrOfferShop(price)) return;
  onUpgrade(*this);
  UpdateUI();
  upgradeEffect();
}

void PopupCarUpgrade::Show(Action<bool, MaterialType> onClose) {
  Open([&](PopupCarUpgrade& popup) { popup.onClose = std::move(onClose); });
}

void PopupCarUpgrade::Init() {
  BasePopup::Init();
  carPrefs = Progress().GameCarPrefs.SelectedCar();
  // A save or a table edited by hand may leave no car: then nothing is offered for coins.
  objBGUpgrade->SetActive(carPrefs != nullptr);
  // Both panels are off when there is no car. Otherwise UpdateUI_Evolution picks one of them.
  objBGEvolution->SetActive(false);
  if (!carPrefs) return;
  isMaxLevel = false;
  UpdateUI();
  CarUIManager::Instance->Show(CarUIManager::CarUIType::Storage, carPrefs->id,
                               {.isSelectCar = true});
}

// Runs on opening and again after an evolution, when the rows need their new levels and prices.
void PopupCarUpgrade::UpdateUI() {
  for (size_t i = 0; i < lstItemCarMaterialUpgrade.size(); ++i) {
    lstItemCarMaterialUpgrade[i]->Init(static_cast<CarMaterialUpgradeType>(i), *carPrefs,
                                       {*this, &PopupCarUpgrade::OnUpgrade});
  }
  carStats->Init(*carPrefs);
  txtName->SetText(carPrefs->Row().name);
  UpdateUI_Star();
  UpdateUI_StatsBar();
  UpdateUI_Evolution();
}

void PopupCarUpgrade::UpdateUI_Star() {
  const int maxStar = carPrefs->Row().max_star;
  const bool atTop = carPrefs->starLevel >= maxStar;
  starUI->SetStars(maxStar, carPrefs->starLevel);
  starUI_Current->SetStars(maxStar, carPrefs->starLevel);
  // The target row is one star ahead, so it is hidden at the top, where it would go past max_star.
  // At 2 of 5 stars it shows 3.
  starUI_Target->SetStars(maxStar, carPrefs->starLevel + 1);
  starUI_Target->GetObject().SetActive(!atTop);
  objMax->SetActive(atTop);
}

void PopupCarUpgrade::UpdateUI_StatsBar() {
  ShowFirst(objStar_MaterialLevels, carPrefs->GetMaxLevelMaterials());
  ShowFirst(objStar_MaterialLevel_Reals, carPrefs->GetCarMaterialLevel_All());
}

void PopupCarUpgrade::UpdateUI_Evolution() {
  const bool due = carPrefs->NeedEvolution();
  objBGUpgrade->SetActive(!due);
  objBGEvolution->SetActive(due);
  if (!due) return;
  const DB_Car_Model& row = carPrefs->Row();
  starUI_Evolution_Current->SetStars(row.max_star, carPrefs->starLevel);
  starUI_Evolution_Target->SetStars(row.max_star, carPrefs->starLevel + 1);
  txtEvolutionPrice->SetNumber(carPrefs->PriceSegment().statsEvolution);
}

// Called by a row once its price is paid. A true result from Upgrade marks the part as finished,
// which ButtonClose reports to the owner.
void PopupCarUpgrade::OnUpgrade(ItemCarMaterialUpgrade& row) {
  if (!carPrefs) return;
  if (carPrefs->Upgrade(row.statsType)) {
    isMaxLevel = true;
    materialType = PartOfStat(row.statsType);
    // Finishing the wheel completes the tutorial's task here, so the next step is saved and the
    // pointer moves to the back button.
    if (materialType == MaterialType::Wheel && InUpgradeStep()) {
      Progress().TutorialPrefs.NextSaveTutorial(TutState::UnlockFreeWheel);
      PopupTutorial::PointAt(*objButtonBack, {6, 80}, {1.7f, 1.2f});
    }
  }
  carStats->UpdateUI_Stat(row.statsType);
  CountUpgrade(row.statsType);
  AudioManager::Instance().PlayAudio_Upgrade();
  UpdateUI_StatsBar();
  UpdateUI_Evolution();
}

void PopupCarUpgrade::ButtonEvolution() {
  // Payment is tested last, so coins are taken only when an evolution is due.
  if (!carPrefs || !carPrefs->NeedEvolution() ||
      !PayCoinsOrOfferShop(carPrefs->PriceSegment().statsEvolution))
    return;
  // The star must be gained before the popup below opens, since that animates the star at the
  // current level.
  carPrefs->Evolution();
  UpdateUI();
  Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::Evolution);
  Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::StarNumber);
  PopupEvolution::Show(*carPrefs, {});
  AudioManager::Instance().PlayAudio_Upgrade();
}

void PopupCarUpgrade::ButtonFreeCoin() {
  // The reward is handed to Pay as a callback and not opened here.
  videoAndTicket->Pay({*this, [] { PopupReward::Show(Tables().GetFreeCoinInUpgrade(), 1, {}); }});
}

void PopupCarUpgrade::ButtonClose() {
  if (InUpgradeStep()) Progress().TutorialPrefs.SaveTutorial();
  Dismiss();
  // The part is meaningful only when the flag is true.
  onClose(isMaxLevel, materialType);
}

}  // namespace Ostrel
