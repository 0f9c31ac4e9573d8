#pragma once

#include "game/battle_setup/players/player_objects.h"
#include "game/core/scriptable_event.h"
#include "game/core/scriptable_value.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/asset.h"
#include "platform/ui/sprite.h"
#include "platform/ui/ui_color.h"

namespace varnokast {

class SOLinkConversationPosition;
class SOSoundContainer;
class SOUnitType;

/// One line of a conversation, said by a character who stands at an anchor of the stage.
struct WrapperMessage {
  /// Without one, the picture of the unit that the owner seat makes of `characterSoUnitType`.
  Sprite spriteCharacter;
  Ref<SOUnitType> characterSoUnitType;
  /// One of its clips for each letter typed.
  Ref<SOSoundContainer> soundContainer;
  Ref<SOLinkConversationPosition> sOLinkConversationPosition;
  UiColor colorCharacterName;
  /// The line waits until it is true, and sets it back to false.
  Ref<ScriptableValueBool> svConditionToShowMessage;
  float delaySecondsToShowMessage = 0;  ///< seconds
  LocalizedText localizedUnitName;
  LocalizedText localizedMessage;
  /// Raised when the whole line shows. A skipped line raises nothing.
  Ref<ScriptableEventEmpty> seMessageConversationShowed;
  /// Goes on by itself a moment after it shows.
  bool automaticPassToNextMessage = false;

  RECORD(WrapperMessage, (spriteCharacter, characterSoUnitType, soundContainer, sOLinkConversationPosition,
                          colorCharacterName, svConditionToShowMessage, delaySecondsToShowMessage, localizedUnitName,
                          localizedMessage, seMessageConversationShowed, automaticPassToNextMessage))
};

/// Lines said in turn by the units of a stage.
class SOConversation : public Asset {
 public:
  /// Whose units speak: it picks the pictures that lines leave out.
  PlayerIdCountOwnerAction playerIdCountOwnerConversation = PlayerIdCountOwnerAction::Player0;
  bool canBeSkiped = true;
  bool enableCinematicMode = true;
  /// Raised when it ends, also when it is skipped.
  Ref<ScriptableEventEmpty> seConversationEnds;
  std::vector<WrapperMessage> arrayWrapperMessages;

  const std::vector<WrapperMessage>& ArrayWrapperMessages() const { return arrayWrapperMessages; }
  PlayerIdCountOwnerAction PlayerIdCountOwnerConversation() const { return playerIdCountOwnerConversation; }
  bool CanBeSkiped() const { return canBeSkiped; }
  bool EnableCinematicMode() const { return enableCinematicMode; }
  void EnableCinematicMode(bool value) { enableCinematicMode = value; }

  AUTHORED(SOConversation, Asset,
           (playerIdCountOwnerConversation, canBeSkiped, enableCinematicMode, seConversationEnds, arrayWrapperMessages))
};

}  // namespace varnokast
