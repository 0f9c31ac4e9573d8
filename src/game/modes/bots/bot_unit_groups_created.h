#pragma once

#include "platform/scene/component.h"

namespace varnokast {

class BotUnitGroupIA;

/// The live groups of all computer players, on the server.
class BotUnitGroupsCreated : public Component {
 public:
  static inline Published<BotUnitGroupsCreated> Instance;

  void AddUnitGroupIA(BotUnitGroupIA& group);
  void RemoveUnitGroupIA(BotUnitGroupIA& group);
  const std::vector<Ref<BotUnitGroupIA>>& Groups() const { return listBotUnitGroupIACreated; }
  /// Replaces each with an aggressive one of the same members.
  void ChangeAllGroupsToAggresive();

 private:
  void OnCreate() override { Instance = this; }

  Ref<BotUnitGroupIA> botUnitGroupIAAggresive;
  std::vector<Ref<BotUnitGroupIA>> listBotUnitGroupIACreated;

  AUTHORED(BotUnitGroupsCreated, Component, (botUnitGroupIAAggresive, ChangeAllGroupsToAggresive))
};

}  // namespace varnokast
