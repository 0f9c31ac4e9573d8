/*
 * Works out how a login id's player stands to the local one, and paints an object in that player's
 * colour through TeamColor; neither function keeps anything between calls.
 */
#include "game/buildings/view/viewer.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/battle_setup/players/player_objects.h"
#include "game/world/team_color.h"
#include "platform/render/mesh_renderer.h"

namespace varnokast {

Relation RelationToViewer(const std::string& playerIdLogin) {
  const DictionaryConnectionPlayers& players = *DictionaryConnectionPlayers::Instance;
  const PlayerObjects* viewer = players.LocalPlayerObjects();
  const PlayerObjects* owner = players[playerIdLogin];
  // The missing viewer is tested first, since the next line reads its team. A login with no player
  // then falls through to Enemy.
  if (!viewer || viewer == owner) return Relation::Own;
  return owner && owner->PlayerTeamId == viewer->PlayerTeamId ? Relation::Ally : Relation::Enemy;
}

void PaintInColorOf(const std::string& playerIdLogin, const SceneObject& object) {
  for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>(Search::WithInactive)) {
    TeamColor::Instance->SetupTeamMaterialPropertyBlockColorFromPlayerId(playerIdLogin, *renderer);
  }
}

}  // namespace varnokast
