/*
 * Plays short battles on simulated phones and checks what the player sees and steers: the camera
 * under fingers and keys, the minimap with its alerts, and the team colours and weather that the
 * server shares. Calls to Phone and Server choose whose singletons the following lines reach, so a
 * test that changes something on the server has to switch back before it looks at a phone. Effects
 * need time to arrive, which is why nearly every action is followed by a run of the battle.
 */
#include "game/world/camera/camera_movement.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "game/world/fog_of_war/unit_clear_fog_war.h"
#include "game/world/map/so_nature_map_data.h"
#include "game/world/minimap/create_mini_map_in_battle.h"
#include "game/world/minimap/mini_map_alert.h"
#include "game/world/minimap/nature_map_texture_generator.h"
#include "game/world/resources/gridmap_resources.h"
#include "game/world/team_color.h"
#include "game/world/weather/nature_cycles.h"
#include "platform/render/camera_rig.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/screen.h"
#include "support/battle.h"
#include "support/hand.h"

namespace varnokast {
namespace {

/// The first phone of a battle against an idle computer player, a moment after its start.
class BattleView : public testing::Test {
 protected:
  // The battle has to come first: Phone makes its runtime the current one, and only then does the
  // camera's singleton belong to that phone.
  TestBattle battle;
  Runtime& phone = battle.Phone();
  Hand hand{battle};
  CameraMovement& camera = *CameraMovement::Instance;

  BattleView() { battle.Run(2); }

  // Where the camera is heading. Its real position follows with a delay, so tests of steering
  // compare this value.
  Vec3 Target() const { return camera.svActualCameraPositionTarget->Value(); }
  // The distance between the camera and its target, so a smaller number is a closer view.
  float Zoom() const { return Length(camera.refCameraRig->followOffset); }
};

TEST_F(BattleView, TheGroundFollowsOneFingerUnlessSomethingElseOwnsIt) {
  const Vec3 middle{80, 0, 80};
  // Starts each drag from the middle of the map, so the result is the movement of that drag alone
  // and never runs into the map's edge.
  const auto moveBy = [&](Vec2 from, Vec2 to) {
    camera.SetCameraPositionInmediatly(middle);
    hand.Drag(from, to, 4);
    return Target() - middle;
  };
  // 120 pixels are 60 screen units; at the default sensitivity of 5 that is 5 metres across, however long the frames.
  for (const float frame : {1.0f / 30, 1.0f / 60, 0.1f}) {
    battle.frameSeconds = frame;
    EXPECT_LT(Distance(moveBy({600, 360}, {720, 480}), Vec3(-5, 0, -3.75f)), 0.01f) << frame;
  }
  // Back to the usual frame length, with a second for the camera to catch up with its target.
  battle.frameSeconds = 1.0f / 30;
  battle.Run(1);
  EXPECT_LT(Distance(camera.Position(), Target()), 0.01f);

  camera.OtherActionThatNoLetMoveCamera = true;
  EXPECT_EQ(moveBy({600, 360}, {720, 480}), Vec3());
  camera.OtherActionThatNoLetMoveCamera = false;
  // This finger stays down, so the drag below is made with a second finger on the screen and must
  // not move the ground.
  hand.Down({500, 400}, 1);
  EXPECT_EQ(moveBy({600, 360}, {720, 480}), Vec3());
}

TEST_F(BattleView, KeysAndPinchesKeepToTheMapAndTheZoomLimits) {
  // Each axis is held between 0 and 160 on its own, and the height is dropped.
  camera.SetCameraPosition({-5, 3, 400});
  battle.Step();
  EXPECT_EQ(Target(), Vec3(0, 0, 160));
  // No key is released, so both act during the whole second: 15 metres along x and 7.5 along z,
  // from 160 down to 152.5.
  for (const Key key : {Key::D, Key::S}) Screen::Current().Post({.kind = WindowEvent::Kind::KeyDown, .key = key});
  battle.Run(1);
  EXPECT_LT(Distance(Target(), Vec3(15, 0, 152.5f)), 0.01f);

  // The fingers go from 40 to 280 pixels apart. Spreading them brings the camera closer, and a
  // factor of seven is enough to reach the nearest limit.
  hand.Down({620, 400});
  hand.Down({660, 400}, 1);
  hand.Move({900, 400}, 1);
  battle.Run(1);
  EXPECT_NEAR(Zoom(), camera.minZoom, 0.01f);
  camera.seResetCameraZoom->ExecuteEvent();
  battle.Run(1);
  EXPECT_NEAR(Zoom(), camera.maxZoom, 0.01f);
}

TEST_F(BattleView, TheMinimapMovesTheCameraAndRepaintsOnlyWhatIsSeen) {
  const Vec2 middle = hand.PixelOf("MiniMap/Map");
  hand.Tap(middle);
  EXPECT_LT(Distance(Target(), Vec3(80, 0, 80)), 0.01f);
  // The finger goes far enough that the target ends at the corner of the map and stops there.
  hand.Drag(middle, middle + Vec2(300, 300));
  EXPECT_EQ(Target(), Vec3(160, 0, 160));

  const SONatureMapData& map = *GridmapResources::Instance->soNatureMapData;
  const auto centerOf = [](Vec2i cell) { return FromXZ(Vec2(cell * 2 + 1)); };
  // The reverse of index = z * 80 + x: index 163 gives cell (3, 2), whose centre is at (7, 0, 5).
  const auto cellOf = [](const WrapperNatureMapDataCell& entry) {
    return Vec2i(entry.indexCell % 80, entry.indexCell / 80);
  };
  // A cell that this player has not explored yet. Clearing it must not change the picture, or the
  // minimap would tell of events in the fog; the new colour may show only once a scout sees the
  // place.
  const auto hidden = std::ranges::find_if(map.listNatureDataResources, [&](const auto& entry) {
    return FogWarSetup::Instance->GetIfWorldPositionIsFullHide(centerOf(cellOf(entry)));
  });
  ASSERT_NE(hidden, map.listNatureDataResources.end());
  const Vec2i cell = cellOf(*hidden);
  CreateMiniMapInBattle& minimap = *CreateMiniMapInBattle::Instance;
  minimap.CleanMiniMap(cell);
  battle.Run(2);
  EXPECT_NE(minimap.Picture().At(cell).ToHex(), map.colorMinimap.ToHex());
  UnitClearFogWar& scout = Add<UnitClearFogWar>();
  scout.SetVisionRange(3);
  scout.GetObject().SetPosition(centerOf(cell));
  battle.Run(2);
  EXPECT_EQ(minimap.Picture().At(cell).ToHex(), map.colorMinimap.ToHex());
}

TEST_F(BattleView, APreviewMarksTownCentresAndAlertsMergeAndExpire) {
  SONatureMapData& map = MakeAsset<SONatureMapData>();
  map.colorMinimap = kBlack;
  map.listPositionsTownCenters = {{40, 35}, {0, 0}};
  const Image preview = NatureMapTextureGenerator::GenerateNatureMapTexture(map, true);
  // One pixel stands for two metres and a mark is four pixels wide. 40 metres is pixel 20, marked
  // from 18 to 21; 35 metres is 17.5, taken as 18 and marked from 16 to 19. At the map's corner
  // only pixels 0 and 1 of the mark remain.
  for (const Vec2i pixel : {Vec2i(18, 16), {21, 19}, {1, 1}}) EXPECT_EQ(preview.At(pixel).ToHex(), "FFFFFF");
  for (const Vec2i pixel : {Vec2i(18, 15), {22, 19}, {2, 1}}) EXPECT_EQ(preview.At(pixel).ToHex(), "000000");

  MiniMapAlert& alerts = *MiniMapAlert::Instance;
  // The alerts at 10 and 11 become one and the one at 60 stays apart. The capture alert at 10 is
  // of another kind and doesn't merge, which makes three.
  for (const float x : {10, 11, 60}) alerts.AddAttackAlertFromWorldPosition({x, 1, 10});
  alerts.AddCaptureZoneAlertFromWorldPosition({10, 1, 10});
  EXPECT_EQ(alerts.AlertCount(), 3u);
  battle.Run(alerts.timeToRemoveAttackAlert + 0.1f);
  EXPECT_EQ(alerts.AlertCount(), 0u);
}

TEST(SharedView, EveryPhoneGetsTheServersColoursAndWeather) {
  TestBattle battle({.mode = BattleMode::Battle1vs1});
  battle.Phone();
  MeshRenderer& early = Add<MeshRenderer>();
  // Registered before the player's colour is known, so this renderer has to be repainted later
  // without another call.
  TeamColor::Instance->SetupTeamMaterialPropertyBlockColorFromPlayerId("red", early);
  EXPECT_EQ(TeamColor::Instance->GetTeamColorOfPlayerIdLogin("red").ToHex(), "B8B8B8")
      << "a neutral colour until the player's own arrives";
  EXPECT_EQ(Vec4(early.properties["_TeamColor"]), Vec4(0xB8, 0xB8, 0xB8, 0xFF) / 255.0f);
  battle.Server();
  // The first colour a player gets is kept: the renderer must end up red, not green.
  for (const char* text : {"FF0000", "00FF00"}) TeamColor::Instance->AddPlayerColor("red", text);
  TeamColor::Instance->AddPlayerColor("odd", "no colour");
  // Without a colour given, one is chosen, and two players must not get the same.
  for (const char* bot : {"bot", "second bot"}) TeamColor::Instance->AddPlayerColor(bot, std::nullopt);
  NatureCycles::Instance->SetWeather(CicleType::Night, true);
  battle.Run(NatureCycles::Instance->lenghtTimeCycleTransition + 1);

  // Ends with the first phone, the one that owns the early renderer.
  for (size_t phone : {1, 0}) {
    battle.Phone(phone);
    const TeamColor& colors = *TeamColor::Instance;
    EXPECT_EQ(colors.GetTeamColorOfPlayerIdLogin("odd"), kClear);
    EXPECT_NE(colors.GetTeamColorOfPlayerIdLogin("bot"), colors.GetTeamColorOfPlayerIdLogin("second bot"));
    const NatureCycles& weather = *NatureCycles::Instance;
    EXPECT_TRUE(weather.RainStatus());
    EXPECT_EQ(weather.refVolume->lighting.colorFilter.ToHex(), weather.colorNight.ToHex());
  }
  EXPECT_EQ(Vec4(early.properties["_TeamColor"]), Vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace varnokast
