#pragma once

#include <span>

#include "platform/base/ordered.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Forms the teams on the server. They are numbered in order of the first arrival of any of their members.
class BattleTeamBuilder : public Component {
 public:
  static inline Published<BattleTeamBuilder> Instance;

  /// The first team that names the login, or else a new one of it and its mates, whether or not these ever come.
  uint8_t GetTeamId(const std::string& playerIdLogin, std::span<const std::string> mates = {});
  /// Leaves in each team only the players who came and were seated in it.
  void KeepOnlyPlayersWhoCame();

  uint8_t GetQuantityPlayersInTeamId(uint8_t teamId) const {
    return static_cast<uint8_t>(dictionaryTeamId_PlayerId.at(teamId).size());
  }
  uint8_t QuantityTeamsCreated() const { return static_cast<uint8_t>(dictionaryTeamId_PlayerId.size()); }

 private:
  void OnCreate() override { Instance = this; }

  std::vector<OrderedSet<std::string>> dictionaryTeamId_PlayerId;

  AUTHORED(BattleTeamBuilder, Component, ())
};

}  // namespace varnokast
