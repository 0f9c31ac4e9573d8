#pragma once

#include "platform/ui/controls/ui_control.h"

namespace varnokast {

class UiText;
struct Finger;
struct WindowEvent;

/// One line that the player types. A tap begins the typing; Return, Escape or a touch elsewhere ends it.
class UiTextField : public UiControl {
 public:
  int maxLength = 32;  ///< characters
  bool secret = false;  ///< shown as dots
  Event<std::string> onChanged;
  /// On Return.
  Event<std::string> onSubmitted;

  /// Always valid UTF-8, without control characters.
  std::string Text() const;
  /// A change raises `onChanged`.
  void SetText(const std::string& text);

  void OnPointerClick(const Pointer&) override;

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnUpdate() override;
  void OnFingerDown(const Finger& finger);
  void OnTyped(const WindowEvent& event);
  void Insert(const std::string& text);
  void EndTyping();
  void Show();

  Ref<UiText> label;
  Ref<SceneObject> shownWhenEmpty;
  Ref<SceneObject> shownWhenTyping;
  std::u32string characters;
  size_t caret = 0;
  bool typing = false;

  AUTHORED(UiTextField, UiControl,
           (maxLength, secret, onChanged, onSubmitted, label, shownWhenEmpty, shownWhenTyping, SetText))
};

}  // namespace varnokast
