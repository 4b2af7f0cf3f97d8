/*
 * Edits the label's text while the field has the focus, which Interface keeps. Typed text and
 * Backspace both go through Edit, which tells onChanged; losing the focus, for whatever reason,
 * ends in OnFocusLost, which tells onEndEdit.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/interface.h"
#include "engine/ui/text/utf8.h"

namespace Ostrel::ui {
namespace {

constexpr double kBlinkSeconds = 1;

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string WithoutLastCharacter(const std::string& text) {
  std::size_t kept = 0;
  // Ends with the byte offset where the last character starts, so one of several bytes goes as a
  // whole. Empty text stays empty.
  for (std::string_view rest = text; !rest.empty(); TakeCharacter(rest)) {
    kept = text.size() - rest.size();
  }
  return text.substr(0, kept);
}

}  // namespace

void InputField::SetText(std::string_view text) {
  label->SetText(text);
  if (placeholder) placeholder->SetActive(text.empty());
}

bool InputField::IsFocused() const { return Interface::Get().FocusedField() == this; }

void InputField::OnCreate() {
  Input::Get().onText.AddListener({*this, &InputField::OnText});
  Input::Get().onKey.AddListener({*this, &InputField::OnKey});
}

void InputField::OnDeactivated() { Interface::Get().Unfocus(*this); }

void InputField::OnLateFrame() {
  if (!caret) return;
  const double sinceEdit = Time::Now(Timeline::Real) - lastEdit;
  // The caret shows for the first half of each blink, counted from the last edit or tap, so it is
  // visible right after either.
  caret->SetActive(IsFocused() && std::fmod(sinceEdit, kBlinkSeconds) < kBlinkSeconds / 2);
  if (caret->IsActiveSelf()) caret->SetLocalPosition(Vec3(label->Arranged().End(), 0));
}

void InputField::OnClick(Vec2 /*point*/) {
  Interface::Get().Focus(*this);
  lastEdit = Time::Now(Timeline::Real);
}

// The copy keeps the listener's text valid even if it changes the label.
void InputField::OnFocusLost() { onEndEdit(std::string(Text())); }

void InputField::OnText(std::string_view typed) {
  if (!IsFocused()) return;
  std::string text = Text();
  for (int length = CountCharacters(text); !typed.empty() && length < maxLength;) {
    const std::string_view before = typed;
    const char32_t character = TakeCharacter(typed);
    // Control characters and unreadable bytes are dropped without counting towards maxLength.
    if (character < ' ' || character == kUnreadable) continue;
    text += before.substr(0, before.size() - typed.size());
    ++length;
  }
  Edit(text);
}

void InputField::OnKey(Key key) {
  if (!IsFocused()) return;
  if (key == Key::Backspace) Edit(WithoutLastCharacter(Text()));
  if (key == Key::Enter) Interface::Get().Unfocus(*this);
}

void InputField::Edit(const std::string& text) {
  // Backspace in an empty field, or typing into a full one, stops here and tells no one.
  if (text == Text()) return;
  lastEdit = Time::Now(Timeline::Real);
  // Set before onChanged, so that a listener reading Text() finds the new text.
  SetText(text);
  onChanged(text);
}

}  // namespace Ostrel::ui
