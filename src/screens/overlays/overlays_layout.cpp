/*
 * Builds the screens that lie over the others, and the toast that the notification screen spawns.
 * The fade, the touch block and the toasts are lifted with LiftOverScreens, while the ad break and
 * the update prompt only get a canvas with the notice order. The builders store the parts that the
 * popups animate or write to later, and RegisterOverlayTemplates makes them all known.
 */
#include "screens/kit/kit.h"
#include "screens/overlays/notices.h"
#include "screens/overlays/overlay_order.h"
#include "screens/overlays/popup_block_operation.h"
#include "screens/overlays/popup_fade.h"
#include "screens/overlays/popup_notification.h"
#include "screens/screen_templates.h"

namespace Ostrel {
namespace {

// Used both to register the toast and to tell PopupNotification what to spawn, so the two cannot
// drift apart.
constexpr char kToastTemplate[] = "Popups/NotificationText";

// The clear fill is only a start, as PopupFade::Init sets the colour on each opening. Touches are
// blocked for as long as the fade is up.
void BuildFade(ui::Builder root, PopupFade& popup) {
  LiftOverScreens(root, popup, OverlayOrder::kFade);
  root.Fill(kClear).BlocksTouch().Into(popup.imgFade);
}

// Has nothing to see, only a root that takes touches. At order 30 it lies over the flying rewards
// at 20 but under the fade at 40 and the notices at 50.
void BuildBlockOperation(ui::Builder root, PopupBlockOperation& popup) {
  LiftOverScreens(root, popup, OverlayOrder::kInputBlock);
  root.BlocksTouch();
}

void BuildNotification(ui::Builder root, PopupNotification& popup) {
  LiftOverScreens(root, popup, OverlayOrder::kToasts);
  root.Child("Toasts").Size(960, 130).Y(240).Into(popup.parent);
  // Marks the height at which a toast ends. Toasts start at 240 and this is at 480, so they rise
  // by 240.
  root.Child("UpPoint").Y(480).Into(popup.upPoint);
  popup.notificationTextTemplate = kToastTemplate;
}

// Light letters on a dark plate, with an amber rim to part it from a dark screen: readable over
// any screen.
void BuildToast(ui::Builder root) {
  // The plate has no size of its own: NotificationText::Init stretches it over its parent, the
  // Toasts area. It starts unseen at alpha 0 and is faded in from there.
  auto& toast = root.Add<NotificationText>();
  root.Sprite("kit/row_dark").Alpha(0).Into(toast.canvasGroup);
  root.Image("Rim", "kit/frame").Stretch().Tint(Palette::kAmber);
  Heading(root, "txtNotificationText", "", 46).Stretch({44, 18}).Into(toast.txtNotificationText);
}

void BuildAdsBreak(ui::Builder root, PopupAdsBreak& popup) {
  root.Add<ui::Canvas>(OverlayOrder::kNotice);
  const auto card = Panel(root, popup, "AD BREAK", Tone::Cyan).Height(760);
  Glow(card, 520, Palette::kCyan.WithAlpha(0.6f)).Top(30);
  Rocking(Icon(card, "video").Size(220).Top(170));
  Heading(card, "Heading", "Time for a pit stop!", 60).Top(450);
  Paragraph(card, "A short ad is coming up, with some coins for your patience.").Top(550);
}

void BuildForceUpdate(ui::Builder root, PopupForceUpdate& popup) {
  root.Add<ui::Canvas>(OverlayOrder::kNotice);
  const auto card = Panel(root, popup, "NEW VERSION", Tone::Cyan).Height(840);
  Glow(card, 520, Palette::kCyan.WithAlpha(0.6f)).Top(30);
  Icon(card, "update").Size(220).Top(170);
  Paragraph(card, "A new version of the game is out. Update it to keep on racing.").Top(460);
  PrimaryButton(card, "ButtonForceUpdate", "UPDATE", {popup, &PopupForceUpdate::ButtonForceUpdate})
      .Bottom(70);
}

void BuildIntro(ui::Builder root, PopupIntro& popup) {
  // The dialog's panel itself is what PopupIntro::SetHide moves.
  const auto card = Dialog(root, popup, "SPONSOR").Height(640).Into(popup.adsNative);
  Picture(card, "Logo", "brand/logo").Stretch({80, 130, 80, 70});
  // An empty mark far to the left, whose position is the end of that slide.
  root.Child("posLeft").At(-1400, -20).Into(popup.posLeft);
}

void BuildAdsReward(ui::Builder root, PopupAdsReward& popup) {
  const auto card = Dialog(root, popup, "AD", Tone::Cyan).Height(760);
  Icon(card, "video").Size(200).Top(150);
  Heading(card, "txtVideoType", "", 60).Top(390).Into(popup.txtVideoType);
  PrimaryButton(card, "ButtonVideo", "WATCH", {popup, &PopupAdsReward::ButtonVideo}).Bottom(70);
}

}  // namespace

void RegisterOverlayTemplates() {
  RegisterScreen(BuildFade);
  RegisterScreen(BuildBlockOperation);
  RegisterScreen(BuildNotification);
  // The toast is not a popup, so it is registered under its key.
  Templates::Register(kToastTemplate, BuildToast);
  RegisterScreen(BuildAdsBreak);
  RegisterScreen(BuildForceUpdate);
  RegisterScreen(BuildIntro);
  RegisterScreen(BuildAdsReward);
}

}  // namespace Ostrel
