#pragma once

#include <string>

#include "engine/render/gpu/texture.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

// The helpers that need the renderer or the interface, apart so that the others stay light.
namespace Ostrel::Framework::Helper {

// Types the text into the label, at `speed` seconds a character. With no label or no text it
// changes nothing and gives an empty tween.
Tween DoText(ui::Label* label, const std::string& context, float speed, bool ignoreTimeScale);

// `onDone` gets null, after a line in the log, if the picture can't be had. See WaitForCallback.
void LoadTextureFromWeb(const std::string& url, Action<TexturePtr> onDone);

Bitmap GetTextureReadable(const Texture& texture);
// Of the same size, and empty.
inline Bitmap ToTexture2D(const Texture& texture) { return {texture.Width(), texture.Height()}; }

}  // namespace Ostrel::Framework::Helper
