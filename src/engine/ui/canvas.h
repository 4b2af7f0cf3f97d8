#pragma once

#include <optional>

#include "engine/ui/element.h"

namespace Ostrel::ui {

// The root of a piece of interface. Its rectangle is the screen, with the origin at the centre, so
// the world position of an object on it is in interface units from there.
//
// A canvas added to an object of another canvas lifts that object out of the drawing order and
// the clipping there, to its own `sortingOrder`.
class Canvas final : public Component {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  enum class Space {
    // The screen, less the interface's bottom inset.
    Screen,
    WholeScreen,
    // A sign in the scene: it faces the main camera, sized by its object's scale and its distance.
    // It takes no touches and hides behind nothing.
    World,
  };

  explicit Canvas(int sortingOrder = 0, Space space = Space::Screen)
      : sortingOrder(sortingOrder), space(space) {}

  // A new canvas at the top of the scene.
  static Canvas& Create(std::string name, int sortingOrder = 0, Space space = Space::Screen);

  // 0 makes the screen as wide as the reference and 1 as high. Until it is set, the canvas takes
  // whichever of the two shows all of the reference.
  void SetMatch(float widthOrHeight);
  std::optional<float> Match() const { return match; }
  float PixelsPerUnit() const;
  // The pixels that it covers.
  Box Area() const;

  bool IsNested() const;
  bool IsInWorld() const { return space == Space::World; }
  void FitToScreen() const;

  void OnCreate() override { FitToScreen(); }
  void OnActivated() override;

  // Higher is drawn later and touched first. Of two equals, the one activated last is on top.
  int sortingOrder;
  bool takesTouch = true;

 private:
  Space space;
  std::optional<float> match;
};

}  // namespace Ostrel::ui
