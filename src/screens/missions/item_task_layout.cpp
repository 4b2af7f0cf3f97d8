/*
 * Builds the scroll list of task rows and ties the widgets to the `ItemTask` on their row, which
 * fills them in later. `TaskList` calls `AddRow` once per row; that lays out the columns and ends
 * with `AddStates`, whose three overlays share the place at the row's end. Nothing here decides
 * which overlay shows: `ItemTask` switches them by the task's state.
 */
#include "screens/kit/kit.h"
#include "screens/missions/item_task.h"

namespace Ostrel {
namespace {

constexpr float kRowHeight = 164;
// The row's columns, from the left: the icon, the name over the bar, the rewards and the button.
constexpr float kIconRoom = 144;
constexpr float kRewardRoom = 160;
// The button is 196 wide and stands 18 from the edge, so it takes 214 of these 216 units.
constexpr float kButtonRoom = 216;

// An icon with its amount beside it. Returns the icon.
ui::Builder AddAmount(ui::Builder row, float y, std::string name, Ref<ui::Label>& label) {
  const auto amount = row.Child("Amount").Size(kRewardRoom - 12, 54).Right(kButtonRoom).Y(y);
  Heading(amount, std::move(name), "", 38).StretchX(62, 6).Align(ui::Align::Left).Into(label);
  return Picture(amount, "Icon").Size(54).Left(0);
}

ui::Builder AtEnd(ui::Builder part) { return part.Size(196, 112).Right(18).Y(2); }

void AddStates(ui::Builder row, ItemTask& item) {
  const auto waiting = AtEnd(Well(row, "objLock")).Into(item.objLock);
  waiting.Image("glyphs/lock").Size(60).Tint(Color::Hex(0x555A80));

  const auto due = row.Layer("objCanClaim").Into(item.objCanClaim);
  due.Image("kit/frame").Stretch({0, 0, 0, 4}).Tint(Palette::kGreen);
  AtEnd(
      ToneButton(due, "ButtonClick", Tone::Green, "CLAIM", {item, &ItemTask::ButtonClick}, {}, 42))
      .BlocksTouch(12);

  // Added after the rest of the row, so that the half-clear veil dims what lies beneath it.
  const auto done = row.Layer("objBGClaimed").Into(item.objBGClaimed);
  ListRow(done, "Veil", Tone::Dark).Stretch().Alpha(0.7f);
  Icon(AtEnd(done.Child("Done")), "tick").Size(96);
}

void AddRow(ui::Builder list, float width, std::vector<Ref<ItemTask>>& rows) {
  const auto row = ListRow(list, "Task", Tone::Dark).Size(width, kRowHeight).Hidden();
  // `item` refers to the component, not to its slot in `rows`, so it stays valid as `rows` grows.
  ItemTask& item = *rows.emplace_back(row.Add<ItemTask>());
  ListRow(row, "objBGLock").Stretch().Into(item.objBGLock);
  Picture(row, "imgIcon").Size(104).Left(22).Y(3).Into(item.imgIcon);

  // A row 940 wide leaves 940 - 144 - 384 = 412 units for the name and the bar.
  const auto middle =
      row.Child("Progress").Stretch({kIconRoom, 12, kRewardRoom + kButtonRoom + 8, 26});
  // One line that shrinks, so that a long name never crowds the bar.
  Caption(middle, "txtName", "", 32).Height(64).Top(4).Align(ui::Align::Left).Into(item.txtName);
  const auto bar = ProgressBar(middle, "sldProgress", Tone::Cyan).Height(40).StretchX().Bottom(0);
  Title(bar.Into(item.sldProgress), "txtTimes", "", 30).Into(item.txtTimes);

  // The reward's icon is also `coinFrom`, the point that the reward flies from.
  AddAmount(row, 34, "txtRewardNumber", item.txtRewardNumber)
      .Into(item.imgReward)
      .Into(item.coinFrom);
  AddAmount(row, -28, "txtExp", item.txtExp).Sprite("icons/exp");
  AddStates(row, item);
}

}  // namespace

ui::Builder TaskList(ui::Builder parent, int count, float width, std::vector<Ref<ItemTask>>& rows) {
  const auto view = parent.Child("List");
  const auto list = view.Scroll().Column(14).Padding({0, 12, 0, 24}).FitContent();
  for (int i = 0; i < count; ++i) AddRow(list, width, rows);
  return view;
}

}  // namespace Ostrel
