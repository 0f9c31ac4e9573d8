/*
 * Presents one player on his stand before the battle. CouShowPlayer waits for the player's
 * cosmetics, dresses the captain and the banner in his team colour, then lets them fall one after
 * the other through CouDrop, with a camera shake after each landing, and fades the name in last.
 */
#include "game/battle_setup/preparation/player_container_battle_preparation.h"

#include "game/battle_setup/players/dictionary_connection_players.h"
#include "game/progression/cosmetics/create_dummy_with_cosmetics_units_buildings.h"
#include "game/progression/cosmetics/player_cosmetics_equipables_in_battle.h"
#include "game/world/team_color.h"
#include "platform/render/camera_rig.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_text.h"

namespace varnokast {

// Takes the strings by value, since the sequence goes on over many frames and references to the
// caller's strings could be dangling by then.
Sequence PlayerContainerBattlePreparation::CouShowPlayer(std::string playerName, std::string playerIdLogin) {
  constexpr float kShakeSeconds = 0.3f;
  const PlayerObjects* player = nullptr;
  // The player is looked up anew at each check, as he may not be registered yet when the stand is
  // set up. The pointer is last used before the next wait.
  co_await Until([&] {
    player = (*DictionaryConnectionPlayers::Instance)[playerIdLogin];
    return player && player->RefPlayerCosmeticsEquipablesInBattle &&
           player->RefPlayerCosmeticsEquipablesInBattle->CosmeticsLoaded();
  });
  textPlayerName->SetPlainText(playerName);
  const Color color = TeamColor::Instance->GetTeamColorOfPlayerIdLogin(playerIdLogin);
  WrapperPlayerEmpireSelected choice = player->RefPlayerCosmeticsEquipablesInBattle->EmpireSelected();
  // Overwrites the colour in this local choice with the team colour, so that the captain is built
  // with the same colour that the banner gets below.
  choice.wrapperEmpireCosmetics.empireCustomColor = color.ToHex();
  Log("The captain of {} on a stand: {}", playerIdLogin, ToJson(choice));
  CreateDummyWithCosmeticsUnitsBuildings::CreateUnitCaptainRepresentation(choice, *transformContainerUnitCaptain);
  goPlayerBanner->GetComponent<MeshRenderer>()->SetTeamColor(color);

  // Read before the drop moves the container. Both falls are measured from it, so the banner
  // starts 15 metres above the captain's place, not above its own.
  const Vec3 place = transformContainerUnitCaptain->Position();
  co_await CouDrop(transformContainerUnitCaptain, place + kUp * 8.0f, 0.75f);
  cameraRig->AddImpulse(0.25f, kShakeSeconds);
  co_await CouDrop(goPlayerBanner, place + kUp * 15.0f, 0.5f);
  cameraRig->AddImpulse(0.1f, kShakeSeconds);
  canvasGroup->FadeTo(1, 0.15f);
  PunchScale(canvasGroup->GetObject(), 0.15f, 0.15f, 10);
}

Sequence PlayerContainerBattlePreparation::CouDrop(Ref<SceneObject> object, Vec3 start, float seconds) {
  // The place where the object stands when called is where it lands, so this must be read before
  // the first SetPosition.
  const Vec3 rest = object->Position();
  object->SetActive(true);
  for (float elapsed = 0; elapsed < seconds;) {
    elapsed += Time::Delta();
    // The last frame can overshoot: with 0.5 seconds and frames of 0.2, the curve is asked at 0.4,
    // 0.8 and 1.2. The clamp holds the curve's result between start and rest.
    object->SetPosition(Lerp(start, rest, Clamp01(acPlayerReach.Evaluate(elapsed / seconds))));
    co_await NextFrame();
  }
}

}  // namespace varnokast
