/*
 * Starts loading a scene without letting it in, and fills a bar meanwhile. Show stores the key and
 * the callback, Init starts the load and the bar, and OnFilled decides who lets the scene in. The
 * bar runs on `duration` alone and does not follow the load.
 */
#include "screens/loading/popup_first_loading.h"

#include "engine/ui/tweens.h"
#include "data/keys.h"

namespace Ostrel {
namespace {

constexpr float kDotSeconds = 0.3f;
constexpr float kPulseSeconds = 0.6f;
constexpr std::array<const char*, 4> kLoadingTexts{LocalizeKeys::loading_0, LocalizeKeys::loading_1,
                                                   LocalizeKeys::loading_2,
                                                   LocalizeKeys::loading_3};

// The label is taken by value, since the routine goes on after the call that made it.
Routine CycleDots(Ref<ui::Label> label) {
  for (;;) {
    for (const char* text : kLoadingTexts) {
      label->SetText(text);
      co_await Wait(kDotSeconds);
    }
  }
}

Routine Pulse(Ref<ui::Image> image) {
  // Alpha runs 0, 1, 0 and so on. Init leaves the highlight clear, so the glow first rises after
  // 0.6 seconds.
  for (float alpha = 0;; alpha = 1 - alpha) {
    Tweens::Fade(*image, alpha, kPulseSeconds);
    co_await Wait(kPulseSeconds);
  }
}

}  // namespace

void PopupFirstLoading::Show(std::string sceneKey, Action<SceneLoad> onLoaded) {
  // The lambda borrows Show's parameters and moves them into the popup, where Init needs the key.
  Open([&](PopupFirstLoading& popup) {
    popup.sceneKey = std::move(sceneKey);
    popup.onLoaded = std::move(onLoaded);
  });
}

void PopupFirstLoading::Init() {
  Popup::Init();
  objLoading->SetActive(false);
  imgLoadingHighlight->color.a = 0;
  objLoading->SetActive(true);
  async = Scenes::Load(sceneKey, Scenes::Activation::Held);
  imgProgress->fill = 0;
  Tweens::Fill(*imgProgress, 1, duration)
      .SetEase(Ease::Linear)
      .OnComplete({*this, &PopupFirstLoading::OnFilled});
  StartRoutine(CycleDots(txtLoading));
}

void PopupFirstLoading::OnFilled() {
  StartRoutine(Pulse(imgLoadingHighlight));
  if (onLoaded) {
    onLoaded(async);
  } else {
    async.AllowActivation();
  }
}

void PopupFirstLoadingDelay::OnFirstFrame() { StartRoutine(CycleDots(txtLoading)); }

}  // namespace Ostrel
