#pragma once

#include <string>

#include "platform/net/connection.h"
#include "platform/scene/object.h"

namespace varnokast {

class BotUnitsGroupIACreator;
class BuildingCreation;
class DictionaryTechnologiesPlayer;
class PlayerCosmeticsEquipablesInBattle;
class PlayerPopulation;
class PlayerQuestManagerInBattle;
class PlayerResources;
class PlayerSendCommandsToServerManager;
class PlayerUnitCreationQuantity;

inline constexpr uint8_t kMaxPlayersInBattle = 4;

/// A seat in a battle. Seats are given in order of arrival, so in a campaign the human has the first.
enum class PlayerIdCountOwnerAction : uint8_t { Player0, Player1, Player2, Player3 };
DESCRIBE_ENUM(PlayerIdCountOwnerAction, Player0, Player1, Player2, Player3)

/// Who a player of the battle is, and where his per-battle components are.
struct PlayerObjects {
  std::string PlayerIdLogin;
  uint8_t PlayerIdCount = 0;  ///< his seat
  uint8_t PlayerTeamId = 0;
  Connection RefNetworkConnection;  ///< nobody for a computer player

  Ref<PlayerPopulation> RefPlayerPopulation;
  Ref<PlayerResources> RefPlayerResources;
  Ref<DictionaryTechnologiesPlayer> RefDictionaryTechnologiesPlayer;
  Ref<BuildingCreation> RefBuildingCreation;
  Ref<PlayerUnitCreationQuantity> RefPlayerUnitCreationQuantity;
  Ref<PlayerCosmeticsEquipablesInBattle> RefPlayerCosmeticsEquipablesInBattle;
  Ref<PlayerQuestManagerInBattle> RefPlayerQuestManagerInBattle;
  Ref<PlayerSendCommandsToServerManager> RefPlayerSendCommandsToServerManager;  ///< humans only
  Ref<BotUnitsGroupIACreator> RefBotUnitsGroupIaCreator;  ///< computer players only

  /// False once he has lost. A computer player always may.
  bool CanSendDataToServer() const;
};

}  // namespace varnokast
