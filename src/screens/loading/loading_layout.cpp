#include "screens/kit/kit.h"
#include "screens/loading/popup_first_loading.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

constexpr float kSplashAbove = 240;

void BuildFirstLoading(ui::Builder root, PopupFirstLoading& popup) {
  popup.ignoreMaskClose = true;
  // Reaching above the screen, the picture loses its sky rather than its road on a wide screen,
  // and its car stays clear of the bar.
  root.Image("brand/splash").Stretch({0, -kSplashAbove, 0, 0}).Cover().BlocksTouch();
  Pulsing(root.Image("brand/logo").Anchor(0.5f, 0.81f), 1.03f, 1.2f);

  const auto loading = root.Child("objLoading").Size(760, 128).Bottom(56).Into(popup.objLoading);
  const auto track = loading.Image("Track", "kit/bar_track").Size(760, 48).Bottom(0);
  track.Image("imgProgress", "kit/bar_amber").Stretch(6).Into(popup.imgProgress);
  Highlight(track).Into(popup.imgLoadingHighlight);
  // From the left, so that the word stays still as its dots come and go.
  Title(loading, "txtLoading", "", 56)
      .StretchX(280, 0)
      .Top(0)
      .Align(ui::Align::Left)
      .Into(popup.txtLoading);
}

}  // namespace

void RegisterLoadingTemplate() { RegisterScreen(BuildFirstLoading); }

}  // namespace Ostrel
