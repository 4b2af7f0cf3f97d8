/*
 * Declares the flag list and its cell: the popup serves as the list's data source, and a tapped
 * cell passes itself back to the popup.
 */
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "framework/popups/popup.h"
#include "framework/widgets/base_item.h"
#include "data/tables/race_tables.h"

namespace Ostrel {

class ItemFlag : public Framework::BaseItem {
 public:
  // Runs again whenever the cell is given another flag, so it replaces the code, the action, the
  // picture and the caption together.
  void Init(const DB_Flag_Model& flag, Action<ItemFlag&> picks);
  void ButtonClick() { onClick(*this); }
  const std::string& CountryCode() const { return countryCode; }

  Ref<ui::Image> imgFlag;
  Ref<ui::Label> txtCountry;
  // Active while this cell's code equals the player's saved one.
  Ref<Object> objSelected;

 private:
  // Starts listening for flag changes, and OnDeactivated stops it; the two must stay paired.
  void OnActivated() override;
  void OnDeactivated() override;
  void UpdateUI_Selected();

  std::string countryCode;
  Action<ItemFlag&> onClick;
};

// Every country's flag. A tap makes it the player's at once, and the list stays open.
class PopupSelectFlag : public Framework::Popup<PopupSelectFlag>, public ui::ListSource {
 public:
  static void Show(Action<> onClose);

  void Init() override;
  void ButtonClose();
  int GetItemCount() const override;
  void SetCell(Object& cell, int index) override;

  Ref<ui::RecyclingList> list;

 private:
  void OnClick(ItemFlag& item);

  Action<> onClose;
};

}  // namespace Ostrel
