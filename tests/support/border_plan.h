#pragma once

#include "support/rig.h"

namespace varnokast {

class Building;
class Unit;

/// The orders of a player of the first stage, for his own units and buildings, as some way of giving them carries them
/// out.
class BorderOrders {
 public:
  virtual ~BorderOrders() = default;

  virtual void Gather(const std::vector<Ref<Unit>>& villagers, Vec2 resource) = 0;
  /// Places the site, with its corner at the place, and sends the builders to it.
  virtual void Build(const std::string& kind, Vec2 place, const std::vector<Ref<Unit>>& builders) = 0;
  virtual void Train(const Ref<Building>& building, const std::string& kind) = 0;
  virtual void Attack(const std::vector<Ref<Unit>>& army, const Ref<Building>& target) = 0;
};

/// Wins the first stage, started and past its opening conversation in the current runtime, with the first seat's
/// orders: five villagers on the food and the wood by the town, a barracks beside it, a legion of swordsmen that holds
/// the waves with the hero, then the march on the hamlet's town centre. `look` is called at the moments worth a
/// picture, with a place and a name.
void WinBorder(Rig& rig, BorderOrders& orders, const std::function<void(Vec3, const std::string&)>& look = {});

}  // namespace varnokast
