/*
 * Builds the flag picker: a dialog around a recycling list, whose cells BuildFlag makes with the
 * picture and country left blank, since those differ from flag to flag.
 */
#include "screens/kit/kit.h"
#include "screens/screen_templates.h"
#include "screens/settings/popup_select_flag.h"

namespace Ostrel {
namespace {

void BuildFlag(ui::Builder cell) {
  ItemFlag& item = cell.Add<ItemFlag>();
  const auto card =
      BareButton(cell, "ButtonClick", {item, &ItemFlag::ButtonClick}).Sprite("kit/card").Stretch();
  const auto selected = Card(card, "objSelected", Tone::Amber).Stretch().Into(item.objSelected);
  Icon(selected, "tick").Size(52).Right(8).Bottom(14);
  Picture(card, "imgFlag").Size(150, 106).Top(20).Into(item.imgFlag);
  Title(card, "txtCountry", "", 34).Bottom(16).Into(item.txtCountry);
}

void BuildSelectFlag(ui::Builder root, PopupSelectFlag& popup) {
  const auto panel = Dialog(root, popup, "YOUR FLAG", Tone::Cyan).Size(940, 1380).Y(10);
  const auto well = Well(panel, "Flags").Stretch({40, 120, 40, 56});
  // Four cells and three gaps take 4 × 196 + 3 × 12 = 820 units, within the 940 − 80 − 28 = 832
  // that the insets leave.
  well.Child("List").Stretch(14).Recycle(4, {196, 192}, 12, BuildFlag).Into(popup.list);
}

}  // namespace

void RegisterSelectFlagTemplate() { RegisterScreen(BuildSelectFlag); }

}  // namespace Ostrel
