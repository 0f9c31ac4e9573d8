/*
 * Rebuilds the captain whenever the scenery is enabled. Old figures are removed first, then the
 * sequence waits until the player is signed in and the record is there. The empire's cosmetics
 * from that record shape the figure and colour the listed scenery parts. If the record has none
 * for this empire, no figure is built and the parts keep their look.
 */
#include "game/shell/home/create_dummy_unit_captain_main_screen_empire_selected.h"

#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/progression/cosmetics/create_dummy_with_cosmetics_units_buildings.h"
#include "platform/online/client/authentication.h"

namespace varnokast {

Sequence CreateDummyUnitCaptainMainScreenEmpireSelected::CouCreateFigure() {
  for (SceneObject* figure : transfomContainerUnit->Children()) Destroy(figure);
  // Gives the destroyed figures a frame to go before a new one enters the same container.
  co_await NextFrame();
  // Before the sign-in the local copy of the record may be another player's.
  co_await Until([] { return Authentication::Current().IsSignedIn() && PlayerCloudDataManager::Instance->Record(); });
  const WrapperEmpireCosmetics* cosmetics = PlayerCloudDataManager::Instance->CosmeticsOf(empireIdSelected);
  if (!cosmetics) co_return;

  CreateDummyWithCosmeticsUnitsBuildings::CreateUnitCaptainRepresentation({empireIdSelected, *cosmetics},
                                                                          *transfomContainerUnit);
  for (const Ref<SceneObject>& part : arrayTransformArrayContainerRenderer) {
    CreateDummyWithCosmeticsUnitsBuildings::SetupTeamColorToChildRenderers(*part,
                                                                           cosmetics->empireCustomColor.value_or(""));
  }
}

}  // namespace varnokast
