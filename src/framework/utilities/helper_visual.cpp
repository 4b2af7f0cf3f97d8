/*
 * Types text into a label, fetches pictures from the web and reads textures back into bitmaps. The
 * first two return before their work is done: the typing lives on in a tween, the download in a
 * callback that answers with a texture or null.
 */
#include "framework/utilities/helper_visual.h"

#include "engine/core/log.h"
#include "engine/os/device.h"
#include "engine/render/filter_chain.h"
#include "engine/tween/tweens.h"

namespace Ostrel::Framework::Helper {

Tween DoText(ui::Label* label, const std::string& context, float speed, bool ignoreTimeScale) {
  if (!label || context.empty()) return {};
  // How many bytes the first n characters take, for each n.
  std::vector<std::size_t> ends{0};
  // A character ends where the next byte does not continue it in UTF-8, so "aé" gives 0, 1 and 3
  // and is not cut in the middle.
  for (std::size_t end = 1; end <= context.size(); ++end) {
    if (end == context.size() || (context[end] & 0xC0) != 0x80) ends.push_back(end);
  }
  const int length = static_cast<int>(ends.size()) - 1;
  // Holds its own copies of the text and the ends, since the tween outlives this call.
  const auto show = [label, context, ends](int count) {
    label->SetText(context.substr(0, ends[std::clamp<int>(count, 0, ends.size() - 1)]));
  };
  show(0);
  return Tweens::Value(*label, 0, length, length * speed, show)
      .SetTimeline(ignoreTimeScale ? Timeline::Real : Timeline::Game);
}

void LoadTextureFromWeb(const std::string& url, Action<TexturePtr> onDone) {
  constexpr std::size_t kLargestPicture = 8 << 20;
  const auto finish = [url, onDone = std::move(onDone)](const WebResponse& response) {
    auto picture = response.Succeeded() ? Bitmap::Decode(response.body) : std::nullopt;
    if (picture) return onDone(std::make_shared<Texture>(std::move(*picture)));
    Log::Info("{}, URL:{}", response.Succeeded() ? "Not a picture" : response.error, url);
    onDone(nullptr);
  };
  Device& device = Device::Get();
  device.web.Get({url, kLargestPicture}, {device, finish});
}

Bitmap GetTextureReadable(const Texture& texture) { return FilterChain::ReadBack(texture); }

}  // namespace Ostrel::Framework::Helper
