#pragma once

#include "game/core/scriptable_event.h"
#include "platform/scene/component.h"

namespace varnokast {

class ConversationTextPopup;
class SOConversation;

/// Opens a conversation of the stage each time one of its channels is raised.
class Conversation : public Component {
 public:
  Ref<ConversationTextPopup> prefabConversationTextPopup;
  Ref<SOConversation> soConversation;
  std::vector<Ref<ScriptableEventEmpty>> arraySeThatStartConversation;

  /// The popup that any conversation opened last; empty once it has closed.
  static inline PerRuntime<Ref<ConversationTextPopup>> actualConversationTextPopup;

  /// Each call opens a popup of its own, whatever else is running.
  void StartConversation();
  /// The skip button's: ends the last conversation opened, or else only leaves cinematic mode.
  static void EndActualConversationInmediatly();

 private:
  void OnEnable() override;
  void OnDisable() override;

  AUTHORED(Conversation, Component,
           (prefabConversationTextPopup, soConversation, arraySeThatStartConversation, StartConversation))
};

}  // namespace varnokast
