#pragma once

#include "game/modes/bots/bot_time_line_execute.h"
#include "game/modes/bots/unit_group_behaviour.h"
#include "platform/base/curve.h"

namespace varnokast {

class SOTechnology;
class SOUnitCreateCost;
class SOUnitType;
struct DifficultTierConfiguration;
struct PlayerObjects;

/// A computer player's plan. It falls silent when the object that owns it is destroyed.
class SOWaveSetup : public Asset, public IUpdateTimeFromBotTimeLine {
 public:
  void SetupWave(const std::string& bot, BotTimeLineExecute& timeline, SceneObject& owner) override;

 protected:
  const PlayerObjects& Bot() const;

  Ref<SceneObject> objectOwnerWave;

 private:
  std::string playerIdBot;

  AUTHORED(SOWaveSetup, Asset, ())
};

struct WrapperCreateUnit {
  float timeToExecute = 0;  ///< seconds to the first firing, and in a loop between two
  float multiplierDifficult = 1;
  UnitGroupBehaviour unitGroupBehaviour = UnitGroupBehaviour::Agressive;
  int quantityUnitsToCreate = 0;
  std::vector<Ref<SOUnitType>> arraySoUnitType;  ///< each unit's type is drawn from these
  std::vector<Ref<ScriptableEventEmpty>> arraySeUnitCreated;

  float timeInternalToExecute = 0;  ///< of the next firing, before the difficulty scales it
  bool executed = false;

  const SOUnitType& GetRandomUnitType() const;

  RECORD(WrapperCreateUnit, (timeToExecute, multiplierDifficult, unitGroupBehaviour, quantityUnitsToCreate,
                             arraySoUnitType, arraySeUnitCreated))
};

/// Creates units at given times, scaled by the stage's difficulty. The units of one firing form one group.
class SOWaveCreateUnits : public SOWaveSetup {
 public:
  bool loopMode = false;
  float maxTimeLoopMode = 1;  ///< seconds: the time at which the two curves reach 1
  int quantityIterations = -1;  ///< the most firings of a loop, over all its entries; -1 for no limit
  Curve acTimeMultiplierThroughTime = Curve::Constant(1);
  Curve acQuantityUnitsMultplierThroughTime = Curve::Constant(1);
  std::vector<WrapperCreateUnit> arrayWrapperCreateUnit;
  Vec3 positionToCreateUnits;

  void UpdateTimeLine(float time) override;
  void Reset() override;
  /// Gives its battle id.
  uint16_t CreateUnit(const SOUnitCreateCost& cost) const;

 private:
  void Fire(WrapperCreateUnit& entry, float time, const DifficultTierConfiguration& tier);

  int actualQuantityIterations = 0;

  AUTHORED(SOWaveCreateUnits, SOWaveSetup,
           (loopMode, maxTimeLoopMode, quantityIterations, acTimeMultiplierThroughTime,
            acQuantityUnitsMultplierThroughTime, arrayWrapperCreateUnit, positionToCreateUnits))
};

struct WrapperResearchTechnology {
  float timeToExecute = 0;  ///< seconds, whatever the difficulty
  Ref<SOTechnology> soTechnology;
  std::vector<Ref<ScriptableEventEmpty>> arraySeTechnologyResearched;

  bool executed = false;

  RECORD(WrapperResearchTechnology, (timeToExecute, soTechnology, arraySeTechnologyResearched))
};

class SOWaveResearchTechnology : public SOWaveSetup {
 public:
  std::vector<WrapperResearchTechnology> arrayWrapperResearchTechnologies;

  void UpdateTimeLine(float time) override;
  void Reset() override;
  void ResearchTechnology(const SOTechnology& technology) const;

  AUTHORED(SOWaveResearchTechnology, SOWaveSetup, (arrayWrapperResearchTechnologies))
};

}  // namespace varnokast
