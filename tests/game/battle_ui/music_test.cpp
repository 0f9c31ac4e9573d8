/*
 * Follows the battle music through peace, distance, fighting and calm again, and lists the tracks
 * that can be heard at each stage. The base track plays throughout, and the others take turns
 * above it.
 */
#include "game/battle_ui/sound/play_music_battle.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "support/rig.h"

namespace varnokast {
namespace {

TEST(BattleMusic, GrowsWithDistanceAndFightingAndCalmsDownAgain) {
  Rig rig;
  rig.Start();
  Instantiate(Content::Current().Load<SceneObject>("sounds/players/battle_music"));
  PlayMusicBattle& music = *PlayMusicBattle::Instance;
  music.tranformMainCamera = SceneObject::Create("Camera");
  music.transformTownCenterInputAutority = SceneObject::Create("Home");
  const auto audible = [&] {
    std::vector<std::string> names;
    for (const Ref<AudioSource>& track : music.GetObject().GetComponentsInChildren<AudioSource>()) {
      // Tracks of equal length stay aligned when they repeat, which layers heard together depend
      // on.
      EXPECT_EQ(track->clip->Length(), music.asMusicBase->clip->Length());
      if (track->IsPlaying() && track->volume > 0.2f) names.push_back(track->GetObject().name);
    }
    return names;
  };
  using testing::ElementsAre;

  rig.Run(3);
  EXPECT_THAT(audible(), ElementsAre("Base", "Peace"));
  music.tranformMainCamera->SetPosition({80, 30, 0});
  rig.Run(3);
  EXPECT_THAT(audible(), ElementsAre("Base", "Battle"));
  for (int alert = 0; alert < 4; ++alert) music.AddBattleIntensityFight();
  rig.Run(2);
  EXPECT_THAT(audible(), ElementsAre("Base", "Battle", "Percussion", "Brass"));
  // Height does not count as distance from home: 90 straight up ends in peace, although it is
  // farther than the earlier place, about 85 away.
  music.tranformMainCamera->SetPosition({0, 90, 0});
  rig.Run(30);
  EXPECT_THAT(audible(), ElementsAre("Base", "Peace"));
}

}  // namespace
}  // namespace varnokast
