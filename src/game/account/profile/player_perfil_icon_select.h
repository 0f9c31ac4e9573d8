#pragma once

#include "game/core/persistent.h"
#include "game/core/scriptable_event.h"
#include "platform/ui/sprite.h"

namespace varnokast {

/// The profile icons, and which of them was picked on this device.
class PlayerPerfilIconSelect : public Persistent<PlayerPerfilIconSelect> {
 public:
  std::vector<Sprite> arraySpritesPerfilIcons;

  /// The first icon for an index that has none.
  const Sprite& IconAt(int index) const;
  static int IconImageSelected();
  void SetIconImageSelected(int index);

 private:
  Ref<ScriptableEventInt> sePlayerPerfilIconChanged;

  AUTHORED(PlayerPerfilIconSelect, Persistent, (arraySpritesPerfilIcons, sePlayerPerfilIconChanged))
};

}  // namespace varnokast
