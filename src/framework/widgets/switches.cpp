/*
 * Flips objects and colours between two states, either on a direct call or on a server event heard
 * while the component is active.
 */
#include "framework/widgets/switches.h"

#include "framework/events/server.h"

namespace Ostrel::Framework {

void SwapSprite::ChangeSprite(bool isOn) {
  objOn->SetActive(isOn);
  objOff->SetActive(!isOn);
}

void ToggleCustom::Init(bool value) {
  isOn = value;
  objTick->SetActive(isOn);
}

void ToggleCustom::SetIsOn(bool value) {
  // The state is set before onChanged runs, so a listener reads the new value from IsOn; it is
  // told even if nothing changed.
  Init(value);
  onChanged();
}

void LoadingAds::OnActivated() {
  Server::Get<OnVideoLoaded>().AddListener({*this, &LoadingAds::ShowFace});
}

void LoadingAds::OnDeactivated() {
  Server::Get<OnVideoLoaded>().RemoveListener({*this, &LoadingAds::ShowFace});
}

void LoadingAds::ShowFace(bool loaded) {
  objVideo->SetActive(loaded);
  objLoading->SetActive(!loaded);
}

void Mask::OnCreate() {
  img = GetObject().Get<ui::Image>();
  if (!img) return;
  defaultColor = img->color;
  // Taken once, so a colour given to the image later is lost at the next event.
  hideColor = defaultColor.WithAlpha(0);
}

void Mask::OnActivated() {
  Server::Get<OnOpacityMaskChanged>().AddListener({*this, &Mask::SetShown});
}

void Mask::OnDeactivated() {
  Server::Get<OnOpacityMaskChanged>().RemoveListener({*this, &Mask::SetShown});
}

void Mask::SetShown(bool shown) {
  if (img) img->color = shown ? defaultColor : hideColor;
}

}  // namespace Ostrel::Framework
