/*
 * Ties a model's stage to the visibility of an image: becoming visible requests the stage and puts
 * its texture in the image, and becoming hidden gives the stage back to the manager's count.
 */
#include "framework/model_ui/item_ui_loader.h"

#include "engine/ui/visibility_reporter.h"
#include "framework/model_ui/model_ui_manager.h"

namespace Ostrel::Framework {

void ItemUILoader::OnCreate() { GetObject().GetOrAdd<ui::VisibilityReporter>(); }

void ItemUILoader::Init(std::string stagePath, std::string modelPath, std::string modelId,
                        ui::Image& image, bool force, OnLoaded loaded) {
  itemPath = std::move(stagePath);
  path = std::move(modelPath);
  id = std::move(modelId);
  rawImage = image;
  onLoaded = std::move(loaded);
  // The image stays disabled until ShowModel has a texture for it, and remains so if no stage is
  // found.
  image.SetEnabled(false);
  image.GetObject().SetActive(true);
  if (force || isVisible) OnVisibilityChanged(true);
}

void ItemUILoader::OnVisibilityChanged(bool visible) {
  // Before Init there is no image, so only the flag is recorded; Init then catches up by showing
  // the model if the object is already visible.
  if (rawImage) visible ? ShowModel() : HideModel();
  isVisible = visible;
}

void ItemUILoader::ShowModel() {
  const auto [stage, firstSpawn] = ModelUIManager::Instance()->GetRenderTexture(itemPath, path, id);
  if (!stage) return;
  renderTexture = stage->GetRenderTexture();
  rawImage->SetTexture(renderTexture);
  rawImage->SetEnabled(true);
  onLoaded(*stage, firstSpawn);
}

void ItemUILoader::HideModel() const {
  if (const auto manager = ModelUIManager::Instance()) manager->HideModel(path, id);
}

}  // namespace Ostrel::Framework
