#pragma once

#include "game/buildings/entity/building.h"

namespace varnokast {

/// A building at which its owner's villagers drop off what they carry. They know it by its object's tag,
/// "ResourceStorage" and the owner's seat, and walk to the path nodes tagged "AroundStorage".
class BuildingStorage : public Building {
 protected:
  void OnNetworkStart() override;
  void OnServerStart() override;
  void OnNetworkStop() override;

  AUTHORED(BuildingStorage, Building, ())
};

}  // namespace varnokast
