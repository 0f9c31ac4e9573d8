/*
 * Ties listeners on a player's research to one owner object, so that dropping the owner ends them
 * together. After a Clear, the next Add makes a new owner.
 */
#include "game/units/entity/technology_subscriptions.h"

#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/technologies/dictionary_technologies_player.h"

namespace varnokast {

void TechnologySubscriptions::Add(DictionaryTechnologiesPlayer& research,
                                  std::span<const Ref<SOTechnology>> technologies,
                                  const std::function<void(float)>& apply) {
  if (!owner) owner = std::make_unique<Object>();
  for (const Ref<SOTechnology>& technology : technologies) {
    // One that no empire of this battle has holds a stale id.
    if ((*DictionarySOTechnology::Instance)[technology->Id] != technology) continue;
    // Holds its own copies of the callback and the technology, since it can be called long after
    // Add has returned.
    const auto onNotice = [apply, technology](uint16_t, bool researched) {
      if (researched) apply(technology->technologyValue);
    };
    research.SuscribeToTechnologyResearched(technology->Id, {owner.get(), onNotice}, true);
  }
}

}  // namespace varnokast
