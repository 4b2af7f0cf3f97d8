#pragma once

#include <string>

#include "engine/ui/image.h"
#include "framework/model_ui/item_ui_base.h"

namespace Ostrel::Framework {

// Shows a model in an image for as long as its own object is on screen.
class ItemUILoader : public Component {
 public:
  // Told the stage, and whether it has just been spawned.
  using OnLoaded = Action<ItemUIBase&, bool>;

  // With `force` it asks for the model at once, on screen or not.
  void Init(std::string stagePath, std::string modelPath, std::string modelId, ui::Image& image,
            bool force, OnLoaded loaded = {});
  std::shared_ptr<RenderTexture> GetRenderTexture() const { return renderTexture; }
  void HideModel() const;

 private:
  void OnCreate() override;
  void OnVisibilityChanged(bool visible) override;
  void ShowModel();

  std::string itemPath;
  std::string path;
  std::string id;
  Ref<ui::Image> rawImage;
  OnLoaded onLoaded;
  std::shared_ptr<RenderTexture> renderTexture;
  bool isVisible = false;
};

}  // namespace Ostrel::Framework
