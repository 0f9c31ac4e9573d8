/*
 * Hands out one colour per player and paints renderers with it. A renderer set up before the
 * colour is known gets the neutral one and is kept in `waiting` until the synced map reports the
 * player's entry.
 */
#include "game/world/team_color.h"

#include "platform/render/mesh_renderer.h"

namespace varnokast {

void TeamColor::AddPlayerColor(const std::string& playerIdLogin, const std::optional<std::string>& colorHexagesimal) {
  if (dictionaryPlayerId_Color.Get().contains(playerIdLogin)) return;
  // Players who bring no colour take the palette in turn: with 3 entries the indexes run 0, 1, 2,
  // 0. A colour that cannot be parsed gives `kClear` and uses up no turn.
  dictionaryPlayerId_Color.Set(playerIdLogin, colorHexagesimal
                                                  ? Color::FromHex(*colorHexagesimal).value_or(kClear)
                                                  : GetTeamColor(indexNormalColorsAsigned++ % arrayTeamsColor.size()));
}

Color TeamColor::GetTeamColorOfPlayerIdLogin(const std::string& playerIdLogin) const {
  const Color* color = dictionaryPlayerId_Color.Get().Find(playerIdLogin);
  return color ? *color : Color::Rgb(0xB8B8B8);
}

void TeamColor::SetupTeamMaterialPropertyBlockColorFromPlayerId(const std::string& playerIdLogin,
                                                                MeshRenderer& renderer) {
  renderer.SetTeamColor(GetTeamColorOfPlayerIdLogin(playerIdLogin));
  if (!dictionaryPlayerId_Color.Get().contains(playerIdLogin)) waiting[playerIdLogin].push_back(renderer);
}

void TeamColor::OnDictionaryPlayerId_ColorChanged(SyncChange change, const std::string& playerIdLogin, Color color) {
  Log("OnDictionaryPlayerId_ColorChanged {} {} {}", ToUnderlying(change), playerIdLogin, color.ToHex());
  // Takes the list out, so the player's entry is left empty and a later change does not paint
  // these renderers again.
  for (const Ref<MeshRenderer>& renderer : std::exchange(waiting[playerIdLogin], {})) {
    if (renderer) renderer->SetTeamColor(color);
  }
}

}  // namespace varnokast
