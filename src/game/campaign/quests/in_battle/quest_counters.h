#pragma once

#include <algorithm>

#include "game/buildings/catalogue/so_building_type.h"
#include "game/campaign/quests/so_quest.h"
#include "game/core/scriptable_event.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/damage/dealer_all_damager_maker.h"

namespace varnokast {

class Building;
class SOBuildingType;
class SOUnitType;
class Unit;
struct DamagerMaker;

/// What a battle has counted for one of a player's quests, on the server. Added to the player's object once his quests
/// are known; nothing that happened before is counted.
class QuestCountValuesInBattle : public Component {
 public:
  const Ref<SOQuest>& SoQuest() const { return soQuest; }
  uint16_t CountQuantity() const { return countQuantity; }

  /// Called once, right after the counter is added. A target of another type than the counter's leaves it counting
  /// nothing.
  virtual void Setup(uint8_t argPlayerIdCount, SOQuest& argSoQuest, Asset* argSOToCount) = 0;

 protected:
  void StoreQuest(uint8_t seat, SOQuest& quest) {
    playerIdCount = seat;
    soQuest = &quest;
  }
  /// Stops at the most that the count holds.
  void Count(int64_t amount) {
    countQuantity = static_cast<uint16_t>(std::clamp<int64_t>(countQuantity + amount, 0, UINT16_MAX));
  }

  Ref<SOQuest> soQuest;
  uint8_t playerIdCount = 0;
  uint16_t countQuantity = 0;

  AUTHORED(QuestCountValuesInBattle, Component, ())
};

class QuestCountCollectable : public QuestCountValuesInBattle {
 public:
  void Setup(uint8_t argPlayerIdCount, SOQuest& argSoQuest, Asset* argSOToCount) override;
  /// A collectable of the battle calls it when a unit of the counter's player picks it up.
  void AddCollectable(const SOCollectableType* argSOCollectableType);

 private:
  Ref<SOCollectableType> soCollectableType;
  AUTHORED(QuestCountCollectable, QuestCountValuesInBattle, ())
};

/// A counter of what a battle does to units or buildings of one type. `Kind` says which: the type's asset, the
/// registry, its channel of arrivals, the entry's type id and the damage dealer's event.
template <class Kind>
class QuestCountOfType : public QuestCountValuesInBattle {
 public:
  void Setup(uint8_t argPlayerIdCount, SOQuest& argSoQuest, Asset* argSOToCount) override {
    StoreQuest(argPlayerIdCount, argSoQuest);
    TypeToCount() = dynamic_cast<typename Kind::Type*>(argSOToCount);
  }

 protected:
  /// The counter's own field of the type that it counts.
  virtual Ref<typename Kind::Type>& TypeToCount() = 0;
  /// Whether what `seat` did to an entry of that type id is the counter's.
  bool Counts(uint8_t seat, uint8_t typeId) {
    const Ref<typename Kind::Type>& type = TypeToCount();
    return type && seat == playerIdCount && typeId == type->id;
  }
};

/// Counts the player's units or buildings of one type as the server's registry takes them in.
template <class Kind>
class QuestCountCreated : public QuestCountOfType<Kind> {
 private:
  void OnEnable() override {
    channel = Kind::Arrivals();
    if (channel) channel->Subscribe({this, &QuestCountCreated::OnAdded});
  }
  void OnDisable() override {
    if (channel) channel->Unsubscribe({this, &QuestCountCreated::OnAdded});
  }
  void OnAdded(uint16_t battleId) {
    const auto entry = Kind::Find(battleId);
    if (entry && this->Counts(entry->PlayerIdCount(), Kind::TypeId(*entry))) this->Count(1);
  }

  Ref<ScriptableEventUshort> channel;
};

/// Adds the damage of the player's hits on units or buildings of one type. The hit's aimed target decides, also for an
/// area hit.
template <class Kind>
class QuestCountDamage : public QuestCountOfType<Kind> {
 private:
  void OnEnable() override { Kind::DamageApplied().Add({this, &QuestCountDamage::OnDamageApplied}); }
  void OnDisable() override {
    if (Kind::DealerExists()) Kind::DamageApplied().Remove({this, &QuestCountDamage::OnDamageApplied});
  }
  void OnDamageApplied(const DamagerMaker& hit, int16_t damage) {
    const auto target = Kind::Target(hit);
    if (target && this->Counts(hit.playerIdCountAttacker, Kind::TypeId(*target))) this->Count(damage);
  }
};

struct BuildingsCounted {
  using Type = SOBuildingType;
  static Ref<ScriptableEventUshort> Arrivals();
  static Ref<Building> Find(uint16_t battleId);
  static uint8_t TypeId(const Building& building);
  static Event<const DamagerMaker&, int16_t>& DamageApplied();
  static bool DealerExists();
  static const Ref<Building>& Target(const DamagerMaker& hit);
};

struct UnitsCounted {
  using Type = SOUnitType;
  static Ref<ScriptableEventUshort> Arrivals();
  static Ref<Unit> Find(uint16_t battleId);
  static uint8_t TypeId(const Unit& unit);
  static Event<const DamagerMaker&, int16_t>& DamageApplied();
  static bool DealerExists();
  static const Ref<Unit>& Target(const DamagerMaker& hit);
};

class QuestCountBuildingCreatedInBattle : public QuestCountCreated<BuildingsCounted> {
  Ref<SOBuildingType>& TypeToCount() override { return soBuildingTypeToCount; }
  Ref<SOBuildingType> soBuildingTypeToCount;
  AUTHORED(QuestCountBuildingCreatedInBattle, QuestCountCreated<BuildingsCounted>, ())
};

class QuestCountUnitsCreatedInBattle : public QuestCountCreated<UnitsCounted> {
  Ref<SOUnitType>& TypeToCount() override { return soUnitTypeToCount; }
  Ref<SOUnitType> soUnitTypeToCount;
  AUTHORED(QuestCountUnitsCreatedInBattle, QuestCountCreated<UnitsCounted>, ())
};

class QuestCountDamageToBuilding : public QuestCountDamage<BuildingsCounted> {
  Ref<SOBuildingType>& TypeToCount() override { return soBuildingTypeToCount; }
  Ref<SOBuildingType> soBuildingTypeToCount;
  AUTHORED(QuestCountDamageToBuilding, QuestCountDamage<BuildingsCounted>, ())
};

class QuestCountDamageToUnit : public QuestCountDamage<UnitsCounted> {
  Ref<SOUnitType>& TypeToCount() override { return soUnitType; }
  Ref<SOUnitType> soUnitType;
  AUTHORED(QuestCountDamageToUnit, QuestCountDamage<UnitsCounted>, ())
};

}  // namespace varnokast
