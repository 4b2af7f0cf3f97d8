#include "framework/popups/popup_manager.h"

#include "engine/scene/templates.h"
#include "engine/ui/builder.h"

namespace Ostrel::Framework {
namespace {

constexpr char kMaskTemplate[] = "Popups/MaskClose";

// From the top of a stack down, open or not: the first screen that takes the mask, and the first
// page above it.
struct StackScan {
  explicit StackScan(const Object& container) {
    for (int i = container.ChildCount() - 1; i >= 0 && !owner; --i) {
      BasePopup* popup = container.Child(i).Get<BasePopup>();
      if (!popup) {
        metOtherChild = true;
      } else if (!popup->ignoreMaskClose) {
        owner = popup;
      } else if (!page) {
        page = popup;
      }
    }
  }

  bool HasActivePage() const { return page && page->GetObject().IsActiveInHierarchy(); }

  BasePopup* page = nullptr;
  BasePopup* owner = nullptr;
  bool metOtherChild = false;
};

}  // namespace

void BaseManager::OnCreate() {
  if (!Group) Group = GetObject();
  GetAllChilds();
}

void PopupManager::RegisterTemplates() {
  Templates::Register(kMaskTemplate, [](ui::Builder root) { root.Stretch().BlocksTouch(); });
}

void PopupManager::OnCreate() {
  BaseManager::OnCreate();
  Instance = this;
}

void PopupManager::GetAllChilds() {
  AdoptChildrenOf(GetObject(), false);
  if (subPopupManager) AdoptChildrenOf(*subPopupManager, true);
}

void PopupManager::AdoptChildrenOf(const Object& container, bool areSubPopups) {
  for (int i = container.ChildCount() - 1; i >= 0; --i) {
    Object& child = container.Child(i);
    BasePopup* popup = child.Get<BasePopup>();
    if (!popup) continue;
    popupsDict[child.name] = child;
    child.SetActive(false);
    popup->SetSubPopup(areSubPopups);
  }
}

Object* PopupManager::CreatePopup(std::string_view popupName) {
  const std::string name(popupName);
  Ref<Object>& cached = popupsDict[name];
  if (cached) {
    cached->MakeLastSibling();
    Server::Get<OnCheckShowButtonNoAds>().Dispatch();
  } else {
    cached = Templates::Instantiate("Popups/" + name, Group.Get());
  }
  return cached.Get();
}

void PopupManager::DestroyPopup(const Object& popup) {
  const auto entry = popupsDict.find(popup.name);
  if (entry == popupsDict.end()) return;
  if (const Ref<Object> cached = std::exchange(entry->second, nullptr)) cached->Destroy();
}

BasePopup* PopupManager::GetLastPopup() const {
  const int count = GetObject().ChildCount();
  return count > 0 ? GetObject().Child(count - 1).Get<BasePopup>() : nullptr;
}

void PopupManager::HidePopupComplete(BasePopup& popup) {
  SetFirstMaskClose();
  popup.GetObject().MakeFirstSibling();

  StackScan top(GetObject());
  if (!top.HasActivePage()) top.page = nullptr;
  if (!top.page && subPopupManager) {
    const StackScan sub(*subPopupManager);
    top.page = sub.page;
    if (sub.owner || sub.metOtherChild) top.owner = sub.owner;
  }

  if (top.owner && maskCloseRef) ShowMaskClose(top.owner->GetObject());
  if (top.page) top.page->OnActiveInHierarchy();
  OnPopupChanged(top.HasActivePage() ? top.page : nullptr);
  Server::Get<OnCheckShowButtonNoAds>().Dispatch();
}

void PopupManager::ShowMaskClose(Object& popup) {
  CreateMaskClose(popup);
  if (maskCloseRef) maskCloseRef->SetParent(&popup);
  SetFirstMaskClose();
}

void PopupManager::CreateMaskClose(Object& parent) {
  if (!maskCloseRef) maskCloseRef = Templates::Instantiate(kMaskTemplate, &parent);
  if (!maskCloseRef) return;
  maskCloseRef->SetLocalScale(1);
  maskCloseRef->SetLocalPosition(kZero);
}

void PopupManager::SetFirstMaskClose() {
  if (!maskCloseRef) return;
  maskCloseRef->MakeFirstSibling();
  maskCloseRef->SetActive(false);
}

void PopupManager::SetLastMaskClose() {
  if (!maskCloseRef) return;
  maskCloseRef->MakeLastSibling();
  maskCloseRef->SetActive(true);
}

}  // namespace Ostrel::Framework
