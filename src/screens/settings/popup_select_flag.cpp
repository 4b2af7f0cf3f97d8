/*
 * Feeds a recycling list with one cell per row of the flag table. A tap travels from the cell's
 * `onClick` to the popup, which saves the country code. The cells don't mark themselves on the
 * tap: while active they listen for OnFlagChanged, and compare their own code with the saved one.
 */
#include "screens/settings/popup_select_flag.h"

#include <cctype>

#include "data/data_connector.h"
#include "data/data_manager.h"
#include "data/events.h"

namespace Ostrel {

void ItemFlag::Init(const DB_Flag_Model& flag, Action<ItemFlag&> picks) {
  countryCode = flag.countryCode;
  onClick = std::move(picks);
  imgFlag->SetSprite(flag.sprIcon);
  std::string caption = countryCode;
  // Just the caption is raised, "us" to "US"; `countryCode` keeps the table's spelling for the
  // comparison. The cast matters because toupper is undefined for a negative char.
  for (char& letter : caption)
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  txtCountry->SetText(caption);
  // A reused cell may still carry the mark of the flag it showed before.
  UpdateUI_Selected();
}

void ItemFlag::UpdateUI_Selected() {
  objSelected->SetActive(countryCode == Progress().PlayerInfoPrefs.countryCode);
}

void ItemFlag::OnActivated() {
  Framework::Server::Get<OnFlagChanged>().AddListener({*this, &ItemFlag::UpdateUI_Selected});
}

void ItemFlag::OnDeactivated() {
  Framework::Server::Get<OnFlagChanged>().RemoveListener({*this, &ItemFlag::UpdateUI_Selected});
}

void PopupSelectFlag::Show(Action<> onClose) {
  Open([&](PopupSelectFlag& popup) { popup.onClose = std::move(onClose); });
}

void PopupSelectFlag::Init() {
  BasePopup::Init();
  list->SetDataSource(*this);
}

int PopupSelectFlag::GetItemCount() const { return Tables().DB_Flag.Count(); }

void PopupSelectFlag::SetCell(Object& cell, int index) {
  cell.Require<ItemFlag>().Init(Tables().DB_Flag.GetModel(index),
                                {*this, &PopupSelectFlag::OnClick});
}

void PopupSelectFlag::OnClick(ItemFlag& item) {
  Progress().PlayerInfoPrefs.SetCountryCode(item.CountryCode());
}

void PopupSelectFlag::ButtonClose() {
  Dismiss();
  onClose();
}

}  // namespace Ostrel
