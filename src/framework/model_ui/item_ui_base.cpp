/*
 * Fills a stage with its model and counts its viewers, so that the stage goes inactive when the
 * last one leaves.
 */
#include "framework/model_ui/item_ui_base.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace Ostrel::Framework {

void ItemUIBase::LoadData(std::string_view path) {
  if (!isLoadData) return;
  if (!Templates::Exists(path)) return Log::Error("Can't Load Item: {}", path);
  objItem = Templates::Instantiate(path, &*objBase);
  objItem->SetLocalScale(1);
  objItem->SetLocalPosition(kZero);
}

std::shared_ptr<RenderTexture> ItemUIBase::SetRenderTexture(
    std::shared_ptr<RenderTexture> texture) {
  // Camera and field share ownership of the texture, so ResetRenderTexture gives up only the
  // field's share.
  return camera->target = renderTexture = std::move(texture);
}

void ItemUIBase::RemoveCountShow() {
  if (--countShow <= 0) GetObject().SetActive(false);
}

}  // namespace Ostrel::Framework
