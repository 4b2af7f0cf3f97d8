/*
 * Runs the tab bar as a loop. A tap reaches OnClick, which asks the owner and passes an accept
 * action; running that calls OnLoadFuture, which closes the bar, has the owner open the tab's
 * screen and shows the bar again. Init then lays the tabs out, tweened unless this is the first
 * opening. Widths and the content's rest position are measured in OnCreate, and later layouts and
 * slides rely on them.
 */
#include "screens/lobby/popup_menu_select.h"

#include "engine/ui/tweens.h"
#include "data/data_manager.h"
#include "screens/tutorial/popup_tutorial.h"

namespace Ostrel {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kHiddenHeights = 4;
constexpr Vec2 kHoleOffset{0, 100};
constexpr Vec2 kTabHoleScale{1.2f, 1.2f};

}  // namespace

void PopupMenuSelect::Show(FutureMainMenuType type, OpenAction onClickButton,
                           AskAction onAcceptClickButton, bool firstOpen) {
  Open([&](PopupMenuSelect& popup) {
    popup.futureMainMenuType = type;
    popup.OnClickButton = std::move(onClickButton);
    popup.OnAcceptClickButton = std::move(onAcceptClickButton);
    popup.firstOpen = firstOpen;
  });
}

void PopupMenuSelect::SetAsLastSibling() {
  if (Instance) Instance->GetObject().MakeLastSibling();
}

void PopupMenuSelect::Select(FutureMainMenuType type) {
  if (Instance) Instance->OnClick(type, false);
}

void PopupMenuSelect::OnCreate() {
  Popup::OnCreate();
  contentPosition = content->AnchoredPosition();
  GetSizeScale();
}

void PopupMenuSelect::GetSizeScale() {
  // The wide tab gets an equal share of the full width and the gaps come out of the others: 1060
  // across five tabs with gaps of 10 gives 212 and (1060 - 212 - 40) / 4 = 202. At least two tabs
  // are needed, since the count less one is a divisor.
  const auto others = static_cast<float>(itemMenuSelects.size()) - 1;
  bigSizeX = content->Width() / (others + 1);
  smallSizeX = (content->Width() - bigSizeX - spacing * others) / others;
}

void PopupMenuSelect::Init() {
  Popup::Init();
  for (int i = 0; i < std::ssize(itemMenuSelects); ++i) {
    itemMenuSelects[i]->Init(i, {*this, &PopupMenuSelect::OnClick});
  }
  OnChangeFuture(futureMainMenuType);
  ShowContent();
}

void PopupMenuSelect::OnChangeFuture(FutureMainMenuType type) {
  objUpgrade->SetActive(type != FutureMainMenuType::Garage);
  const ItemMenuSelect::BarLayout layout{.big = bigSizeX,
                                         .small = smallSizeX,
                                         .spacing = spacing,
                                         .selectedIndex = IsTab(type) ? static_cast<int>(type) : 0,
                                         .selected = type,
                                         .duration = firstOpen ? 0 : durationScale};
  for (const Ref<ItemMenuSelect>& tab : itemMenuSelects) tab->SetSizeX(layout);
}

void PopupMenuSelect::OnClick(FutureMainMenuType type, bool force) {
  // The selection stays as it is until the owner runs this.
  const Action<> accept{*this, [this, type, force] { OnLoadFuture(type, force); }};
  OnAcceptClickButton(accept, type, futureMainMenuType);
}

void PopupMenuSelect::OnLoadFuture(FutureMainMenuType type, bool force) {
  if (type == futureMainMenuType && !force) return;
  // Repeated here for types that are no tab, which skip the reopening below and so don't reach
  // OnChangeFuture.
  objUpgrade->SetActive(type != FutureMainMenuType::Garage);
  if (IsTab(type)) {
    // Closing and opening again puts the bar in front of the tab's screen.
    Dismiss();
    OnClickButton(type);
    // Show takes the callbacks by value, so it moves copies into the popup, not the members passed
    // here.
    Show(type, OnClickButton, OnAcceptClickButton, false);
  }
  futureMainMenuType = type;
}

void PopupMenuSelect::ShowContent() { MoveContentTo(contentPosition.y); }

void PopupMenuSelect::HideContent() {
  // Measured from the rest position, so hiding twice goes no lower; a height of 168 gives a drop
  // of 672.
  MoveContentTo(contentPosition.y - kHiddenHeights * content->Height());
}

void PopupMenuSelect::MoveContentTo(float height) {
  contentMove.Kill();
  contentMove = Tweens::MoveAnchoredY(*content, height, kSlideSeconds);
}

void PopupMenuSelect::ShowTutHome() {
  if (Progress().TutorialPrefs.IsTutorial(TutState::UnlockFreeWheel))
    PointAt(FutureMainMenuType::Home);
}

void PopupMenuSelect::ShowShop() {
  if (Progress().TutorialPrefs.IsTutorial(TutState::GetFreeCoinInShop))
    PointAt(FutureMainMenuType::Shop);
}

void PopupMenuSelect::ShowStorage() { PointAt(FutureMainMenuType::Garage); }

void PopupMenuSelect::PointAt(FutureMainMenuType tab) {
  // The enum value is the index, so the list must keep the enum's order; at() throws for a value
  // past its end.
  Object& target = itemMenuSelects.at(static_cast<std::size_t>(tab))->GetObject();
  PopupTutorial::PointAt(target, kHoleOffset, kTabHoleScale);
}

}  // namespace Ostrel
