/*
 * Edits a line of code points at a caret while the field listens to the keyboard and to touches. A
 * click starts both subscriptions, and one shared ending removes them, whether a key, a touch
 * outside or disabling caused it. Typed and assigned text pass through the same filter, and the
 * label is refreshed before listeners hear of a change.
 */
#include "platform/ui/controls/ui_text_field.h"

#include "platform/input/keyboard.h"
#include "platform/input/touches.h"
#include "platform/ui/layout/frame.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

std::string UiTextField::Text() const { return EncodeUtf8(characters); }

void UiTextField::SetText(const std::string& text) {
  const std::u32string before = std::exchange(characters, {});
  caret = 0;
  Insert(text);
  Show();
  if (characters != before) onChanged.Raise(Text());
}

void UiTextField::OnPointerClick(const Pointer&) {
  // The flag is raised only past the first test, and a second tap while typing neither subscribes
  // again nor moves the caret.
  if (!IsInteractable() || std::exchange(typing, true)) return;
  caret = characters.size();
  Keyboard::Current().BeginTyping({this, &UiTextField::OnTyped});
  Touches::Current().onDown.Add({this, &UiTextField::OnFingerDown});
  Show();
}

void UiTextField::OnDisable() {
  UiControl::OnDisable();
  EndTyping();
}

void UiTextField::OnUpdate() {
  const bool blinksOn = typing && std::fmod(Time::Real(), 1) < 0.6;
  label->caret = blinksOn ? std::optional<int>(caret) : std::nullopt;
}

void UiTextField::OnFingerDown(const Finger& finger) {
  if (!UiFrame::Of(*GetComponent<UiRect>()).Contains(finger.position)) EndTyping();
}

void UiTextField::OnTyped(const WindowEvent& event) {
  const std::u32string before = characters;
  Insert(event.text);
  // The caret steps back first, then the character it now stands before goes: "abc" with the caret
  // at 2 becomes "ac" with it at 1.
  if (event.key == Key::Backspace && caret > 0) characters.erase(--caret, 1);
  // At the end of the text this erases nothing, which is valid because the caret never exceeds the
  // size.
  if (event.key == Key::Delete) characters.erase(caret, 1);
  if (event.key == Key::Left && caret > 0) --caret;
  if (event.key == Key::Right && caret < characters.size()) ++caret;
  if (event.key == Key::Home) caret = 0;
  if (event.key == Key::End) caret = characters.size();
  // Typing ends before the events below, so their listeners find the field already closed.
  if (event.key == Key::Return || event.key == Key::Escape) EndTyping();
  Show();
  if (characters != before) onChanged.Raise(Text());
  if (event.key == Key::Return) onSubmitted.Raise(Text());
}

void UiTextField::Insert(const std::string& text) {
  for (const char32_t code : DecodeUtf8(text)) {
    const bool isControl = code < 0x20 || (code >= 0x7F && code < 0xA0);
    // The limit counts code points, not bytes, and what exceeds it is dropped.
    if (!isControl && std::ssize(characters) < maxLength) characters.insert(caret++, 1, code);
  }
}

void UiTextField::EndTyping() {
  if (!std::exchange(typing, false)) return;
  Keyboard::Current().EndTyping(this);
  Touches::Current().RemoveListenersOf(this);
  Show();
}

void UiTextField::Show() {
  label->SetPlainText(secret ? EncodeUtf8(std::u32string(characters.size(), U'•')) : Text());
  if (shownWhenEmpty) shownWhenEmpty->SetActive(characters.empty() && !typing);
  if (shownWhenTyping) shownWhenTyping->SetActive(typing);
}

}  // namespace varnokast
