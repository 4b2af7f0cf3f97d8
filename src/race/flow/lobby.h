#pragma once

#include "engine/scene/object.h"
#include "data/enums.h"

namespace Ostrel {

class GamePlay;
struct CarPrefs;
struct DB_Car_Model;

// Leads from screen to screen between races, on GamePlay's object. It keeps no state: that is in
// the screens and the progress records.
class Lobby : public Component {
 public:
  // Opens the home screen and the tab bar, moves the tutorial on, and brings up the rating prompt
  // and the offers that are due.
  void ShowPopupMainMenu(bool isFirstOpen);
  void OnButtonStorage(bool isCarTab = true, MaterialType materialType = MaterialType::Wheel);
  void OnButtonCarUpgrade();

 private:
  GamePlay& Race() const;
  void ShowHomeScreen();
  void BackToHome() { ShowPopupMainMenu(false); }
  void BackToGarage() { OnButtonStorage(); }

  void OnShowPopupSelect(FutureMainMenuType tab, bool isFirstOpen);
  void OnClickFuture(FutureMainMenuType tab);
  void OnButtonShop();
  void OnButtonDailyQuest();
  void OnShowPopupCarSetup(CarPrefs& car, const DB_Car_Model& row);
  void LeaveGarage();

  void RunStartupPrompts();
};

}  // namespace Ostrel
