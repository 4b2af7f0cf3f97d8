#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace Ostrel::ui {

// A text that the player types at the end of. A tap gives it the focus; Enter, or a touch anywhere
// else, takes it away.
class InputField final : public Control {
 public:
  const std::string& Text() const { return label->Text(); }
  // Tells no one.
  void SetText(std::string_view text);
  bool IsFocused() const;

  void OnCreate() override;
  void OnDeactivated() override;
  void OnLateFrame() override;
  void OnClick(Vec2 point) override;
  void OnFocusLost();

  Ref<Label> label;
  // Shown while the field is empty.
  Ref<Object> placeholder;
  // A child of the label.
  Ref<Object> caret;
  // In characters.
  int maxLength = 200;
  Action<std::string_view> onChanged;
  Action<std::string_view> onEndEdit;

 private:
  void OnText(std::string_view typed);
  void OnKey(Key key);
  void Edit(const std::string& text);

  double lastEdit = 0;
};

}  // namespace Ostrel::ui
