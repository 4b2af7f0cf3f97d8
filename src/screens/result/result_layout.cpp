/*
 * Lays out the race result: a title, a column of six rows, and the buttons for upgrading, doubling
 * and closing. AddRow makes an ItemRank for each row and adds it to the popup's list from the top
 * down, the order PopupGameOver relies on for its slots. The texts are left empty for ItemRank to
 * fill.
 */
#include "screens/currency/counters_layout.h"
#include "screens/kit/kit.h"
#include "screens/result/popup_game_over.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr int kRows = 6;
constexpr Vec2 kRowSize{940, 138};
constexpr float kRowGap = 14;
// A row's face lies this far above its middle, over the lip.
constexpr float kFaceRise = 4;
// The tutorial's hole lies this far above the upgrade button's pivot.
constexpr float kPivotBelowCentre = 70;

// An icon and a number, with their right end `fromRight` inside the row's.
ui::Builder AddPrize(ui::Builder face, std::string_view icon, std::string name, float fromRight,
                     float width, Ref<ui::Label>& label) {
  // The number starts 76 in, past the icon of 68 and a gap of 8. The icon is returned so that the
  // caller can keep it, as AddRow does for the place the coins fly from.
  const auto prize = face.Child("Prize").Size(width, 80).Right(fromRight);
  Title(prize, std::move(name), "", 48).StretchX(76, 0).Align(ui::Align::Left).Into(label);
  return Icon(prize, icon).Size(68).Left(0);
}

void AddRow(ui::Builder column, PopupGameOver& popup) {
  const auto row = ListRow(column, "ItemRank").Size(kRowSize.x, kRowSize.y);
  auto& item = row.Add<ItemRank>();
  row.Into(item.imgBG).Into(popup.lstItemRank);
  item.sprBG_All = ToneSprite("row", Tone::Navy);
  item.sprBG_Player = ToneSprite("row", Tone::Cyan);
  item.sprTop = {"icons/medal_1", "icons/medal_2", "icons/medal_3"};

  // An inset of 8 at the bottom alone moves the middle of the face up by 4, which is kFaceRise.
  const auto face = row.Child("Face").Stretch({0, 0, 0, 2 * kFaceRise});
  // The medal and the number share one place, and UpdateRank shows one or the other.
  Picture(face, "imgRank").Size(108).Left(16).Into(item.imgRank);
  Title(face, "txtRank", "", 60).Width(108).Left(16).Into(item.txtRank);
  Picture(face, "imgFlag").Size(92, 66).Left(136).Into(item.imgFlag);
  // The name gets 940 - 248 - 390 = 302. The experience prize reaches 224 + 156 = 380 in from the
  // right, which leaves a gap of 10.
  Caption(face, "txtName", "", 42)
      .StretchX(248, 390)
      .Align(ui::Align::Left)
      .Shadow()
      .Into(item.txtName);
  AddPrize(face, "exp", "txtExp", 224, 156, item.txtExp);
  AddPrize(face, "coin", "txtReward", 16, 200, item.txtReward).Into(item.coinFrom);
  item.txtReward->color = Palette::kAmber;
  Tag(face, "objX3", "x3", Tone::Red).Top(-20).Right(-10).Rotate(-8).Into(item.objX3);
}

void BuildGameOver(ui::Builder root, PopupGameOver& popup) {
  const auto stage = Overlay(root, popup);
  Counter(root, ItemType::Coin).Left(22).Top(15);

  stage.Image("kit/confetti").Y(730);
  LabelOf(Ribbon(stage, "RACE COMPLETE").Size(900, 150).Y(630)).Get<ui::Label>().style.size = 78;
  // Six rows of 138 with a gap of 14 each come to 912.
  const auto column = stage.Child("Rows").Size(kRowSize.x, kRows * (kRowSize.y + kRowGap)).Y(50);
  column.Column(kRowGap).Gather(0.5f, 0).Into(popup.verticalLayoutGroup);
  for (int i = 0; i < kRows; ++i) AddRow(column, popup);

  // The pivot is a share of the height, so the 70 is divided by it: a button 140 high would get
  // 0.5 - 0.5 = 0, its lower edge.
  ToneButton(stage, "ButtonUpgrade", Tone::Cyan, "UPGRADE", {popup, &PopupGameOver::ButtonUpgrade},
             "upgrade")
      .At(-240, -540)
      .Pivot(0.5f, 0.5f - kPivotBelowCentre / kButtonSize.y)
      .Into(popup.objButtonUpgrade);
  VideoButton(stage, "ButtonVideo", "GET x2", popup.videoAndTicket,
              {popup, &PopupGameOver::ButtonVideo})
      .At(240, -540)
      .Into(popup.objButtonVideo);
  const auto close =
      TextButton(stage, "ButtonClose", "No thanks", {popup, &PopupGameOver::ButtonClose});
  // One button carries two faces, and OfferButtons shows one of them: this label to decline, or
  // the green picture below to collect the triple coins. Both lead to ButtonClose.
  LabelOf(close.Y(-720).Into(popup.objButtonNothanks)).Into(popup.objDeclineFace);
  const auto collect =
      close.Image("Collect", "kit/button_green").Size(520, 140).Y(30).BlocksTouch();
  Title(collect.Into(popup.objCollectFace), "Label", "COLLECT x3", 54, ToneInk(Tone::Green)).Y(8);
}

}  // namespace

void RegisterResultTemplate() { RegisterScreen(BuildGameOver); }

}  // namespace Ostrel
