#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class Building;

/// Takes a beaten player's forces out of the fight: his units flee, and his buildings fall one by one.
class DestroyerAllPlayerUnitBuilding : public Component {
 public:
  static inline Published<DestroyerAllPlayerUnitBuilding> Instance;

  /// For the server. Does nothing once the battle's scene is going.
  static void DestroyAllPlayerIdIfAny(const std::string& playerIdLogin) {
    if (Instance) Instance->DestroyAllPlayerId(playerIdLogin);
  }
  void DestroyAllPlayerId(const std::string& playerIdLogin);

 private:
  void OnCreate() override { Instance = this; }
  Sequence CouDestroyBuilding(Ref<Building> building);

  AUTHORED(DestroyerAllPlayerUnitBuilding, Component, ())
};

}  // namespace varnokast
