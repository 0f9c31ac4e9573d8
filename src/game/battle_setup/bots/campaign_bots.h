#pragma once

#include "game/campaign/data/so_campaing_stage.h"
#include "platform/net/network_behaviour.h"

namespace varnokast {

/// Has one computer player join when its seat is next. Its entry does not travel: the phone is server and client.
class ConnectBotPlayerToCampaignStage : public NetworkBehaviour {
 public:
  WrapperBotCampaignStage bot;

 private:
  void OnClientStart() override { StartSequence(CouBotRequestConnection()); }
  Sequence CouBotRequestConnection();

  AUTHORED(ConnectBotPlayerToCampaignStage, NetworkBehaviour, ())
};

/// Has one computer player join at once, without waiting for a turn. It too works only where the phone hosts the
/// battle.
class ConnectBotPlayerToBattleModePvp : public NetworkBehaviour {
 public:
  std::string PlayerBotIdLogin;
  std::vector<std::string> ArrayPlayerIdLoginAllies;
  uint8_t SoEmpireBotId = 0;

 private:
  void OnClientStart() override;

  AUTHORED(ConnectBotPlayerToBattleModePvp, NetworkBehaviour,
           (PlayerBotIdLogin, ArrayPlayerIdLoginAllies, SoEmpireBotId))
};

/// Spawns a connector for each computer player of the selected stage, and lists the allied ones as the human's mates.
class CreatePlayersBotToCampaignStage : public NetworkBehaviour {
 private:
  void OnServerStart() override;

  Ref<ConnectBotPlayerToCampaignStage> prefabConnectBotPlayerToCampaignStage;

  AUTHORED(CreatePlayersBotToCampaignStage, NetworkBehaviour, (prefabConnectBotPlayerToCampaignStage))
};

/// Tells the gate of a campaign battle how many players the stage has.
class SetupQuantityPlayersToStartGameInCampaignMode : public NetworkBehaviour {
 private:
  void OnServerStart() override;

  AUTHORED(SetupQuantityPlayersToStartGameInCampaignMode, NetworkBehaviour, ())
};

}  // namespace varnokast
