#pragma once

#include "platform/net/synced.h"

namespace varnokast {

/// A tree, mine or bush that villagers have started on. It hands out portions and goes when it is empty. What a phone
/// shows of it is its WorldResourceView.
class WorldResource : public NetworkBehaviour {
 public:
  int16_t resourceQuantity = 0;  ///< when full
  /// Raised on clients when they learn that some was taken and some is left.
  Event<> onGathered;

  int16_t ResourcesQuantityLeft() const { return quantityLeft.Get(); }
  float FractionLeft() const { return InverseLerp(0, resourceQuantity, quantityLeft.Get()); }
  bool IsFullyGathered() const { return isFullyGathered.Get(); }
  Vec3 WorldPosition() const { return Position(); }

  /// For the server: takes that much, or the rest, and gives what it took.
  int16_t GetResourceQuantity(int16_t wanted);

 private:
  void OnNetworkStart() override;
  void OnServerStart() override { quantityLeft.Set(resourceQuantity); }
  void OnNetworkStop() override;
  void OnQuantityChanged(int16_t previous, int16_t next, bool asServer);

  Synced<int16_t> quantityLeft{this, &WorldResource::OnQuantityChanged, {.interval = 2}};
  Synced<bool> isFullyGathered{this};

  AUTHORED(WorldResource, NetworkBehaviour, (resourceQuantity))
};

}  // namespace varnokast
