/*
 * Active lights stand in the renderer's list in order of activation, as unowned pointers.
 */
#include "engine/render/light.h"

#include "engine/render/renderer.h"

namespace Ostrel {

void Light::OnActivated() { Renderer::Get().lights.push_back(this); }
void Light::OnDeactivated() { std::erase(Renderer::Get().lights, this); }

}  // namespace Ostrel
