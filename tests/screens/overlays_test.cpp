/*
 * Checks the timing of the loading screen, fade, input block, toasts and notices, and whether they
 * let touches through. Several tests stop game time with `Time::SetScale(0)` to tell overlays that
 * run on real time from the one that waits for game time.
 */
#include "engine/os/device.h"
#include "engine/ui/interface.h"
#include "screens/overlays/notices.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/overlays/popup_fade.h"
#include "screens/overlays/popup_notification.h"
#include "playtest/targets.h"
#include "support/lobby_test.h"

namespace Ostrel {
namespace {

class Overlays : public LobbyTest {
 protected:
  // Asks whether a touch would get through to the start button, which is how the tests notice an
  // invisible cover.
  static bool CanStart() {
    return ui::IsReachable(*Playtest::FindTarget("PopupMainMenu/ButtonTapToStart"));
  }
};

TEST_F(Overlays, LoadingHoldsTheRaceSceneBackUntilItsBarIsFull) {
  Play("until PopupFirstLoading\n wait 0.4");
  EXPECT_EQ(TextOf("PopupFirstLoading/txtLoading"), "Loading.");
  // Makes 3.8 seconds in all, with the bar still filling; the menu must follow within one more.
  Play("wait 3.4");
  EXPECT_TRUE(IsActive("PopupFirstLoading"));
  Play("until PopupMainMenu 1");
}

TEST_F(Overlays, AFadeCoversTheScreenThenClosesAndCallsBackOnce) {
  EnterLobby();
  PopupFade::Show(true, Counted());
  Play("wait 0.5");
  // 31/32 is 1 - 0.5^5, about 0.97, so the cover is almost opaque after half a second.
  EXPECT_NEAR(PopupFade::Instance->imgFade->color.a, 31.0f / 32, 0.01f);
  EXPECT_FALSE(CanStart());
  Play("wait 2");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(CanStart());
}

TEST_F(Overlays, TheBlockCallsBackOnGameTimeAndStaysUntilDismissed) {
  EnterLobby();
  PopupBlockOperation::Show(1, Counted());
  Time::SetScale(0);
  Play("wait 2");
  EXPECT_EQ(calls, 0);
  Time::SetScale(1);
  Play("wait 2");
  EXPECT_EQ(calls, 1);
  // The callback does not lift the block; that takes `Dismiss`.
  EXPECT_FALSE(CanStart());
  PopupBlockOperation::Dismiss();
  EXPECT_TRUE(CanStart());
}

TEST_F(Overlays, ToastsComeAndGoEachByItselfAndTakeNoTouch) {
  EnterLobby();
  Time::SetScale(0);
  PopupNotification::Show("first");
  Play("wait 0.7");
  PopupNotification::Show("second");
  // The first toast is now 1.1 seconds old and still there, so the second has index 1. After 0.4
  // more the first has gone and the second moves to the front.
  Play("wait 0.4");
  EXPECT_EQ(TextOf("PopupNotification/txtNotificationText#1"), "second");
  const Object& toast = *Playtest::FindTarget("PopupNotification/NotificationText#1");
  // The topmost object at the toast's centre belongs to the lobby beneath it.
  EXPECT_EQ(ui::Interface::Get().ObjectAt(ui::ScreenBoxOf(toast).Centre())->name, "tfHoldToRide");
  Play("wait 0.4");
  EXPECT_EQ(TextOf("PopupNotification/txtNotificationText"), "second");
  Play("gone PopupNotification/NotificationText 0.6");
}

TEST_F(Overlays, AToastIsStillPlainHalfwayThroughItsFade) {
  EnterLobby();
  PopupNotification::Show("Rear Unlocked!");
  const auto alpha = [] {
    const Object& toast = *Playtest::FindTarget("PopupNotification/NotificationText");
    return toast.Require<NotificationText>().canvasGroup->alpha;
  };
  // Fully opaque at 0.75 seconds, above 0.8 at 1.05, and gone by 1.35, so most of the fading
  // happens at the very end.
  Play("wait 0.75");
  EXPECT_FLOAT_EQ(alpha(), 1);
  Play("wait 0.3");
  EXPECT_GT(alpha(), 0.8f);
  Play("gone PopupNotification/NotificationText 0.3");
}

TEST_F(Overlays, NoticesHaveNoWayOutButTheirOwn) {
  EnterLobby();
  Time::SetScale(0);
  PopupAdsBreak::Show(Counted());
  Play("wait 2.4");
  EXPECT_FALSE(IsActive("PopupAdsBreak/ButtonClose"));
  EXPECT_EQ(calls, 0);
  Play("gone PopupAdsBreak 0.5");
  EXPECT_EQ(calls, 1);

  PopupForceUpdate::Show(Counted());
  EXPECT_FALSE(IsActive("PopupForceUpdate/ButtonClose"));
  Play("tap PopupForceUpdate/ButtonForceUpdate");
  // `calls` still includes the one from the ads break.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Device::Get().IsQuitRequested());
}

}  // namespace
}  // namespace Ostrel
