#pragma once

// What the buildings' controls need of the player at this phone. These throw for a spectator, who has no controls.

#include "game/buildings/economy/resource_amounts.h"
#include "platform/scene/object.h"

namespace varnokast {

class BuildingCreation;
class DictionaryTechnologiesPlayer;
class LocalizedText;
class PlayerPopulation;
class PlayerResources;
class PlayerUnitCreationQuantity;
class SOTechnology;

/// False once the battle has closed and taken his components with it, while his controls are still there.
bool LocalPlayerIsInBattle();

PlayerResources& LocalResources();
PlayerPopulation& LocalPopulation();
DictionaryTechnologiesPlayer& LocalTechnologies();
BuildingCreation& LocalBuildingCreation();
PlayerUnitCreationQuantity& LocalUnitQuantities();

/// What those of the technologies that he has researched add up to.
float GetTechnologyValueImprovedStat(std::span<const Ref<SOTechnology>> technologies);

/// Tells him why an order is not sent, with the error sound.
void RefuseOrder(const LocalizedText& reason);

/// For an order that is about to be sent: takes its price from his own copy of his stocks, or refuses it.
/// `unpaidBefore` counts the orders of the same price just sent, which a phone that is itself the server pays only
/// once they arrive.
bool PayForOrder(ResourceAmounts price, const LocalizedText& insufficientResources, int unpaidBefore = 0);

}  // namespace varnokast
