#pragma once

#include "game/battle_setup/players/player_objects.h"
#include "platform/scene/component.h"

namespace varnokast {

class SOBuildingType;

/// Tells once when so many of a seat's buildings of the listed types stand, whenever they were placed or fell: a step
/// that is reached after the player has already done what it asks is done at once. It looks at the battle as it is,
/// each frame while enabled, and switches itself off once it has told; enabled again, it tells again.
class BuildingsStanding : public Component {
 public:
  /// How many stand of the seat's buildings of the listed types, any type when none is listed. One that has just
  /// fallen is still registered while its fall is told, and does not stand.
  int Standing() const;

  Event<> OnReached;

 private:
  void OnUpdate() override;

  PlayerIdCountOwnerAction playerIdCountOwnerAction = PlayerIdCountOwnerAction::Player0;
  std::vector<Ref<SOBuildingType>> arraySoBuildingType;
  /// Only those that their builders have finished, not sites.
  bool onlyFinished = false;
  uint8_t quantity = 1;
  /// Whether the count must come down to `quantity` or below, rather than up to it or above.
  bool atMost = false;

  AUTHORED(BuildingsStanding, Component,
           (OnReached, playerIdCountOwnerAction, arraySoBuildingType, onlyFinished, quantity, atMost))
};

}  // namespace varnokast
