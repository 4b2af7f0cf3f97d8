/*
 * Hands out stages by model. A request selects the list for its stage template, looks the model up
 * there, spawns a stage if none is found, then activates it and counts the viewer. Hidden stages
 * stay in the list, so a later request reuses the model and texture instead of building them
 * again.
 */
#include "framework/model_ui/model_ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/templates.h"

namespace Ostrel::Framework {
namespace {

constexpr int kTextureSize = 1024;

}  // namespace

ModelUIManager::Stage ModelUIManager::GetRenderTexture(const std::string& itemPath,
                                                       const std::string& path,
                                                       const std::string& id) {
  // Has to come first, since GetHeroUI and Spawn both read this member.
  modelUIList = GetModelUIList(itemPath);
  if (!modelUIList) {
    Log::Error("Can't find ModelUIList: ItemPath: {}", itemPath);
    return {};
  }

  Stage stage{GetHeroUI(path, id)};
  if (!stage.itemUIBase) stage = {Spawn(path, id), true};
  if (!stage.itemUIBase) {
    Log::Error("Can't find hero path: {}", path);
    return {};
  }
  // A reused stage may have been deactivated when its last viewer left.
  stage.itemUIBase->GetObject().SetActive(true);
  stage.itemUIBase->AddCountShow();
  return stage;
}

Ref<ModelUIList> ModelUIManager::GetModelUIList(const std::string& itemPath) const {
  for (const Ref<ModelUIList>& list : lstModelUIList) {
    if (list->itemPath == itemPath) return list;
  }
  return nullptr;
}

Ref<ItemUIBase> ModelUIManager::GetHeroUI(const std::string& path, const std::string& id) const {
  if (!modelUIList) return nullptr;
  const auto entry = modelUIList->dicModel.find(path + id);
  return entry == modelUIList->dicModel.end() ? nullptr : entry->second;
}

Ref<ItemUIBase> ModelUIManager::Spawn(const std::string& path, const std::string& id) {
  // An empty result makes GetRenderTexture log the error. A missing model does not end up here:
  // LoadData logs it, and the stage is still made, without a model.
  if (!modelUIList || !Templates::Exists(modelUIList->itemPath)) return nullptr;
  Object& object = *Templates::Instantiate(modelUIList->itemPath, &modelUIList->GetObject());
  ItemUIBase& stage = object.Require<ItemUIBase>();
  stage.LoadData(path);
  stage.SetRenderTexture(std::make_shared<RenderTexture>(kTextureSize, kTextureSize));
  modelUIList->dicModel[path + id] = stage;
  // With the defaults the stages stand at x = 1010, 1020, 1030 and so on. The count only grows, so
  // no two stages of this manager get the same place while padding and offset stay unchanged.
  object.SetPosition({padding * ++count + offsetX, 0, 0});
  return stage;
}

void ModelUIManager::HideModel(const std::string& path, const std::string& id) const {
  if (const Ref<ItemUIBase> stage = GetHeroUI(path, id)) stage->RemoveCountShow();
}

}  // namespace Ostrel::Framework
