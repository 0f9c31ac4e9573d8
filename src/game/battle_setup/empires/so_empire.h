#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/asset.h"

namespace varnokast {

class ReconnectNetworkObject;
class SOBuilding;
class SOBuildingCreateCost;
class SOTechnology;
class SOTechTreeEmpire;
class SOUnitBattle;
class SOUnitCreateCost;

/// A faction. The order of its lists fixes the ids that its assets get in a battle.
class SOEmpire : public Asset {
 public:
  std::string empireName;
  LocalizedText localizedStringEmpireDescription;
  bool empireCanBeSelected = false;
  uint8_t empireId = 0;  ///< its place in the registries
  /// Spawned once for each player of the empire.
  Ref<ReconnectNetworkObject> prefabEmpireMechanics;
  Ref<SOTechTreeEmpire> soTechTreeEmpire;
  std::vector<Ref<SOUnitBattle>> arraySOUnitBattles;
  std::vector<Ref<SOUnitCreateCost>> arraySOUnitCreateCost;
  std::vector<Ref<SOBuilding>> arraySOBuildings;
  std::vector<Ref<SOBuildingCreateCost>> arraySOBuildingsCreateCost;
  std::vector<Ref<SOTechnology>> arraySOTechnologies;

  const std::string& EmpireDescription() const { return localizedStringEmpireDescription.Get(); }

  AUTHORED(SOEmpire, Asset,
           (empireName, localizedStringEmpireDescription, empireCanBeSelected, prefabEmpireMechanics, soTechTreeEmpire,
            arraySOUnitBattles, arraySOUnitCreateCost, arraySOBuildings, arraySOBuildingsCreateCost,
            arraySOTechnologies))
};

/// The playable empires, by id.
using Empires = std::vector<Ref<SOEmpire>>;

inline void NumberEmpires(const Empires& empires) {
  for (size_t index = 0; index < empires.size(); ++index) empires[index]->empireId = static_cast<uint8_t>(index);
}

}  // namespace varnokast
