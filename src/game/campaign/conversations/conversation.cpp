/*
 * Listens on a set of channels while enabled and opens a popup each time one is raised,
 * remembering the latest in a reference shared by every Conversation. The static skip works on
 * that reference, so it needs no particular Conversation.
 */
#include "game/campaign/conversations/conversation.h"

#include "game/campaign/cinematics/cinematic_mode.h"
#include "game/campaign/conversations/conversation_text_popup.h"

namespace varnokast {

void Conversation::OnEnable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStartConversation) {
    if (channel) channel->Subscribe({this, &Conversation::StartConversation});
  }
}

void Conversation::OnDisable() {
  for (const Ref<ScriptableEventEmpty>& channel : arraySeThatStartConversation) {
    if (channel) channel->Unsubscribe({this, &Conversation::StartConversation});
  }
}

void Conversation::StartConversation() {
  if (!soConversation || !prefabConversationTextPopup) return;
  ConversationTextPopup& popup = Instantiate(prefabConversationTextPopup, {.active = true});
  // The popup's reading sequence dereferences the conversation, so it must be given here before
  // that starts.
  popup.SetPopupMessages(soConversation);
  *actualConversationTextPopup = popup;
}

void Conversation::EndActualConversationInmediatly() {
  if (const Ref<ConversationTextPopup> popup = *actualConversationTextPopup) {
    popup->EndConversationInmediatly();
  } else if (const Ref<CinematicMode> mode = CinematicMode::Instance) {
    mode->DisableCinematicMode();
  }
}

}  // namespace varnokast
