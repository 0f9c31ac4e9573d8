#pragma once

#include "game/battle_setup/play_modes/battle_mode.h"
#include "game/core/persistent.h"
#include "game/world/map/so_nature_map_data.h"

namespace varnokast {

class SOCampaing;
class SOCampaingStage;
struct DifficultTierConfiguration;
struct RewardsTierConfiguration;

/// Carries the player's identity and the choices of the home screen into a battle.
class PlayerDataFromLobby : public Persistent<PlayerDataFromLobby> {
 public:
  BattleMode battleModeSelected = BattleMode::None;
  std::string ipToConnectClient;
  uint16_t port = 0;
  /// As the services give it, with its "#" and digits.
  std::string playerNickName;

  Ref<SONatureMapData> soNatureMapDataToEdit;

  Ref<SOCampaing> soCampaingSelectedByPlayer;
  Ref<SOCampaingStage> soCampaingStageSelected;
  int indexTierDifficultSelected = 0;
  bool comeFromCampaingStageMainTutorial = false;

  /// The selected tier of the selected stage. Outside a stage, a tier that scales nothing.
  const DifficultTierConfiguration& GetDifficultTierConfigurationFromCampaingStageSelected() const;
  /// Valid once a stage and a tier are chosen.
  const RewardsTierConfiguration& GetRewardsTierConfigurationFromCampaingStageSelected() const;
  /// The empire that the selected campaign is played with.
  uint8_t SoEmpireIdSelectedToCampaign() const;

  uint8_t QuantityPlayersInBattleModeCustom = 0;
  uint16_t IdSoNatureMapSelectedToCustom = kNoNatureMapId;

  /// Without a sign-in one is made up, for the rest of the run.
  const std::string& PlayerIdLogin();
  void SetPlayerIdLogin(std::string id) { playerIdLogin = std::move(id); }
  std::string PlayerNicknameWithoutNumbers() const { return playerNickName.substr(0, playerNickName.find('#')); }

  /// For battles against other players. It lasts across runs.
  static uint8_t SoEmpireIdSelectedToBattle();
  static void SetSoEmpireIdSelectedToBattle(uint8_t id);
  bool BattleModeSelectedIsSpectator() const { return battleModeSelected == BattleMode::BattleModeSpectator; }

  const std::vector<std::string>& ArrayPlayersIdInTeam() const { return listPlayersIdLoginInTeam; }
  void AddPlayerIdLoginToTeam(std::span<const std::string> logins);
  void CleanAllPlayerIdLoginInTeam() { listPlayersIdLoginInTeam.clear(); }

 private:
  std::string playerIdLogin;
  std::vector<std::string> listPlayersIdLoginInTeam;

  AUTHORED(PlayerDataFromLobby, Persistent, (soNatureMapDataToEdit))
};

}  // namespace varnokast
