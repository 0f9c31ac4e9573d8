/*
 * Hands the selected campaign stage's map to the decoration and resource grids, then has each
 * generate from it. Without a stage or a map it leaves both grids untouched. With one, both grid
 * instances must already exist when OnStart runs.
 */
#include "game/world/map/setup_so_nature_map_data_in_campaign.h"

#include "game/campaign/data/so_campaing_stage.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/resources/gridmap_resources.h"

namespace varnokast {

void SetupSONatureMapDataInCampaign::OnStart() {
  const Ref<SOCampaingStage>& stage = PlayerDataFromLobby::Instance->soCampaingStageSelected;
  if (!stage || !stage->soNatureMapData) return;
  GridmapNatureDecoration::Instance->soNatureMapData = stage->soNatureMapData;
  GridmapResources::Instance->soNatureMapData = stage->soNatureMapData;
  GridmapNatureDecoration::Instance->GenerateNatureDecoration();
  GridmapResources::Instance->GenerateResources();
}

}  // namespace varnokast
