/*
 * Touches its way through a stage's opening conversation, subscribing to the channel that
 * announces the end before the first touch so that the announcement can't be missed.
 */
#include "support/stage_story.h"

#include "game/campaign/conversations/conversation.h"
#include "game/core/scriptable_event.h"
#include "support/hand.h"

namespace varnokast {

void EndOpeningConversation(Rig& rig, bool skip) {
  bool ended = false;
  SceneObject& hearer = SceneObject::Create("Reader");
  Content::Current()
      .Load<ScriptableEventEmpty>("modes/stages/channels/seInitialStageConversationEnds")
      .Subscribe({&hearer, [&ended] { ended = true; }});
  rig.RunUntil([] { return static_cast<bool>(*Conversation::actualConversationTextPopup); }, 5);
  Hand hand(rig);
  if (skip) {
    hand.Press("Skip");
  } else {
    // At most 40 taps half a second apart, so 20 seconds; a conversation that stays open is left
    // to the wait below.
    for (int taps = 0; *Conversation::actualConversationTextPopup && taps < 40; ++taps) {
      hand.Tap({640, 360});
      rig.Run(0.5f);
    }
  }
  rig.RunUntil([&] { return ended; }, 3);
  // The handler writes to a local variable, so its owner goes before that variable does.
  DestroyImmediate(hearer);
}

}  // namespace varnokast
