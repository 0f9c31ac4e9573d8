#pragma once

#include "platform/localization/localization.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class UiImage;

/// The home screen's play button. In a party it is locked for all but the owner.
class ButtonStartSearchMatch : public Component {
 public:
  Sprite spriteIconPlay;
  Sprite spriteIconLock;
  Ref<UiImage> imageIconButton;
  LocalizedText localizedStringCantPlayBecauseNotOwnerOfParty;

  void OnButtonStartSearchMatch();

 private:
  /// The map painter is opened from the play modes, and leads back to them.
  void OnStart() override;
  void OnUpdate() override;
  static bool ButtonIsLocked();

  AUTHORED(ButtonStartSearchMatch, Component,
           (spriteIconPlay, spriteIconLock, imageIconButton, localizedStringCantPlayBecauseNotOwnerOfParty,
            OnButtonStartSearchMatch))
};

}  // namespace varnokast
