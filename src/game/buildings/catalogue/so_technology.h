#pragma once

#include "platform/localization/localized_text.h"
#include "platform/scene/asset.h"
#include "platform/ui/sprite.h"

namespace varnokast {

/// An upgrade that is researched within a battle.
class SOTechnology : public Asset {
 public:
  Sprite spriteTechnology;
  LocalizedText localizedTechnologyName;
  LocalizedText localizedTechnologyDescription;
  float timeToResearch = 0;  ///< seconds
  int16_t woodCost = 0;
  int16_t goldCost = 0;
  int16_t foodCost = 0;
  float technologyValue = 0;  ///< what each subscriber adds to its own figure
  std::vector<Ref<SOTechnology>> arrayTechnologiesRequired;
  /// Researched and taken back together with this one. Their own lists are not followed.
  std::vector<Ref<SOTechnology>> arrayTechnologiesToActivate;
  uint16_t Id = 0;  ///< its place in this battle's catalogue

  const std::string& TechnologyName() const { return localizedTechnologyName.Get(); }
  const std::string& TechnologyDescription() const { return localizedTechnologyDescription.Get(); }

  AUTHORED(SOTechnology, Asset,
           (spriteTechnology, localizedTechnologyName, localizedTechnologyDescription, timeToResearch, woodCost,
            goldCost, foodCost, technologyValue, arrayTechnologiesRequired, arrayTechnologiesToActivate))
};

}  // namespace varnokast
