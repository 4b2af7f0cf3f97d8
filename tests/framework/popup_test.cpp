/*
 * Opens and closes screens through the popup manager and checks which one takes a tap, which is
 * reported as the top, and when listeners and animations run. Screens come from templates
 * registered by name, and a closed screen is kept and used again at its next opening. Their
 * buttons all lie in the middle, so one tap there shows which screen can be reached. A shared mask
 * moves between those screens that do not ignore it, and a close can take time, so many tests look
 * both during and after it.
 */
#include "framework/popups/popup.h"

#include "engine/ui/builder.h"
#include "framework/widgets/ui_button.h"
#include "support/touch.h"
#include "support/world_test.h"

namespace Ostrel::Framework {
namespace {

class OnPing : public BaseEvent<> {};

// A screen that covers everything and counts the taps on its one button.
template <class T>
class Counting : public Popup<T> {
 public:
  // The template must be registered first: without one Open() leaves `Instance` null, as the test
  // with `Unbuilt` shows.
  static T& Show() {
    Popup<T>::Open();
    return *T::Instance;
  }

  // The template name is built from the type name, so each screen class gets its own. `style` runs
  // last, when the popup and its card both exist, and may change either.
  static void Register(void (*style)(T&, ui::Builder card)) {
    Templates::Register(fmt::format("Popups/{}", TypeName<T>()), [style](ui::Builder root) {
      T& popup = root.Stretch().BlocksTouch().Add<T>();
      const ui::Builder card = root.Child("Card").Size(800);
      card.Button<UIButton>("Button", {popup, [&popup] { ++popup.taps; }}).Size(300);
      style(popup, card);
    });
  }

  // Ping() is registered here for as long as the screen is open, and Pong() through the pair of
  // listener methods below. Both add to `pings`, so one event counts two on an open screen.
  void Init() override {
    BasePopup::Init();
    this->template ListenWhileOpen<OnPing>({*this, &Counting::Ping});
  }
  void AddListener() override { Server::Get<OnPing>().AddListener({*this, &Counting::Pong}); }
  void RemoveListener() override { Server::Get<OnPing>().RemoveListener({*this, &Counting::Pong}); }

  void Ping() { ++pings; }
  void Pong() { ++pings; }

  int taps = 0;
  int pings = 0;
};

class Page : public Counting<Page> {};
class Dialog : public Counting<Dialog> {};
class Sheet : public Counting<Sheet> {};
class Unbuilt : public Popup<Unbuilt> {
 public:
  static void Show() { Open(); }
};

class Popups : public WorldTest {
 protected:
  Popups() {
    PopupManager::RegisterTemplates();
    Page::Register([](Page& page, ui::Builder) { page.ignoreMaskClose = true; });
    Sheet::Register([](Sheet& sheet, ui::Builder) { sheet.isOutro = true; });
    // The card becomes the part that is scaled while the dialog opens and closes.
    Dialog::Register([](Dialog& dialog, ui::Builder card) {
      dialog.isScaleBG = true;
      card.Into(dialog.bgScale);
    });
    manager.OnPopupChanged = {world, [this](BasePopup* top) { reported = top; }};
  }

  static void TapCentre() { Touch::Tap(Vec2(World::ScreenSize()) / 2.0f); }

  PopupManager& manager = ui::Canvas::Create("Popups").GetObject().Add<PopupManager>();
  BasePopup* reported = nullptr;
};

TEST_F(Popups, OnlyTheTopScreenTakesATapAndAClosedOneIsUsedAgain) {
  Sheet& sheet = Sheet::Show();
  Page& page = Page::Show();
  TapCentre();
  Page::Dismiss();
  TapCentre();
  // The same address proves that the closed page was opened again and not built anew.
  EXPECT_EQ(&Page::Show(), &page);
  TapCentre();
  EXPECT_EQ(page.taps, 2);
  EXPECT_EQ(sheet.taps, 1);
}

TEST_F(Popups, ADialogScalesAndFadesWhileGameTimeStands) {
  Time::SetScale(0);
  Dialog& dialog = Dialog::Show();
  RunSeconds(0.25f);
  EXPECT_NEAR(dialog.bgScale->LocalScale().x, 0.5f, 1e-3);
  EXPECT_NEAR(dialog.AlphaValue(), 1 / 3.0f, 1e-3);
  Dialog::Dismiss();
  // The close begins while the dialog is only a third faded in, and still takes between 0.7 and
  // 0.75 seconds of real time.
  RunSeconds(0.7f);
  EXPECT_TRUE(dialog.IsActive());
  RunSeconds(0.05f);
  EXPECT_FALSE(dialog.IsActive());
}

TEST_F(Popups, TheMaskSwallowsTapsDuringACloseAndThenMovesDown) {
  Dialog& dialog = Dialog::Show();
  Sheet& sheet = Sheet::Show();
  Sheet::Dismiss();
  TapCentre();
  EXPECT_EQ(sheet.taps + dialog.taps, 0);

  RunSeconds(0.7f);
  // As the first child the mask lies under the dialog's card, so it stops taps meant for what is
  // behind but not those on the button.
  EXPECT_EQ(&dialog.GetObject().Child(0), manager.maskCloseRef.Get());
  TapCentre();
  EXPECT_EQ(dialog.taps, 1);
}

TEST_F(Popups, ShowingDuringACloseLowersTheMaskAndStopsTheFade) {
  Dialog& dialog = Dialog::Show();
  RunSeconds(1);
  Dialog::Dismiss();
  RunSeconds(0.3f);
  Dialog::Show();
  // This is longer than the interrupted close would have taken, so a fade left running would have
  // hidden the dialog by now.
  RunSeconds(2);
  TapCentre();
  EXPECT_EQ(dialog.taps, 1);
  EXPECT_EQ(dialog.AlphaValue(), 1);
}

TEST_F(Popups, ACloseReportsThePageAboveTheMasksOwnerOrNone) {
  Dialog& dialog = Dialog::Show();
  Page& page = Page::Show();
  Sheet::Show();
  Sheet::Dismiss();
  RunSeconds(1);
  EXPECT_EQ(reported, &page);
  // The page ignores the mask, so the mask goes past it to the dialog below.
  EXPECT_EQ(manager.maskCloseRef->Parent(), &dialog.GetObject());
  Page::Dismiss();
  // The dialog is still open, so null means that no page lies above the owner of the mask, not
  // that no screen is up.
  EXPECT_EQ(reported, nullptr);
}

TEST_F(Popups, TheTopIsCheckedOnReuseAndAtEachCloseButNotAtFirstCreation) {
  int checks = 0;
  Page* page = nullptr;
  bool pageWasUp = false;
  // `page` is still null while the first screen is being created, so the listener tests it before
  // use. Each check overwrites `pageWasUp`.
  Server::Get<OnCheckShowButtonNoAds>().AddListener({world, [&] {
                                                       ++checks;
                                                       pageWasUp = page && page->IsActive();
                                                     }});
  page = &Page::Show();
  Dialog::Show();
  EXPECT_EQ(checks, 0);

  Dialog::Dismiss();
  RunSeconds(0.7f);
  EXPECT_EQ(checks, 0) << "the dialog is still closing";
  RunSeconds(0.1f);
  EXPECT_EQ(checks, 1);
  // A page closes at once, and is checked while it is still there to be seen.
  Page::Dismiss();
  EXPECT_EQ(checks, 2);
  EXPECT_TRUE(pageWasUp);

  Page::Show();
  EXPECT_EQ(checks, 3);
  Dialog::Show();
  EXPECT_EQ(checks, 4);
}

TEST_F(Popups, ASecondShowAddsNoListenerTwice) {
  Page::Show();
  Page& page = Page::Show();
  Server::Get<OnPing>().Dispatch();
  Page::Dismiss();
  Server::Get<OnPing>().Dispatch();
  // The first event reaches Ping() and Pong() once each, and the second, after the close, reaches
  // neither.
  EXPECT_EQ(page.pings, 2);
}

TEST_F(Popups, AMissingTemplateIsOnlyLogged) {
  Unbuilt::Show();
  EXPECT_FALSE(Unbuilt::Instance);
  EXPECT_TRUE(log.Contains("Popups/Unbuilt"));
}

TEST_F(Popups, AScreenPlacedInTheSceneStartsClosedAndIsFoundByName) {
  Ref<Sheet> placed;
  // The manager gets its container and the sheet its place inside one build, so that both are set
  // up before their start hooks run.
  World::Build([&] {
    Object& root = ui::Canvas::Create("Other").GetObject();
    Object& container = ui::Builder(root).Layer("Sub").GetObject();
    root.Add<PopupManager>().subPopupManager = container;
    placed = Templates::Instantiate("Popups/Sheet", &container)->Get<Sheet>();
  });
  EXPECT_FALSE(placed->IsActive());
  EXPECT_TRUE(placed->isSubPopup);
  EXPECT_EQ(&Sheet::Show(), placed.Get());
}

TEST_F(Popups, AButtonPressesInAndBouncesBackAndOneSwitchedOffOnlySounds) {
  Time::SetScale(0);
  int clicks = 0;
  WidgetSounds::Get().click = {world, [&] { ++clicks; }};
  Page& page = Page::Show();
  Object& button = *page.GetObject().Find("Button");

  Touch::Press(Touch::CentreOf(button));
  RunSeconds(0.1f);
  EXPECT_TRUE(IsNear(button.LocalScale(), {0.92f, 0.92f, 1}));
  Touch::Release(Touch::CentreOf(button));
  RunSeconds(0.5f);
  EXPECT_EQ(button.LocalScale(), kOne);

  button.Require<UIButton>().interactable = false;
  Touch::Tap(button);
  // With the button switched off, neither the scale nor `taps` changes, but the click sound plays
  // a second time.
  EXPECT_EQ(button.LocalScale(), kOne);
  EXPECT_EQ(page.taps, 1);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Ostrel::Framework
