/*
 * Checks the map registry's numbering and surveys the maps for fairness, for room where game modes
 * need it, and for joined town centres in the campaigns. The fixture creates the catalogues in a
 * running rig, and the surveys read the nature types from them.
 */
#include "content/checks.h"
#include "content/map_survey.h"
#include "game/campaign/data/so_campaing.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/world/map/dictionary_so_nature_map_data.h"
#include "game/world/nature/dictionary_so_wrapper_nature_resource_type_to_draw.h"
#include "platform/navigation/graph/grid_graph.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// Keeps a plain pointer to the registry that the catalogue scene creates, valid while the rig's
// scene lives.
class Maps : public ContentTest {
 protected:
  void SetUp() override {
    ContentTest::SetUp();
    if (IsSkipped()) return;
    rig.Start();
    // This creates the instances, so it must come before the registry is fetched on the next line.
    Instantiate(Content::Current().Load<SceneObject>("world/catalogues"));
    registry = &*DictionarySoNatureMapData::Instance;
  }

  Rig rig;
  DictionarySoNatureMapData* registry = nullptr;
};

TEST_F(Maps, AreNumberedByPlayersWithTheBattleRoyaleLast) {
  std::vector<int> players;
  // The loop ends at the first id without a map, so a gap in the numbering would cut the list
  // short and fail the comparison of players below.
  for (uint16_t id = 0; const Ref<SONatureMapData> map = registry->GetSoNatureMapFromId(id); ++id) {
    EXPECT_EQ(map->id, id);
    players.push_back(map->QuantityPlayers());
  }
  EXPECT_THAT(players, testing::ElementsAre(2, 2, 3, 4, 4, 4, 4));
  // Ids follow the order of the list above, so adding a map before these two shifts them as well.
  EXPECT_EQ(registry->GetRandomMapTesting(), 5);
  EXPECT_EQ(registry->GetRandomMapBattleRoyal(), 6);
  EXPECT_FALSE(registry->GetSoNatureMapFromId(kNoNatureMapId));
  EXPECT_FALSE(registry->GetSoNatureMapFromId(static_cast<uint16_t>(players.size())));

  // A scene that brings the catalogues again numbers nothing twice.
  Instantiate(Content::Current().Load<SceneObject>("world/catalogues"));
  // The second set of catalogues must have given way to the first after one step.
  rig.Step();
  EXPECT_EQ(&*DictionarySoNatureMapData::Instance, registry);
  EXPECT_EQ(FindAllByType<DictionarySoNatureMapData>().size(), 1u);
  EXPECT_EQ(registry->GetSoNatureMapFromId(6)->id, 6);
}

TEST_F(Maps, AreFairToEverySeat) {
  for (uint16_t id = 0; const Ref<SONatureMapData> map = registry->GetSoNatureMapFromId(id); ++id) {
    EXPECT_THAT(SeatFaults(*map), testing::IsEmpty()) << map->ContentId();
  }
}

TEST_F(Maps, LeaveRoomForWhatTheModesPutOnThem) {
  for (const auto* maps : {&registry->arraySoNatureMapFor3Players, &registry->arraySoNatureMapFor4Players}) {
    for (const Ref<SONatureMapData>& map : *maps) {
      const MapSurvey survey(*map);
      // The middle of the field and four points 30 m from it, each clear for 6 m and reachable
      // from the first town centre.
      for (const Vec2& zone : {Vec2(80, 80), Vec2(50, 80), Vec2(110, 80), Vec2(80, 50), Vec2(80, 110)}) {
        EXPECT_TRUE(survey.IsOpen(zone, 0, 6)) << map->ContentId() << " at " << zone.x << ", " << zone.y;
        EXPECT_EQ(survey.RegionAt(zone), survey.RegionAt(map->listPositionsTownCenters.front()));
      }
    }
  }
  for (const Ref<SONatureMapData>& map : registry->arraySoNatureMapBattleRoyal) {
    // Only the ring between 60 and 70 m from the middle has to be clear; the ground inside it may
    // be filled.
    EXPECT_TRUE(MapSurvey(*map).IsOpen({80, 80}, 60, 70));
  }
}

// The map of every stage of the shipped campaigns, so that a new stage's is held to them too.
TEST_F(Maps, OfTheCampaignStagesJoinTheirTownCentresAndLeaveRoomRoundThem) {
  int maps = 0;
  for (const std::string campaign : {"revazaroriv", "zovezivuzir"}) {
    for (const Ref<SOCampaingStage>& stage :
         Content::Current().Load<SOCampaing>("campaign/" + campaign + "/campaign").arraySoCampaingStages) {
      // The false leaves out the balance of resources, which a campaign stage need not have.
      EXPECT_THAT(SeatFaults(*stage->soNatureMapData, false), testing::IsEmpty())
          << stage->soNatureMapData->ContentId();
      ++maps;
    }
  }
  // Keeps the test from passing on campaigns whose stage lists are empty.
  EXPECT_GE(maps, 6);
}

TEST_F(Maps, EveryNatureTypeHasProperties) {
  for (const Enumerator& type : EnumeratorsOf<NatureResourceType>()) {
    // A survey looks up the entry of each type it meets, so a type without one would fail there.
    EXPECT_TRUE(
        DictionarySOWrapperNatureResourceTypeToDraw::Instance->Find(static_cast<NatureResourceType>(type.value)))
        << type.name;
  }
}

}  // namespace
}  // namespace varnokast
