/*
 * Enters a component with the Renderer while it is active, and tells its object when its
 * visibility changes.
 */
#include "engine/render/renderable.h"

#include <utility>

#include "engine/render/renderer.h"

namespace Ostrel {

void Renderable::ReportVisibility() {
  // Asking twice must not watch it twice.
  if (!std::exchange(reporting, true)) Renderer::Get().watched.emplace_back(this);
}

void Renderable::OnActivated() { Renderer::Get().Add(*this); }

void Renderable::OnDeactivated() { Renderer::Get().Remove(*this); }

void Renderable::SetVisible(bool value) {
  if (std::exchange(visible, value) != value) {
    GetObject().Notify(&Component::OnVisibilityChanged, value);
  }
}

}  // namespace Ostrel
