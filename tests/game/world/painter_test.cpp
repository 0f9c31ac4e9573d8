/*
 * Drives the map painter by touch through one long session: painting and erasing resources,
 * choosing a biome, placing a town centre, saving, leaving and opening the painter again. The
 * steps build on each other, so their order matters: gold painted early is erased in one spot and
 * blocks building in another, and the second opening is checked against what the first one saved.
 * Results are read from the grids, the panels and the saved record.
 */
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/battle_ui/hud/panel_text_message_to_player.h"
#include "game/buildings/placement/building_placement.h"
#include "game/shell/home/panel_home.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/matchmaking/panel_select_play_mode.h"
#include "game/world/camera/camera_movement.h"
#include "game/world/nature/gridmap_nature_decoration.h"
#include "game/world/painter/category_buttons.h"
#include "game/world/painter/nature_painter_handle.h"
#include "game/world/painter/paint_buttons.h"
#include "game/world/painter/panel_building_painter_description.h"
#include "game/world/resources/gridmap_resources.h"
#include "game/world/walkability/grid_map_walkeability.h"
#include "platform/ui/ui_rect.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

// The index counts in the order FindAllByType returns, and at() throws when there are fewer
// buttons, so a missing one fails the test instead of tapping nothing.
template <class Button>
void TapNumber(Hand& hand, size_t index) {
  hand.Tap(FindAllByType<Button>().at(index)->template GetComponent<UiRect>()->ScreenRect().Center());
}

// With fromHome false the play modes must already be on the screen, because the first press is
// then the MapPainter button itself.
void OpenPainter(Rig& rig, Hand& hand, bool fromHome = true) {
  if (fromHome) {
    WaitForHome(rig);
    hand.Press("Play");
  }
  hand.Press("MapPainter");
  // Its seat is asked for a while after its scenes have come: meanwhile a cover tells what is coming.
  rig.RunUntil([] { return FindByName("Sides") && FindByName("Opening"); }, 60);
  EXPECT_TRUE(FindByName("Opening")->IsActive() && !WaitingStartGame::Instance->AllPlayersFinishLoadSceneBattleMode());
  rig.RunUntil([&] { return NaturePainterHandle::Instance && hand.CanReach("Save"); }, 60);
  EXPECT_FALSE(FindByName("Opening")->IsActive());
  EXPECT_EQ(CameraMovement::Instance->svActualCameraPositionTarget->Value(), Vec3(80, 0, 80))
      << "the view opens over the middle of the map";
  rig.Run(1);
}

NatureResourceType ResourceAt(float x, float z) {
  return GridmapResources::Instance->RefGridResourcesValues().GetValueFromPositionWorld(x, z);
}

TEST(MapPainter, PaintsPlacesSavesAndOpensTheRecordAgain) {
  Rig rig;
  LaunchGame(rig);
  Hand hand(rig);
  OpenPainter(rig, hand);

  TapNumber<ButtonNaturePainterCategory>(hand, 0);
  TapNumber<ButtonNatureResourceTypeToPaint>(hand, 0);
  hand.TapWorld({80, 0, 80});
  // This second patch of gold is there for the eraser further down. The first, around (80, 80),
  // stays to the end, as the obstacle for the town centre and as proof of the save.
  hand.TapWorld({70, 0, 84});
  rig.Step(2);
  EXPECT_EQ(ResourceAt(79, 81), NatureResourceType::Gold);
  EXPECT_EQ(ResourceAt(83, 81), NatureResourceType::None) << "3.16 m from the middle of a 3 m brush";
  EXPECT_FALSE(GridMapWalkeability::GetIfNodeGraphPositionIsWalkeable(79, 81));

  hand.Drag({1100, 76}, {200, 76});
  rig.Run(1);
  EXPECT_FALSE(FindByType<ButtonNatureResourceTypeToPaint>()->GetComponent<UiRect>()->IsInView())
      << "the palette scrolls";

  TapNumber<ButtonBiomeTypeCategory>(hand, 0);
  TapNumber<ButtonBiomeType>(hand, 1);
  for (size_t biome : {0, 1})
    EXPECT_EQ(FindAllByType<ButtonBiomeType>().at(biome)->GetObject().Find("Chosen")->IsActive(), biome == 1);
  hand.TapWorld({70, 0, 84});
  // (69, 83) lies 1.41 m from the tap at (70, 84), well inside the 3 m brush.
  EXPECT_EQ(ResourceAt(69, 83), NatureResourceType::None) << "with nothing chosen the brush erases";

  TapNumber<ButtonBuildingPainterCategory>(hand, 0);
  const PanelBuildingPainterDescription& description = *PanelBuildingPainterDescription::Instance;
  const Vec2 button = hand.PixelOf("BuildingType");
  hand.Down(button);
  rig.Run(0.4f);
  EXPECT_TRUE(description.IsOpening() || description.IsOpen()) << "a held button describes its building";
  // Letting go after the hold must close the description and must not count as a tap, which would
  // leave a ghost to place.
  hand.Up(button);
  rig.Run(0.6f);
  EXPECT_FALSE(description.IsOpen() || BuildingPlacement::Current->HasTemplate());
  // Dragged off its button, the ghost follows the finger, and asks for confirmation where it is let go.
  hand.Drag(button, hand.PixelOf({90.5f, 0, 84.5f}));
  rig.Run(0.6f);
  EXPECT_TRUE(BuildingPlacement::Current->HasTemplate() && hand.CanReach("ConfirmPlacement"));
  hand.Press("CancelPlacement");
  EXPECT_FALSE(BuildingPlacement::Current->HasTemplate());
  hand.Press("BuildingType");
  rig.Run(0.6f);
  hand.Tap(hand.PixelOf("ConfirmPlacement"));
  EXPECT_THAT(FindByName("TownCenters")->Children(), testing::IsEmpty()) << "the ghost stands on the gold";
  hand.TapWorld({90.5f, 0, 84.5f});
  rig.Run(0.6f);
  // Sent back onto the gold and confirmed at once, while the ghost itself still stands on free ground.
  rig.frameSeconds = 0.001f;
  // At 1 ms a frame the glide hardly advances before the confirmation, so the check has to look at
  // the ghost's destination and not at where it is drawn.
  hand.TapWorld({80, 0, 80});
  hand.Press("ConfirmPlacement");
  EXPECT_THAT(FindByName("TownCenters")->Children(), testing::IsEmpty()) << "the place it glides to is blocked";
  rig.frameSeconds = 1.0f / 30;
  hand.TapWorld({90.5f, 0, 84.5f});
  rig.Run(0.6f);
  hand.Press("ConfirmPlacement");
  hand.Press("Save");
  rig.Step(2);
  EXPECT_TRUE(PanelTextMessageToPlayer::Instance->IsOpening() || PanelTextMessageToPlayer::Instance->IsOpen())
      << "saving says so";
  hand.Press("Exit");

  // The way out leads back to the play modes, whence the painter was opened.
  rig.RunUntil([] { return PanelSelectPlayMode::Instance && PanelSelectPlayMode::Instance->IsOpen(); }, 60);
  EXPECT_FALSE(PanelHome::Instance->IsOpen());
  OpenPainter(rig, hand, false);
  EXPECT_EQ(ResourceAt(79, 81), NatureResourceType::Gold);
  EXPECT_EQ(GridmapNatureDecoration::Instance->Biome(), NatureBiomeType::Desert);
  // A single entry shows that the two refused confirmations left nothing behind. The place comes
  // back in whole numbers: (90.5, 84.5) was tapped, (90, 84) is stored.
  EXPECT_THAT(GridmapResources::Instance->soNatureMapData->listPositionsTownCenters,
              testing::ElementsAre(Vec2(90, 84)));

  // A painter that was opened without a record has nothing to save into.
  const SONatureMapData& record = *GridmapResources::Instance->soNatureMapData;
  // This is a copy because record refers to the live object, and comparing that with itself could
  // not show a change.
  const std::vector<WrapperNatureMapDataCell> saved = record.listNatureDataResources;
  PlayerDataFromLobby::Instance->soNatureMapDataToEdit = {};
  NaturePainterHandle::Instance->SetEnabled(false);
  NaturePainterHandle::Instance->SetEnabled(true);
  hand.Press("Save");
  EXPECT_EQ(record.listNatureDataResources, saved);
}

}  // namespace
}  // namespace varnokast
