/*
 * Runs the garage, where cars and parts are previewed, fitted and unlocked. A tab fills its cells
 * and then picks one of them; picking shows the item on the stage and, if it is claimed, also
 * makes it the saved choice. PickedOffer works out from the current pick what can be unlocked and
 * how, and both the buttons and the unlock handlers rely on it. Unlocking claims the item and
 * clicks its cell again, so the normal pick path fits it. carPrefs is the car on show, which may
 * differ from the saved selection while a car that is not owned is previewed.
 */
#include "screens/garage/popup_storage.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/events.h"
#include "services/audio_manager.h"
#include "car_model/stage/car_ui_manager.h"
#include "screens/garage/pay_coins.h"
#include "screens/garage/popup_light_up_star.h"
#include "screens/kit/video_and_ticket.h"
#include "screens/lobby/popup_menu_select.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/overlays/popup_notification.h"
#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

bool InTutorial(TutState step) { return Progress().TutorialPrefs.IsTutorial(step); }

// Paints and lights are only ever won, so the garage lists just those that are owned.
bool IsListed(const CarMaterialPrefs& part) {
  if (part.materialType == MaterialType::Paint || part.materialType == MaterialType::Light)
    return part.Claimed();
  // A saved part whose id has no row in the table is left out.
  const DB_CarMaterial_Model* row = Tables().DB_CarMaterial.GetModelByID(part.id);
  return row && row->show_in_garage;
}

void PlayTabSound(MaterialType kind) {
  // In the order of MaterialType, whose value is the index.
  constexpr std::array kSounds = {&AudioManager::PlayAudio_Wheel, &AudioManager::PlayAudio_Front,
                                  &AudioManager::PlayAudio_Rear, &AudioManager::PlayAudio_Paint,
                                  &AudioManager::PlayAudio_Light};
  (AudioManager::Instance().*kSounds.at(static_cast<size_t>(kind)))();
}

}  // namespace

void PopupStorage::Show(bool isCarTab, MaterialType materialType,
                        CarSetupAction onShowPopupCarSetup, Action<> onUpgrade, Action<> onClose) {
  Open([&](PopupStorage& popup) {
    popup.isCarTab = isCarTab;
    popup.materialType = materialType;
    popup.onShowPopupCarSetup = std::move(onShowPopupCarSetup);
    popup.onUpgrade = std::move(onUpgrade);
    popup.onClose = std::move(onClose);
  });
}

void PopupStorage::Init() {
  BasePopup::Init();
  CarPrefs* selected = Progress().GameCarPrefs.SelectedCar();
  // A save or a table edited by hand may leave no car to show; the buttons then do nothing.
  carPrefs = selected;
  if (!selected) return;
  // The tutorial leads through the Wheel tab, whatever the save says.
  if (InTutorial(TutState::UnlockFreeWheel)) selected->Unlock_Wheel();
  // Comes after the wheel slot has been unlocked for the tutorial, because the locks on the tabs
  // are drawn here.
  SetCurrentCar(*selected);

  // For a part tab that is still locked, the car tab opens first. ButtonPart then only shows its
  // notice and leaves the car tab in place, so the popup never opens without a tab.
  if (isCarTab || !selected->SlotUnlocked(materialType)) ButtonCar();
  if (!isCarTab) ButtonPart(materialType);
  // Waits for the end of the frame; by then the calls above have settled which tab is active,
  // which the method checks.
  StartRoutine(DelayCallbackEndOfFrame({*this, &PopupStorage::PointAtFirstStep}));
}

// Changes only what this popup displays. Making the car the selected one is left to OnClickToCar,
// which does so for claimed cars.
void PopupStorage::SetCurrentCar(CarPrefs& car) {
  carPrefs = &car;
  txtName->SetText(car.Row().name);
  starUI->SetStars(car.Row().max_star, car.starLevel);
  carStats->Init(car);
  for (const MaterialType kind : kMaterialTypes) {
    partTabs[static_cast<size_t>(kind)].objLock->SetActive(!car.SlotUnlocked(kind));
  }
}

// Tabs are told apart by address, so `shown` must be carTab or an element of partTabs, not a copy.
void PopupStorage::ShowTab(const Tab& shown) {
  const auto showFace = [&](const Tab& tab) {
    tab.objIdle->SetActive(&tab != &shown);
    tab.objSelected->SetActive(&tab == &shown);
  };
  isCarTabActive = &shown == &carTab;
  showFace(carTab);
  // Tabs before the shown one get the left sprite, and the shown one and those after it the right.
  // With Rear open, Wheel and Front are left, while Rear, Paint and Light are right. With the car
  // tab open, all are right.
  bool leftOfShown = !isCarTabActive;
  for (const Tab& tab : partTabs) {
    showFace(tab);
    leftOfShown = leftOfShown && &tab != &shown;
    tab.background->SetSprite(leftOfShown ? sprButtonTab_Left : sprButtonTab_Right);
  }
  objCar->GetObject().SetActive(isCarTabActive);
  objMaterial->GetObject().SetActive(!isCarTabActive);
}

void PopupStorage::ButtonCar() {
  if (!carPrefs) return;
  ShowTab(carTab);
  UpdateUI_Car();
  objCar->SetOffset(0);
}

// Cells and saved cars are matched by index, so the garage must hold at least as many cars as
// there are cells.
void PopupStorage::UpdateUI_Car() {
  GameCarPrefs& garage = Progress().GameCarPrefs;
  for (size_t i = 0; i < lstItemCar.size(); ++i) {
    lstItemCar[i]->Init(garage.lstCarPrefs.at(i), {*this, &PopupStorage::OnClickToCar});
  }
  // Clicking the selected car's cell brings stage, nameplate and buttons back to it after a
  // preview. The saved id doubles as the cell's index.
  lstItemCar.at(garage.carSelectedID)->ButtonClick();
}

void PopupStorage::OnClickToCar(ItemCar& cell) {
  itemCarPicked = cell;
  // A car that is not yet owned is only previewed, and the saved selection stays as it was.
  if (cell.carPrefs->Claimed()) Progress().GameCarPrefs.SelectCar(cell.carPrefs->id);
  SetCurrentCar(*cell.carPrefs);
  for (const Ref<ItemCar>& each : lstItemCar) each->UpdateUI_Picked(each == itemCarPicked);

  // Input is blocked before the stage is called, since the stage receives Dismiss as its callback.
  // The other way round, a callback that ran at once would come too early and leave the block up.
  PopupBlockOperation::Show();
  CarUIManager::Instance->Show(CarUIManager::CarUIType::Storage, carPrefs->id,
                               {.isSelectCar = true}, nullptr, &PopupBlockOperation::Dismiss);
  UpdateUI_Button();
}

void PopupStorage::ButtonPart(MaterialType kind) {
  if (!carPrefs) return;
  if (!carPrefs->SlotUnlocked(kind))
    return PopupNotification::Show(LocalizeKeys::upgradeCarToUnlock);
  // The stage fits parts to the selected car, so the preview of another one ends here.
  SetCurrentCar(*Progress().GameCarPrefs.SelectedCar());
  ShowTab(partTabs.at(static_cast<size_t>(kind)));
  UpdateUI_Materials(kind);
  objMaterial->SetOffset(0);
  CarUIManager::Instance->Follow(kind);
  PlayTabSound(kind);
  if (kind == MaterialType::Wheel && InTutorial(TutState::UnlockFreeWheel)) {
    StartRoutine(DelayCallbackEndOfFrame({*this, &PopupStorage::PointAtFreeWheel}));
  }
}

// Lists the parts of one kind that fit the car or any car, then picks the fitted one. Cells are
// reused between tabs: with 8 cells and 5 parts, the first 5 are set up anew and the last 3
// hidden.
void PopupStorage::UpdateUI_Materials(MaterialType kind) {
  curMaterialType = kind;
  size_t count = 0;
  for (CarMaterialPrefs& part : Progress().GameCarPrefs.lstCarMaterialPrefs) {
    const bool fits = part.carType == carPrefs->car_type || part.carType == CarType::Car_All;
    if (part.materialType != kind || !fits || !IsListed(part)) continue;
    PartCell(count++).Init(*carPrefs, part, {*this, &PopupStorage::OnClickItemCarMaterial},
                           {*this, &PopupStorage::OnClickItemCarMaterial_Init});
  }
  for (size_t i = 0; i < lstItemCarMaterial.size(); ++i)
    lstItemCarMaterial[i]->GetObject().SetActive(i < count);

  // Where the fitted part is not among them, the first one takes its place.
  const auto shown = std::span(lstItemCarMaterial).first(count);
  const auto fitted =
      std::ranges::find_if(shown, [](const auto& cell) { return cell->IsFitted(); });
  // Cleared so that an empty list does not leave a part of the previous tab on offer.
  itemCarMaterialPicked = nullptr;
  if (!shown.empty()) (fitted == shown.end() ? shown.front() : *fitted)->ButtonInit();
  // With an empty list nothing is picked, so the buttons have to be refreshed here.
  UpdateUI_Button();
}

// Adds cells until `index` exists. Cells are not removed again, only hidden by the caller.
ItemCarMaterial& PopupStorage::PartCell(size_t index) {
  while (index >= lstItemCarMaterial.size()) {
    const Ref<Object> cell =
        Templates::Instantiate(itemCarMaterialTemplate, &objMaterial->content->GetObject());
    lstItemCarMaterial.emplace_back(cell->Require<ItemCarMaterial>())->SetDefault();
  }
  return *lstItemCarMaterial[index];
}

void PopupStorage::OnClickItemCarMaterial(ItemCarMaterial& cell) {
  // The pick refreshes the buttons, so whether the free button is active can be read only after
  // it. If it is not, there is nothing left to claim for free and the step ends.
  PickPart(cell, false);
  if (!InTutorial(TutState::UnlockFreeWheel)) return;
  if (objButtonUnlock_Free->IsActiveSelf()) {
    PopupTutorial::PointAt(*objButtonUnlock_Free, {6, 80}, {1.7f, 1.2f});
  } else {
    FinishWheelStep();
  }
}

void PopupStorage::PickPart(ItemCarMaterial& cell, bool isInit) {
  if (!carPrefs) return;
  itemCarMaterialPicked = cell;
  const CarMaterialPrefs& part = *cell.carMaterialPrefs;
  // Only a claimed part is fitted to the car. Any other shows its effect on the stats and the
  // stage alone.
  if (part.Claimed()) carPrefs->SelectMaterial(part.materialType, part);
  carStats->UpdateUI(&part);
  for (const Ref<ItemCarMaterial>& each : lstItemCarMaterial)
    each->UpdateUI_Picked(each == itemCarMaterialPicked);

  PopupBlockOperation::Show();
  CarUIManager::Instance->Show(CarUIManager::CarUIType::Setup, carPrefs->id,
                               {.isInit = isInit, .materialType = curMaterialType}, &part,
                               &PopupBlockOperation::Dismiss);
  UpdateUI_Button();
}

// Describes how the picked car or part can be unlocked. It is empty when there is no car, nothing
// is picked, the item is already claimed, or the level a car asks for has not been reached. For
// items unlocked by video, the price is the number of videos.
std::optional<PopupStorage::Offer> PopupStorage::PickedOffer() const {
  if (!carPrefs) return std::nullopt;
  if (isCarTabActive) {
    const DB_Car_Model& row = carPrefs->Row();
    if (carPrefs->Claimed() || !HasReachedLevelOf(row)) return std::nullopt;
    return Offer{row.unlock_type, row.Price(), row.iap_id, carPrefs->countVideoWatched};
  }
  if (!itemCarMaterialPicked) return std::nullopt;
  const CarMaterialPrefs& part = *itemCarMaterialPicked->carMaterialPrefs;
  if (part.Claimed()) return std::nullopt;
  const DB_CarMaterial_Model& row = part.Row();
  return Offer{row.unlock_type, row.Price(), row.iap_id, part.countVideoWatched};
}

// An offer has a single unlock type, so at most one of the four unlock buttons shows. The texts
// are written only for a button that is showing, which means that an offer exists.
void PopupStorage::UpdateUI_Button() {
  const std::optional<Offer> offer = PickedOffer();
  const auto show = [&](Object& button, UnlockType type) {
    button.SetActive(offer && offer->unlockType == type);
    return button.IsActiveSelf();
  };
  // The upgrade button belongs to claimed cars, which have no offer, so it does not appear beside
  // an unlock button on the car tab.
  objButtonUnlock_Upgrade->SetActive(isCarTabActive && carPrefs->Claimed());
  show(*objButtonUnlock_Free, UnlockType::FreeClaim);
  if (show(*objButtonUnlock_Coin, UnlockType::Coin)) txtPrice_Coin->SetNumber(offer->price);
  if (show(*objButtonUnlock_Video, UnlockType::Video)) {
    txtPrice_Video->SetText(fmt::format(StringKeys::splash, offer->videosWatched, offer->price));
  }
  if (show(*objButtonUnlock_IAP, UnlockType::IAP)) {
    txtPrice_IAP->SetText(Tables().DB_IAP.GetModel(offer->iap_id).priceUI);
  }
}

void PopupStorage::ButtonUnlock_Coin() {
  const std::optional<Offer> offer = PickedOffer();
  // The offer is checked before the payment, so no coins are taken when there is nothing to
  // unlock.
  if (offer && PayCoinsOrOfferShop(offer->price)) UnlockPicked();
}

void PopupStorage::ButtonUnlock_Video() {
  if (PickedOffer()) videoAndTicket->Pay({*this, &PopupStorage::CountVideo});
}

// Runs as the callback of Pay and looks the offer up again instead of relying on the one seen at
// the click.
void PopupStorage::CountVideo() {
  const std::optional<Offer> offer = PickedOffer();
  if (!offer) return;
  if (isCarTabActive) {
    carPrefs->SetWatchVideoUnlock();
  } else {
    itemCarMaterialPicked->carMaterialPrefs->SetWatchVideoUnlock();
  }
  // `offer` was copied before the video was counted, so the new count has to be fetched. With a
  // price of 3, a count that goes from 2 to 3 unlocks the item.
  if (PickedOffer()->videosWatched >= offer->price) return UnlockPicked();
  UpdateUI_Button();
}

void PopupStorage::UnlockPicked() {
  if (!PickedOffer()) return;
  if (isCarTabActive) {
    UnlockCar(*itemCarPicked);
  } else {
    UnlockCarMaterial(*itemCarMaterialPicked);
  }
}

void PopupStorage::UnlockCar(ItemCar& cell) {
  // Claimed before the click, so that OnClickToCar finds the car owned and selects it.
  cell.carPrefs->Claim();
  cell.UpdateUI();
  cell.ButtonClick();
  Progress().Game7DayMissionPrefs.Set7DayMission(MissionType::UnlockCar);
}

void PopupStorage::UnlockCarMaterial(ItemCarMaterial& cell) {
  // Claimed before the click, so that PickPart fits the part. In the wheel step the free button is
  // then gone, and the same click ends the step.
  cell.carMaterialPrefs->Claim();
  cell.UpdateUI();
  cell.ButtonClick();
}

void PopupStorage::ButtonUpgrade() {
  Dismiss();
  onUpgrade();
}

void PopupStorage::ButtonCarSetup() {
  if (!carPrefs) return Log::Error("CarPrefs || DB_Car_Model Is Null");
  Dismiss();
  // The owner gets references to the saved car and its table row, not to anything the popup owns.
  onShowPopupCarSetup(*carPrefs, carPrefs->Row());
}

void PopupStorage::ButtonLightUpStar() { PopupLightUpStar::Show({}); }

void PopupStorage::ButtonClose() {
  Dismiss();
  // Listeners hear of a changed look before the owner's callback runs.
  Framework::Server::Get<OnCarSkinChanged>().Dispatch();
  onClose();
}

void PopupStorage::PointAtFirstStep() {
  // With the Wheel tab already open this pointer is skipped, as ButtonPart has arranged for
  // PointAtFreeWheel.
  if (InTutorial(TutState::UnlockFreeWheel) && isCarTabActive) {
    PopupTutorial::PointAt(*tfWheel, {}, {1, 1});
  } else if (InTutorial(TutState::Upgrade)) {
    PopupTutorial::PointAt(*objButtonUnlock_Upgrade, {6, 80}, {1.7f, 1.2f});
  }
}

void PopupStorage::PointAtFreeWheel() {
  // The step's wheel is the car's second. A table that lists fewer leaves nothing to give, and the
  // overlay would hold the player on this tab for good: the step ends here instead.
  if (lstItemCarMaterial.size() < 2 || !lstItemCarMaterial[1]->GetObject().IsActiveSelf())
    return FinishWheelStep();
  ItemCarMaterial& cell = *lstItemCarMaterial[1];
  cell.ClearGrayShader();
  PopupTutorial::PointAt(cell.GetObject(), {0, 90}, {1.5f, 1.5f});
}

// The saved step comes into force when the lobby next opens.
void PopupStorage::FinishWheelStep() {
  Progress().TutorialPrefs.NextSaveTutorial(TutState::Done);
  // The menu may not exist at this point, hence the check.
  if (PopupMenuSelect::Instance) PopupMenuSelect::Instance->ShowTutHome();
}

}  // namespace Ostrel
