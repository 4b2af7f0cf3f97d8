/*
 * Finds objects in the scene by a path such as Screen/Name#2 and tells where to touch them. The
 * path is taken apart at the slashes; each step is searched for below the object that the step
 * before it found, starting at the root. Inactive branches are left out of the searches for
 * targets and buttons.
 */
#include "playtest/targets.h"

#include <optional>

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/interface.h"
#include "framework/popups/base_popup.h"

namespace Ostrel::Playtest {
namespace {

struct PathStep {
  std::string_view name;
  unsigned skip = 0;
};

std::optional<PathStep> ParseStep(std::string_view text) {
  const size_t mark = text.find('#');
  PathStep step{text.substr(0, mark)};
  if (step.name.empty()) return std::nullopt;
  if (mark == std::string_view::npos) return step;
  const auto skip = NumberFrom<unsigned>(text.substr(mark + 1));
  return skip ? std::optional(PathStep{step.name, *skip}) : std::nullopt;
}

// Depth first. Counts `step.skip` down as it passes matches.
Object* FindBelow(const Object& parent, PathStep& step) {
  for (Object& child : parent.Children()) {
    if (!child.IsActiveSelf()) continue;
    // The skip counts across the whole search, as the step is shared by reference: Row#2 lets two
    // matches pass and returns the third. A doomed object is no match, but its children are still
    // searched.
    if (child.name == step.name && !child.IsDoomed() && step.skip-- == 0) return &child;
    if (Object* found = FindBelow(child, step)) return found;
  }
  return nullptr;
}

Object* FindFrom(const Object& parent, std::string_view target) {
  const size_t slash = target.find('/');
  std::optional<PathStep> step = ParseStep(target.substr(0, slash));
  Object* found = step ? FindBelow(parent, *step) : nullptr;
  if (!found || slash == std::string_view::npos) return found;
  // There is no going back: if the object found for one step lacks the next, the result is null
  // even if a later match has it.
  return FindFrom(*found, target.substr(slash + 1));
}

void CollectButtons(const Object& parent, std::vector<const Object*>& buttons) {
  for (const Object& child : parent.Children()) {
    if (!child.IsActiveSelf()) continue;
    if (child.Get<ui::Button>()) buttons.push_back(&child);
    CollectButtons(child, buttons);
  }
}

}  // namespace

// Looks at the spelling alone, so a script can be checked before the game runs. "A/" fails, as its
// last step is empty.
bool IsWellFormedTarget(std::string_view target) {
  const size_t slash = target.find('/');
  return ParseStep(target.substr(0, slash)) &&
         (slash == std::string_view::npos || IsWellFormedTarget(target.substr(slash + 1)));
}

Object* FindTarget(std::string_view target) { return FindFrom(World::Root(), target); }

std::vector<const Object*> ActiveButtons() {
  std::vector<const Object*> buttons;
  CollectButtons(World::Root(), buttons);
  return buttons;
}

Vec2 CentreOf(const Object& object) {
  const Vec2 place = ui::ScreenBoxOf(object).Centre() / Vec2(World::ScreenSize());
  // Turned to count from the top, as Session::Send expects.
  return {place.x, 1 - place.y};
}

std::string OpenScreens() {
  std::string names;
  for (const auto& popup : World::Root().GetAllInChildren<Framework::BasePopup>()) {
    if (!popup->IsActive()) continue;
    if (!names.empty()) names += ' ';
    names += popup->GetObject().name;
  }
  return names.empty() ? "none" : names;
}

}  // namespace Ostrel::Playtest
