#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

// A template is a function that builds an instance, registered under a resource path such as
// "Popups/PopupShop". The registry belongs to the current world.
namespace Ostrel::Templates {

using Builder = std::function<void(Object& root)>;

void Register(std::string path, Builder builder);
bool Exists(std::string_view path);
// Throws if there is no such template.
const Builder& Get(std::string_view path);

// Builds a new last child of `parent`, named after the end of the path, and then runs its hooks.
// A missing template is logged and gives null.
Object* Instantiate(std::string_view path, Object* parent = nullptr);

// The same with a builder that is not registered. If it throws, the half-built instance is
// destroyed without any of its hooks having run, and the exception goes on to the caller.
Object& Instantiate(std::string name, const Builder& builder, Object* parent = nullptr);

}  // namespace Ostrel::Templates
