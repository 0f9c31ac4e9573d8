/*
 * Fills the message panels and runs the action that belongs to the pressed button. ShowInformation
 * sets the text and the actions before it opens the panel. A press goes through CloseForAnswer,
 * which lets just the first one through to the action. Two of the panels keep their actions in
 * events, the confirmation panel in plain listeners.
 */
#include "game/core/panels/message_panels.h"

#include "game/battle_ui/sound/canvas_sound_manager.h"
#include "platform/ui/ui_text.h"

namespace varnokast {
namespace {

void SetUpAnswer(UiText& button, std::string label, const LocalizedText& usual, Event<>& pressed, Listener<> action) {
  label.empty() ? button.SetText(usual) : button.SetText(std::move(label));
  // The event is public, so listeners that other code has added go here too, along with the action
  // of the earlier message.
  pressed.Clear();
  pressed.Add(std::move(action));
}

/// The panel starts to close first, so that an action which shows a new message keeps it open, and so that a second
/// press while it fades does not run the action again.
bool CloseForAnswer(Panel& panel) {
  // ClosePanel raises this flag before the fade begins, so even a second press in the same frame
  // is turned away. OpenPanel lowers it.
  if (panel.IsClosing()) return false;
  panel.ClosePanel();
  return true;
}

}  // namespace

void PanelInformation::ShowInformation(std::string message, std::string acceptLabel, Listener<> onAccept) {
  textMessageInfo->SetText(std::move(message));
  SetUpAnswer(*textButtonAccept, std::move(acceptLabel), localizedStringButtonAcceptDefault, OnButtonAccept,
              std::move(onAccept));
  OpenPanel();
}

void PanelInformation::ButtonAccept() {
  if (CloseForAnswer(*this)) OnButtonAccept.Raise();
}

void PanelInformationDecision::ShowInformation(std::string message, std::string acceptLabel, std::string cancelLabel,
                                               Listener<> onAccept, Listener<> onCancel) {
  textMessageInfo->SetText(std::move(message));
  SetUpAnswer(*textButtonAccept, std::move(acceptLabel), localizedTextAccept, OnButtonAccept, std::move(onAccept));
  SetUpAnswer(*textButtonCancel, std::move(cancelLabel), localizedTextCancel, OnButtonCancel, std::move(onCancel));
  OpenPanel();
}

void PanelInformationDecision::ButtonAccept() {
  if (CloseForAnswer(*this)) OnButtonAccept.Raise();
}

void PanelInformationDecision::ButtonCancel() {
  if (CloseForAnswer(*this)) OnButtonCancel.Raise();
}

void PanelConfirmation::ShowInformation(std::string message, Listener<> onOk, Listener<> onCancel) {
  textMessageInfo->SetText(std::move(message));
  OnButtonOk = std::move(onOk);
  OnButtonCancel = std::move(onCancel);
  OpenPanel();
}

void PanelConfirmation::Answer(Listener<> action) {
  if (!CloseForAnswer(*this)) return;
  action();
  // Reached only by the press that counted, so presses during the fade make no sound.
  CanvasSoundManager::Instance->PlaySoundClick();
}

}  // namespace varnokast
