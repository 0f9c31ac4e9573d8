#pragma once

#include "game/core/scriptable_event.h"
#include "game/modes/bots/bot_time_line_execute.h"
#include "game/modes/bots/unit_group_behaviour.h"
#include "platform/scene/component.h"

namespace varnokast {

class Building;
class BuildingGiveControl;
class UnitGiveControl;

/// Units that one wave of the timeline creates.
struct WrapperGiveControlUnit {
  float timeToExecute = 0;  ///< seconds from the start, before the difficulty scales it
  float multiplierDifficult = 0;  ///< of the number of markers; left at 0 the wave creates nothing
  UnitGroupBehaviour unitGroupBehaviour = UnitGroupBehaviour::Agressive;
  bool executed = false;
  std::vector<Ref<UnitGiveControl>> arrayUnitGiveControls;

  RECORD(WrapperGiveControlUnit, (timeToExecute, multiplierDifficult, unitGroupBehaviour, arrayUnitGiveControls))
};

struct WrapperGiveControlBuilding {
  float timeToExecute = 0;  ///< seconds from the start, before the difficulty scales it
  bool executed = false;
  std::vector<Ref<BuildingGiveControl>> arrayBuildingGiveControls;

  RECORD(WrapperGiveControlBuilding, (timeToExecute, arrayBuildingGiveControls))
};

/// Creates a stage's units and buildings in timed waves, on the computer players' clock from the first of its start
/// events. A pause of that clock holds the waves back, whether it comes before the start or after.
class CreateUnitsBuildingsForPlayerFromBotTimeLine : public Component, public IUpdateTimeFromBotTimeLine {
 public:
  /// Raised for each unit and building that it creates. The markers' own events stay silent.
  Event<uint16_t> OnUnitBattleIdCreated;
  Event<uint16_t> OnBuildingBattleIdCreated;

  void StartTimeLine() { startTimeLine = true; }
  void UpdateTimeLine(float time) override;
  void Reset() override;
  void SetupWave(const std::string& playerIdBot, BotTimeLineExecute& timeline, SceneObject& owner) override;

  bool affectedByMultiplierDifficult = true;
  float multiplierDifficult = 1;
  std::vector<Ref<ScriptableEventEmpty>> arraySeThatStartTimeLine;
  bool startTimeLine = false;
  std::vector<WrapperGiveControlUnit> arrayWrapperGiveControlUnits;
  std::vector<WrapperGiveControlBuilding> arrayWrapperGiveControlBuildings;

  Ref<SceneObject> gameObjectOwnerWave;
  /// The clock's reading when the start came: the waves' times count from there.
  float timeWaveCompensationWhileWaitingForStart = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  Sequence CouWaitForStart();
  Sequence CouUpdateTimeLine(float time);

  AUTHORED(CreateUnitsBuildingsForPlayerFromBotTimeLine, Component,
           (OnUnitBattleIdCreated, OnBuildingBattleIdCreated, affectedByMultiplierDifficult, multiplierDifficult,
            arraySeThatStartTimeLine, arrayWrapperGiveControlUnits, arrayWrapperGiveControlBuildings, StartTimeLine))
};

/// Creates its whole set of units and buildings each time one of its events is raised.
class CreateUnitsBuildingsForPlayerFromScriptableEvent : public Component {
 public:
  Event<> OnUnitsBuildingCreated;
  /// Never raised: its units are told through their markers' events.
  Event<uint16_t> OnUnitBattleIdCreated;
  Event<uint16_t> OnBuildingBattleIdCreated;

  void OnCreateActors() { StartSequence(CouCreateActors()); }

  std::vector<Ref<ScriptableEventEmpty>> arraySeThatCreateActors;
  bool affectedByMultiplierDifficult = true;
  float multiplierDifficult = 1;
  UnitGroupBehaviour unitGroupBehaviour = UnitGroupBehaviour::Agressive;
  std::vector<Ref<UnitGiveControl>> arrayGiveControlUnits;
  std::vector<Ref<BuildingGiveControl>> arrayGiveControlBuildings;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CouCreateActors();
  Sequence CouReduceHealth(Ref<Building> building, float share);

  AUTHORED(CreateUnitsBuildingsForPlayerFromScriptableEvent, Component,
           (OnUnitsBuildingCreated, OnUnitBattleIdCreated, OnBuildingBattleIdCreated, arraySeThatCreateActors,
            affectedByMultiplierDifficult, multiplierDifficult, unitGroupBehaviour, arrayGiveControlUnits,
            arrayGiveControlBuildings, OnCreateActors))
};

}  // namespace varnokast
