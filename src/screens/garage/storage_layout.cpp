/*
 * Builds the garage popup and the template for its part cells, and wires both to their handlers.
 * Building fills the popup's fields with references to the pieces it makes, which is how the
 * popup's own code later reaches them. Car cells are made here, one for each row of the car table,
 * while the part list starts empty and its cells come from the registered template. Stacked from
 * the bottom are the tab bar's height, the list, the tabs and the action buttons.
 */
#include "data/data_connector.h"
#include "screens/garage/garage_parts.h"
#include "screens/garage/popup_storage.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr char kPartCellTemplate[] = "Garage/ItemCarMaterial";
constexpr float kListHeight = 320;
constexpr float kCellHeight = 250;
constexpr float kTabHeight = 124;
// The action row clears everything stacked below it: 320 of list, 124 of tabs and a gap of 22 put
// it 466 above the tab bar's height.
constexpr float kActionsBottom = kTabBarHeight + kListHeight + kTabHeight + 22;

// Cyan with a tick for what is in use, and an amber outline for what is picked.
void AddFaces(ui::Builder button, GarageCell& cell) {
  const auto inUse = [](ui::Builder face) { Icon(face, "tick").Size(54).Top(10).Right(10); };
  button.Sprite("kit/card");
  inUse(Card(button, "objBGEquiped", Tone::Cyan).Stretch().Into(cell.objBGEquiped));
  Highlight(button.Layer("objBGSelect").Into(cell.objBGSelect));
  // A cell that is both in use and picked has a face of its own, which carries the tick and the
  // outline together. So there are three state faces over the plain card, each kept in its own
  // field for the cell to switch.
  const auto both =
      Card(button, "objBGEquipedSelect", Tone::Cyan).Stretch().Into(cell.objBGEquipedSelect);
  Highlight(both);
  inUse(both);
}

void AddCarCell(ui::Builder list, PopupStorage& popup) {
  const auto root = list.Child("ItemCar").Size(290, kCellHeight);
  ItemCar& cell = root.Add<ItemCar>();
  // Cells are appended in the order they are built, and the caller goes through ids from 0 up, so
  // a cell's index in this list is its car's id.
  popup.lstItemCar.emplace_back(cell);
  const auto button = BareButton(root, "ButtonClick", {cell, &ItemCar::ButtonClick}).Stretch();
  AddFaces(button, cell);
  Picture(button, "imgIcon").Size(264, 176).Top(2).Into(cell.imgIcon);
  Title(button, "Name", "", 32).StretchX(16).Bottom(50).Into(cell.txtName);
  AddStars(button, 34, "Stars").Bottom(20).Into(cell.starUI);

  const auto lock = button.Child("objBGLock").Size(260, 120).Top(24).Into(cell.objBGLock);
  Icon(lock, "lock").Size(66).Top(0);
  Title(lock, "txtUnlockAtLevel", "", 36)
      .Bottom(0)
      .Tint(Palette::kAmber)
      .Into(cell.txtUnlockAtLevel);
}

// Runs on a template's root rather than inside the popup, so it has no popup to wire to. The
// button calls the cell itself, and whatever creates the cell has to connect it further.
void BuildPartCell(ui::Builder root) {
  ItemCarMaterial& cell = root.Add<ItemCarMaterial>();
  AimedAt(root.Size(236, kCellHeight), {0, 90});
  const auto button =
      BareButton(root, "ButtonClick", {cell, &ItemCarMaterial::ButtonClick}).Stretch();
  AddFaces(button, cell);
  Picture(button, "imgIcon").Size(188).Y(22).Into(cell.imgIcon);
  // The same row goes into two fields: objStar takes the row and starUI the component that
  // AddStars put on it.
  AddStars(button, 38, "objStar").Bottom(22).Into(cell.objStar).Into(cell.starUI);
}

// Stores the scrolling view in `field` but returns the content row inside it. Cells must be added
// to the returned row to scroll and be spaced; the view is what gets shown or hidden as a whole.
ui::Builder AddList(ui::Builder sheet, std::string name, Ref<ui::ScrollView>& field) {
  const auto view = sheet.Layer(std::move(name));
  const auto content = view.Scroll(ui::ScrollView::Direction::Horizontal)
                           .Row(20)
                           .Padding({30, 0, 30, 6})
                           .FitContent();
  view.Into(field);
  return content;
}

ui::Builder AddTab(ui::Builder row, std::string name, Emblem emblem, Action<> onClick,
                   PopupStorage::Tab& tab) {
  const auto button = BareButton(row, std::move(name), std::move(onClick)).Size(165, kTabHeight);
  // One element fills two fields: objIdle to switch it on and off, and background to change its
  // picture.
  const auto idle =
      button.Image("Idle", "kit/tab").Stretch().Into(tab.objIdle).Into(tab.background);
  Icon(idle, emblem.icon).Size(74).Top(10);
  Heading(idle, "Label", emblem.caption, 26).Bottom(6).Tint(Palette::kMuted);

  // The negative inset makes the selected face reach 12 beyond the tab, so it stands out from its
  // idle neighbours.
  const auto selected =
      button.Image("Selected", "kit/tab_selected").Stretch({0, -12, 0, 0}).Into(tab.objSelected);
  Icon(selected, emblem.icon).Size(88).Top(6);
  Title(selected, "Label", emblem.caption, 28, ToneInk(Tone::Amber)).Bottom(6);

  // The lock is a translucent layer made after both faces, with its icon as a child, so switching
  // objLock covers or clears the tab in one go. It starts hidden.
  const auto lock =
      button.Image("Lock", "kit/tab_plain").Stretch().Tint(Palette::kInk.WithAlpha(0.6f));
  Icon(lock.Hidden().Into(tab.objLock), "lock").Size(56).Top(20);
  return button;
}

void AddTabs(ui::Builder root, PopupStorage& popup) {
  // Indexed by the numeric value of MaterialType, as partTabs is. The names must stay in the
  // enum's order, and a new kind needs a name here as well, or the lookup below runs past the end.
  constexpr std::array kNames = {"ButtonWheel", "ButtonFront", "ButtonRear", "ButtonPaint",
                                 "ButtonLight"};
  popup.sprButtonTab_Left = "kit/tab_left";
  popup.sprButtonTab_Right = "kit/tab_right";
  const auto row =
      root.Child("Tabs").Size(kPageWidth, kTabHeight).Bottom(kTabBarHeight + kListHeight).Row(6);
  AddTab(row, "ButtonCar", {"CARS", "car"}, {popup, &PopupStorage::ButtonCar}, popup.carTab);
  for (const MaterialType kind : kMaterialTypes) {
    const auto index = static_cast<size_t>(kind);
    // `kind` is captured by value because the loop variable is gone by the time the tab is
    // pressed; the popup is captured by reference and has to outlive the action.
    const Action<> open{popup, [&popup, kind] { popup.ButtonPart(kind); }};
    const auto tab = AddTab(row, kNames[index], EmblemOf(kind), open, popup.partTabs[index]);
    if (kind == MaterialType::Wheel) tab.Into(popup.tfWheel);
  }
}

// One of these shows at a time.
void AddUnlockButtons(ui::Builder row, PopupStorage& popup) {
  const auto upgrade = ToneButton(row, "ButtonUpgrade", Tone::Cyan, "UPGRADE",
                                  {popup, &PopupStorage::ButtonUpgrade}, "upgrade");
  RedDot<DotUpgrade>(AimedAt(upgrade, {6, 80}).Into(popup.objButtonUnlock_Upgrade));

  PriceButton(row, "ButtonUnlock_Coin", popup.txtPrice_Coin,
              {popup, &PopupStorage::ButtonUnlock_Coin}, "coin")
      .Into(popup.objButtonUnlock_Coin);
  PriceButton(row, "ButtonUnlock_IAP", popup.txtPrice_IAP, {popup, &PopupStorage::ButtonUnlock_IAP})
      .Into(popup.objButtonUnlock_IAP);
  const auto video = VideoButton(row, "ButtonUnlock_Video", "", popup.videoAndTicket,
                                 {popup, &PopupStorage::ButtonUnlock_Video});
  LabelOf(video.Into(popup.objButtonUnlock_Video))
      .Named("txtPrice_Video")
      .Into(popup.txtPrice_Video);
  // PriceButton names its label "txtPrice" every time. Renaming the two afterwards keeps them
  // apart by name within this popup.
  popup.txtPrice_Coin->GetObject().name = "txtPrice_Coin";
  popup.txtPrice_IAP->GetObject().name = "txtPrice_IAP";

  const auto free = ToneButton(row, "ButtonUnlock_Free", Tone::Green, "FREE",
                               {popup, &PopupStorage::ButtonUnlock_Free}, "gift");
  AimedAt(free, {6, 80}).Into(popup.objButtonUnlock_Free);
}

ui::Builder AddSideButton(ui::Builder row, std::string name, Emblem emblem, Action<> onClick) {
  const auto button = BareButton(row, std::move(name), std::move(onClick))
                          .Sprite("kit/button_navy")
                          .Size(165, kButtonSize.y);
  Icon(button, emblem.icon).Size(72).Top(12);
  Heading(button, "Label", emblem.caption, 26).Bottom(22);
  return button;
}

void BuildStorage(ui::Builder root, PopupStorage& popup) {
  popup.ignoreMaskClose = true;
  // Must be the same key that the part cell's builder is registered under, hence the shared
  // constant.
  popup.itemCarMaterialTemplate = kPartCellTemplate;
  AddNameplate(root.BlocksTouch(), popup.txtName, popup.starUI, popup.carStats);
  BackButton(PageColumn(root), {popup, &PopupStorage::ButtonClose}).Left(0).Top(24);

  const auto actions = root.Child("Actions").Size(kPageWidth, kButtonSize.y).Bottom(kActionsBottom);
  AddSideButton(actions, "ButtonLightUpStar", {"BONUS", "star"},
                {popup, &PopupStorage::ButtonLightUpStar})
      .Left(0);
  AddSideButton(actions, "ButtonCarSetup", {"SETUP", "wrench"},
                {popup, &PopupStorage::ButtonCarSetup})
      .Right(0);
  AddUnlockButtons(actions, popup);

  AddTabs(root, popup);
  const auto sheet = AddSheet(root, kListHeight);
  const auto cars = AddList(sheet, "objCar", popup.objCar);
  // Ids are taken as running from 0 to Count() - 1 without gaps.
  for (int id = 0; id < Tables().DB_Car.Count(); ++id) AddCarCell(cars, popup);
  AddList(sheet, "objMaterial", popup.objMaterial);
}

}  // namespace

void RegisterStorageTemplates() {
  RegisterScreen(BuildStorage);
  Templates::Register(kPartCellTemplate, BuildPartCell);
}

}  // namespace Ostrel
