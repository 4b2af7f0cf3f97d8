/*
 * Runs three pages in one popup, with UpdateUI_Rate showing one and hiding the others. A tap
 * stores the count in `star`, which then decides where the rate button leads and how many stars
 * the comment page repeats.
 */
#include "screens/settings/popup_rating.h"

#include "data/data_manager.h"
#include "services/iar_manager.h"

namespace Ostrel {
namespace {

// A count of 3 shows objects 0 to 2 and hides the rest; 0 hides them all.
void ShowFirst(const std::vector<Ref<Object>>& objects, std::ptrdiff_t count) {
  for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i < count);
}

}  // namespace

void PopupRating::Show(bool secondTime, Action<> onClose) {
  Open([&](PopupRating& popup) {
    popup.secondTime = secondTime;
    popup.onClose = std::move(onClose);
  });
}

void PopupRating::Init() {
  BasePopup::Init();
  inputComment->SetText("");
  star = starDefault;
  ShowFirst(objStars, star);
  UpdateUI_Rate(RateType::RateStar);
  Progress().GamePackagePrefs.SetLevelPreRate();
}

void PopupRating::UpdateUI_Rate(RateType page) {
  objRate_1->SetActive(page == RateType::RateStar);
  objRate_2->SetActive(page == RateType::RateComment);
  objRate_3->SetActive(page == RateType::RateThanks);
  ShowFirst(objButtonRate, 0);
  ShowFirst(objStars2, star);
}

void PopupRating::ButtonStarClick(int stars) {
  star = stars;
  ShowFirst(objStars, star);
  ShowFirst(objButtonRate, std::ssize(objButtonRate));
}

void PopupRating::ButtonRate_1() {
  if (star < kStarCount) {
    UpdateUI_Rate(RateType::RateComment);
    if (secondTime) Progress().GamePackagePrefs.SetStopShowRate();
    // The popup is still open here, so `onClose` waits for a button on one of the later pages.
    return;
  }
  Dismiss();
  IARManager::Instance().ShowRate();
  Progress().GamePackagePrefs.SetStopShowRate();
  // This path doesn't pass through ButtonClose, so it has to run the action itself.
  onClose();
}

void PopupRating::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
