#include "game/modes/outcome/end_panels.h"

#include "game/modes/outcome/button_surrender.h"
#include "game/shell/scenes_loader.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "platform/net/network_client.h"

namespace varnokast {

// Neither the button nor the fog exists when the connection never got through.
void SpectateBattle() {
  if (ButtonSurrender::Instance) ButtonSurrender::Instance->SetPlayerAlreadyLose();
  if (!FogWarSetup::Instance) return;
  FogWarSetup::Instance->CleanFogWar();
  FogWarSetup::Instance->RefreshFogOfWar();
}

void LeaveBattle() { ScenesLoader::Instance->LoadSceneLobby(); }

void PanelBattleLoserOnline::ButtonBackToLobby() {
  NetworkClient::Current().Stop();
  LeaveBattle();
}

void PanelBattleEnds::ButtonBackToLobby() { Scenes().Load(ScenesLoader::LobbyScene); }

}  // namespace varnokast
