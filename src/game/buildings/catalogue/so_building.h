#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/asset.h"

namespace varnokast {

class SOTechnology;
class SOUnitBattle;
class SOUnitCreateCost;

/// What a placed building is.
class SOBuilding : public Asset {
 public:
  LocalizedText localizedBuildName;
  LocalizedText localizedBuildDescription;
  int16_t healthPoints = 0;
  std::vector<Ref<SOTechnology>> arraySoTechnologiesToImproveHealthPoints;
  uint8_t quantityMaxPopulationAdd = 5;  ///< to its owner's cap, while it stands finished
  bool canBeDestoyedByPlayer = true;
  /// The stats that it sees, fights and takes hits with.
  Ref<SOUnitBattle> soUnitBattleInsideBuilding;
  std::vector<Ref<SOUnitCreateCost>> arraySoUnitCreateCostThatCanCreate;
  std::vector<Ref<SOTechnology>> arraySoTechnologiesThatCanResearch;
  /// Granted to its owner when it is finished.
  std::vector<Ref<SOTechnology>> arraySoTechnologiesThatResearchFinishBuilding;
  uint8_t Id = 0;  ///< its place in this battle's catalogue

  const std::string& BuildingName() const { return localizedBuildName.Get(); }
  const std::string& BuildingDescription() const { return localizedBuildDescription.Get(); }

  AUTHORED(SOBuilding, Asset,
           (localizedBuildName, localizedBuildDescription, healthPoints, arraySoTechnologiesToImproveHealthPoints,
            quantityMaxPopulationAdd, canBeDestoyedByPlayer, soUnitBattleInsideBuilding,
            arraySoUnitCreateCostThatCanCreate, arraySoTechnologiesThatCanResearch,
            arraySoTechnologiesThatResearchFinishBuilding))
};

}  // namespace varnokast
