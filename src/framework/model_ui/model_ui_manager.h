#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/events/singleton.h"
#include "framework/model_ui/item_ui_base.h"

namespace Ostrel::Framework {

// The stages made from one stage template.
class ModelUIList : public Component {
 public:
  std::string itemPath = "ModelUI";
  // By the model's path followed at once by its id.
  std::map<std::string, Ref<ItemUIBase>> dicModel;
};

// Keeps one stage for each model that the interface shows, in a row far off to the side.
class ModelUIManager : public SingletonNormal<ModelUIManager> {
 public:
  struct Stage {
    // Empty, with a logged error, if there is no such list or stage template.
    Ref<ItemUIBase> itemUIBase;
    bool firstSpawn = false;
  };

  // Finds or spawns the stage, and counts one more viewer of it.
  Stage GetRenderTexture(const std::string& itemPath, const std::string& path,
                         const std::string& id);
  Ref<ModelUIList> GetModelUIList(const std::string& itemPath) const;

  // These three work on the list of the last request.
  Ref<ItemUIBase> GetHeroUI(const std::string& path, const std::string& id) const;
  Ref<ItemUIBase> Spawn(const std::string& path, const std::string& id);
  void HideModel(const std::string& path, const std::string& id) const;

  float padding = 10;
  int offsetX = 1000;
  int count = 0;
  std::vector<Ref<ModelUIList>> lstModelUIList;

 private:
  Ref<ModelUIList> modelUIList;
};

}  // namespace Ostrel::Framework
