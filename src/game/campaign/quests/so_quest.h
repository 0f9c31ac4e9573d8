#pragma once

#include "game/account/records/wrapper_quest.h"
#include "platform/localization/localized_text.h"
#include "platform/scene/asset.h"

namespace varnokast {

class SOBuildingType;
class SOUnitType;

/// A kind of object that the special events of a battle scatter and units pick up. Told apart by identity alone.
class SOCollectableType : public Asset {
  AUTHORED(SOCollectableType, Asset, ())
};

/// A quest: what the services may give a player, and what a battle counts for it. The services read the same data to
/// assign quests, expire them and pay their tiers.
class SOQuest : public Asset {
 public:
  uint16_t QuestId() const { return questId; }
  void QuestId(uint16_t id) { questId = id; }
  const std::string& QuestName() const { return questName.Get(); }
  const std::string& QuestDescription() const { return questDescription.Get(); }
  float ExpirationTimeInHours() const { return expirationTimeInHours; }
  /// The goal tiers from the first, each with the inventory items that it rewards.
  const std::vector<WrapperQuestGoalTierRewardObjectId>& ListWrapperQuestGoalTierRewardObjectId() const {
    return listWrapperQuestGoalTierRewardObjectId;
  }

 protected:
  uint16_t questId = 0;
  LocalizedText questName;
  LocalizedText questDescription;
  uint16_t expirationTimeInHours = 0;  ///< how long the services leave it with a player
  bool available = true;  ///< whether the services may give it
  std::vector<WrapperQuestGoalTierRewardObjectId> listWrapperQuestGoalTierRewardObjectId;

  AUTHORED(SOQuest, Asset,
           (questId, questName, questDescription, expirationTimeInHours, available,
            listWrapperQuestGoalTierRewardObjectId))
};

/// Collectables of one type, picked up by the player's units.
class SOQuestCollectable : public SOQuest {
 public:
  const Ref<SOCollectableType>& SoCollectableType() const { return soCollectableType; }

 private:
  Ref<SOCollectableType> soCollectableType;
  AUTHORED(SOQuestCollectable, SOQuest, (soCollectableType))
};

/// The player's new buildings of one type.
class SOQuestCountBuildingCreatedInBattle : public SOQuest {
 public:
  const Ref<SOBuildingType>& SoBuildingType() const { return soBuildingType; }

 private:
  Ref<SOBuildingType> soBuildingType;
  AUTHORED(SOQuestCountBuildingCreatedInBattle, SOQuest, (soBuildingType))
};

/// Damage that the player deals to buildings of one type.
class SOQuestCountDamageToBuilding : public SOQuest {
 public:
  const Ref<SOBuildingType>& SoBuildingType() const { return soBuildingType; }

 private:
  Ref<SOBuildingType> soBuildingType;
  AUTHORED(SOQuestCountDamageToBuilding, SOQuest, (soBuildingType))
};

/// The player's new units of one type.
class SOQuestCountUnitsCreatedInBattle : public SOQuest {
 public:
  const Ref<SOUnitType>& SoUnitType() const { return soUnitType; }

 private:
  Ref<SOUnitType> soUnitType;
  AUTHORED(SOQuestCountUnitsCreatedInBattle, SOQuest, (soUnitType))
};

/// Damage that the player deals to units of one type.
class SOQuestCountDamageToUnit : public SOQuest {
 public:
  const Ref<SOUnitType>& SoUnitType() const { return soUnitType; }

 private:
  Ref<SOUnitType> soUnitType;
  AUTHORED(SOQuestCountDamageToUnit, SOQuest, (soUnitType))
};

/// A quest that no battle counts.
class SOQuestObjective : public SOQuest {
  AUTHORED(SOQuestObjective, SOQuest, ())
};

}  // namespace varnokast
