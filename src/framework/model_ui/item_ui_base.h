#pragma once

#include <memory>
#include <string_view>

#include "engine/render/camera.h"

namespace Ostrel::Framework {

// A stage with one model on it, filmed into a texture for the interface.
class ItemUIBase : public Component {
 public:
  // Puts an instance of that template on the mount point.
  void LoadData(std::string_view path);

  std::shared_ptr<RenderTexture> GetRenderTexture() const { return camera->target; }
  std::shared_ptr<RenderTexture> SetRenderTexture(std::shared_ptr<RenderTexture> texture);
  // The camera keeps its target.
  void ResetRenderTexture() { renderTexture.reset(); }

  void AddCountShow() { ++countShow; }
  // Deactivates the stage once no one shows it.
  void RemoveCountShow();

  Ref<Camera> camera;
  int countShow = 0;
  bool isLoadData = true;
  std::shared_ptr<RenderTexture> renderTexture;
  Ref<Object> objBase;
  Ref<Object> objItem;
};

}  // namespace Ostrel::Framework
