/*
 * Holds one player's technology flags in arrays indexed by technology id, and notifies subscribers
 * when they change. The arrays are sized from the catalogue when the network starts, and again
 * whenever the catalogue changes. The remote calls end in SetPending, Research and UnResearch; the
 * last two share SetWithActivated, which also covers the technologies that the given one
 * activates. Subscribe after the network start, since before it no id is in range.
 */
#include "game/buildings/technologies/dictionary_technologies_player.h"

#include "game/buildings/catalogue/dictionary_so_technology.h"
#include "game/buildings/catalogue/so_technology.h"
#include "game/buildings/economy/player_resources.h"

namespace varnokast {

void DictionaryTechnologiesPlayer::SuscribeToTechnologyResearched(uint16_t id, TechnologyListener listener,
                                                                  bool notifyNewSuscription) {
  if (id >= arrayNotifyWhenTechnologyUpgrade.size()) return;
  arrayNotifyWhenTechnologyUpgrade[id].Add(listener);
  // Passes the current flag, so a listener must cope with false as well as true.
  if (notifyNewSuscription) listener(id, arrayTechnologyResearched[id]);
}

void DictionaryTechnologiesPlayer::UnsuscribeToTechnologyResearched(uint16_t id, const TechnologyListener& listener) {
  if (id < arrayNotifyWhenTechnologyUpgrade.size()) arrayNotifyWhenTechnologyUpgrade[id].Remove(listener);
}

void DictionaryTechnologiesPlayer::SuscribeToAnyTechnologyResearched(Listener<> listener, bool initNotification) {
  OnAnyTechnologyResearched.Add(listener);
  if (initNotification) listener();
}

bool DictionaryTechnologiesPlayer::GetIfTechnologyIsResearched(uint16_t id) const {
  // The range check comes first, so an unknown id gives false instead of reading past the end.
  return id < arrayTechnologyResearched.size() && arrayTechnologyResearched[id];
}

bool DictionaryTechnologiesPlayer::IsTechnologyPendingToResearch(uint16_t id) const {
  return id < arrayTechnologyPendingToResearch.size() && arrayTechnologyPendingToResearch[id];
}

float DictionaryTechnologiesPlayer::GetTechnologyValueIfResearched(uint16_t id) const {
  // Gives 0 when not researched, so a caller cannot tell that from a researched technology whose
  // value is 0.
  return GetIfTechnologyIsResearched(id) ? (*DictionarySOTechnology::Instance)[id]->technologyValue : 0;
}

bool DictionaryTechnologiesPlayer::CheckIfAllTechnologiesAreResearched(
    std::span<const Ref<SOTechnology>> technologies) const {
  // True for an empty list, which is how a technology without requirements passes
  // CanReseachTechnology.
  return std::ranges::all_of(
      technologies, [&](const Ref<SOTechnology>& technology) { return GetIfTechnologyIsResearched(technology->Id); });
}

bool DictionaryTechnologiesPlayer::CanReseachTechnology(uint16_t id) const {
  const Ref<SOTechnology> technology = (*DictionarySOTechnology::Instance)[id];
  return technology && !GetIfTechnologyIsResearched(id) &&
         CheckIfAllTechnologiesAreResearched(technology->arrayTechnologiesRequired);
}

// Looks at the price alone. Requirements are the matter of CanReseachTechnology, and neither of
// the two looks at the pending flag.
bool DictionaryTechnologiesPlayer::CanBuyTechnology(uint16_t id) const {
  const Ref<SOTechnology> technology = (*DictionarySOTechnology::Instance)[id];
  return technology && Player().RefPlayerResources->HaveThisQuantityOfEachResource(PriceOf(*technology));
}

void DictionaryTechnologiesPlayer::OnNetworkStart() {
  DictionarySOTechnology::Instance->OnTechnologiesUpdated.Add({this, &DictionaryTechnologiesPlayer::ResetToCatalogue});
  ResetToCatalogue();
}

void DictionaryTechnologiesPlayer::OnNetworkStop() {
  // The catalogue may already be gone when this stops.
  if (DictionarySOTechnology::Instance) DictionarySOTechnology::Instance->OnTechnologiesUpdated.RemoveAllOf(this);
}

// Starts from nothing: research, pending flags and the listeners of single technologies are all
// dropped, so those must subscribe again. Listeners to any technology stay. With 40 technologies,
// ids 0 to 39 are valid afterwards.
void DictionaryTechnologiesPlayer::ResetToCatalogue() {
  const size_t count = DictionarySOTechnology::Instance->QuantityTechnologies();
  arrayTechnologyResearched.assign(count, false);
  arrayTechnologyPendingToResearch.assign(count, false);
  arrayNotifyWhenTechnologyUpgrade.assign(count, {});
}

void DictionaryTechnologiesPlayer::SetPending(uint16_t id, bool pending) {
  if (id < arrayTechnologyPendingToResearch.size()) arrayTechnologyPendingToResearch[id] = pending;
}

void DictionaryTechnologiesPlayer::Research(uint16_t id) {
  SetWithActivated(id, true);
  // Raised once, after the technology and those it activates are set, so listeners see the final
  // state. It is raised even if no flag changed.
  OnAnyTechnologyResearched.Raise();
}

void DictionaryTechnologiesPlayer::SetWithActivated(uint16_t id, bool researched) {
  const auto set = [&](uint16_t changed) {
    // Skips flags that already have the value, so listeners hear only of real changes.
    if (changed >= arrayTechnologyResearched.size() || arrayTechnologyResearched[changed] == researched) return;
    // Stored before the event, so a listener that queries the flag gets the new value.
    arrayTechnologyResearched[changed] = researched;
    arrayNotifyWhenTechnologyUpgrade[changed].Raise(changed, researched);
  };
  const Ref<SOTechnology> technology = (*DictionarySOTechnology::Instance)[id];
  if (!technology) return;
  set(id);
  // Goes one level deep: the lists of the activated technologies are not followed. If 5 activates
  // 7 and 9, and 7 is already researched, only the listeners of 5 and 9 are called.
  for (const Ref<SOTechnology>& activated : technology->arrayTechnologiesToActivate) set(activated->Id);
}

}  // namespace varnokast
