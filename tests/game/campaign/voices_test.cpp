// Voices that a stage's story gives to places far off in the dark, where the camera goes while they speak.

#include "game/campaign/conversations/conversation.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "support/stage_battle.h"
#include "support/stage_story.h"

namespace varnokast {
namespace {

struct FarVoice {
  BattleOptions stage;
  std::string channel;  ///< that makes it speak
  Vec3 place;  ///< whence it speaks
  std::string picture;  ///< its name under VARNOKAST_SCREENSHOTS
};

const FarVoice kFarVoices[] = {
    {{.empires = {1, 1, 0},
      .teams = {0, 0, 1},
      .map = "world/maps/campaign/waking",
      .stageScene = "StageZovezivuzirWaking"},
     "campaign/zovezivuzir/story/waking/seArmyRaised",
     {128, 0, 112},
     "waking-cry"},
    {{.map = "world/maps/campaign/border", .stageScene = "StageRevazarorivBorder"},
     "campaign/stages/border/seLegionariesTrained",
     {118, 0, 98},
     "border-waves"},
};

// The camera must find the speaker's place in sight rather than black, and leave it in the half light of the explored
// once the conversation is over.
TEST(StageVoices, AreSeenFromWhereTheySpeakAndLeaveThePlaceExplored) {
  for (const FarVoice& voice : kFarVoices) {
    SCOPED_TRACE(voice.stage.stageScene);
    StageBattle battle(voice.stage);
    EndOpeningConversation(battle, true);
    const FogWarSetup& fog = *FogWarSetup::Instance;
    const auto inView = [&] { return CameraRenderBoundsXZ::Instance->BoundsRender().Contains(voice.place); };
    battle.Run(1);
    ASSERT_EQ(fog.GetWorldPositionVisibilityState(voice.place), VisibilityStateInFogWar::HideInFogWar);
    ASSERT_FALSE(inView());

    Content::Current().Load<ScriptableEventEmpty>(voice.channel).ExecuteEvent();
    battle.RunUntil(inView, 5);
    battle.Run(0.5f);
    battle.Look(voice.place, voice.picture);
    EXPECT_EQ(fog.GetWorldPositionVisibilityState(voice.place), VisibilityStateInFogWar::FullVisible);

    battle.RunUntil([] { return !*Conversation::actualConversationTextPopup; }, 15);
    battle.Run(1);
    EXPECT_EQ(fog.GetWorldPositionVisibilityState(voice.place), VisibilityStateInFogWar::PartialVisible);
  }
}

}  // namespace
}  // namespace varnokast
