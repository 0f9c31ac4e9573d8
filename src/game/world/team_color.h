#pragma once

#include "platform/net/synced_map.h"
#include "platform/ui/sprite.h"

namespace varnokast {

class MeshRenderer;

/// The colour in which each player's units and buildings are drawn.
class TeamColor : public NetworkBehaviour {
 public:
  static inline Published<TeamColor> Instance;

  /// By team, and also the colours handed out to players who bring none.
  std::vector<Color> arrayTeamsColor;
  std::vector<Sprite> arrayTeamsFlag;

  /// For the server. A player keeps the first colour that he is given.
  void AddPlayerColor(const std::string& playerIdLogin, const std::optional<std::string>& colorHexagesimal);

  Color GetTeamColor(uint8_t teamId) const { return arrayTeamsColor.at(teamId); }
  const Sprite& GetTeamSpriteFlag(uint8_t teamId) const { return arrayTeamsFlag.at(teamId); }
  /// A neutral one until the player's own has arrived.
  Color GetTeamColorOfPlayerIdLogin(const std::string& playerIdLogin) const;
  /// The renderer also takes a colour that arrives later.
  void SetupTeamMaterialPropertyBlockColorFromPlayerId(const std::string& playerIdLogin, MeshRenderer& renderer);

 private:
  void OnCreate() override { Instance = this; }
  void OnDictionaryPlayerId_ColorChanged(SyncChange change, const std::string& playerIdLogin, Color color);

  SyncedMap<std::string, Color> dictionaryPlayerId_Color{this, &TeamColor::OnDictionaryPlayerId_ColorChanged};
  std::unordered_map<std::string, std::vector<Ref<MeshRenderer>>> waiting;
  uint8_t indexNormalColorsAsigned = 0;

  AUTHORED(TeamColor, NetworkBehaviour, (arrayTeamsColor, arrayTeamsFlag))
};

}  // namespace varnokast
