/*
 * Checks when sounds, particles and music are let through during a battle. The first fixture
 * replaces the players' sight with fixed stripes, so visibility depends on x alone and the budgets
 * of the sound and particle managers can be tested without a battle. The last test runs a real
 * battle instead, where the fog and the camera bounds decide. Timing matters throughout, because a
 * playing clip or a showing effect holds its share of a budget until it ends.
 */
#include "game/battle_ui/particles/particle_pooleable.h"
#include "game/battle_ui/particles/particles_handler.h"
#include "game/battle_ui/player_sight.h"
#include "game/battle_ui/sound/play_audio_clips.h"
#include "game/battle_ui/sound/play_music_battle.h"
#include "game/battle_ui/sound/play_sound_manager.h"
#include "game/battle_ui/sound/so_sound_container.h"
#include "game/battle_ui/touch_battle.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/fog_of_war/fog_war_setup.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// These three points fall one in each stripe of StripedSight, at x 5, 15 and 25.
constexpr Vec3 kInSight{5, 0, 0};
constexpr Vec3 kExplored{15, 0, 0};
constexpr Vec3 kUnexplored{25, 0, 0};

// Sight by x alone: below 10 is fully visible, from 10 to below 20 is partly visible, and from 20
// on is hidden.
struct StripedSight : PlayerSight {
  VisibilityStateInFogWar Of(Vec3 position) const override {
    using enum VisibilityStateInFogWar;
    return position.x < 10 ? FullVisible : position.x < 20 ? PartialVisible : HideInFogWar;
  }
};

class BattleEffects : public testing::Test {
 protected:
  BattleEffects() {
    // The striped sight is installed before the effects are instantiated, so that it is already in
    // place when they start.
    rig.Start().Install<PlayerSight, StripedSight>();
    Instantiate(Content::Current().Load<SceneObject>("battle_ui/effects"));
    kind = MakeAsset<SOSoundContainer>();
    kind->arrayAudioClipsToPlay = {MakeAsset<AudioClip>()};
    // A clip of one second makes the managers' result readable: they return the length when a
    // sound is accepted and 0 when it is refused.
    kind->arrayAudioClipsToPlay[0]->recipe.length = 1;
    rig.Step();
  }

  static AudioSource& SourceAt(Vec3 position) {
    AudioSource& source = Add<AudioSource>();
    source.GetObject().SetPosition(position);
    return source;
  }

  /// How many of that many attempts are let through.
  int Admitted(int attempts, AudioSource& source) {
    // Each accepted attempt returns a positive length, so the comparison adds 1 for it and 0 for a
    // refusal.
    int admitted = 0;
    while (attempts-- > 0) admitted += PlaySoundManager::Instance->PlaySOSoundContainer(source, kind) > 0;
    return admitted;
  }

  // An effect that is over counts as destroyed although its pooled object remains, so this can
  // fall to 0 while the size of Pooled() stays the same.
  static int Showing() {
    return std::ranges::count_if(Pooled(), [](const auto& each) { return !each->Destroyed(); });
  }

  static std::vector<Ref<ParticlePooleable>> Pooled() { return FindAllByType<ParticlePooleable>(); }

  Rig rig;
  Ref<SOSoundContainer> kind;
};

TEST_F(BattleEffects, OnlyWhatIsInFullSightIsHeard) {
  // An explored place is refused just like an unexplored one: only full visibility lets a sound
  // through.
  for (const auto& [position, length] : {std::pair(kInSight, 1), {kExplored, 0}, {kUnexplored, 0}}) {
    EXPECT_EQ(PlaySoundManager::Instance->PlaySOSoundContainer(SourceAt(position), kind), length);
    EXPECT_EQ(PlaySoundManager::Instance->PlayAudioClip(SourceAt(position), kind->arrayAudioClipsToPlay), length);
  }
}

TEST_F(BattleEffects, AKindOfSoundIsRefusedMoreOftenAsItsBudgetFills) {
  AudioSource& source = SourceAt(kInSight);
  kind->possibilityToPlay = 1;
  // With a possibility of 1 nothing is left to chance, so the 10 admitted out of 30 are the whole
  // budget.
  EXPECT_EQ(Admitted(30, source), 10);
  // Longer than the one-second clip, so all ten places are free again. The five sounds started
  // next leave the budget half full.
  rig.Run(1.2f);
  EXPECT_EQ(Admitted(5, source), 5);

  // These are still in their delay, so all are judged against the five that play.
  kind->possibilityToPlay = 0.2f;
  kind->minTimeDelayToPlaySound = kind->maxTimeDelayToPlaySound = 0.2f;
  AudioSource& doomed = SourceAt(kInSight);
  // With half the budget taken, the expected rate of 0.6 lies midway between 1 and the possibility
  // of 0.2. Chance alone spreads the count by about 15, so a margin of 50 is wide enough to keep
  // the result steady.
  EXPECT_NEAR(Admitted(1000, doomed), 600, 50);

  // The source goes while its sounds still wait out their delay of 0.2 seconds, so they have a
  // place but never get to play.
  Destroy(doomed.GetObject());
  // Long enough for the delays to run out, yet shorter than the clips of the five earlier sounds.
  // These still hold their places, which leaves 10 - 5 = 5.
  rig.Run(0.4f);
  kind->possibilityToPlay = 1;
  kind->minTimeDelayToPlaySound = kind->maxTimeDelayToPlaySound = 0;
  EXPECT_EQ(Admitted(30, source), 5) << "a sound that lost its source takes none of the budget";
}

TEST_F(BattleEffects, ASeriesOfClipsEndsWhenItsLongestCouldHave) {
  PlayAudioClips& series = Add<PlayAudioClips>();
  series.refAudioSource = SourceAt(kInSight);
  series.arrayWrapperAudioClips = {{0.2f, kind->arrayAudioClipsToPlay}, {0.3f, kind->arrayAudioClipsToPlay}};
  bool ended = false;
  series.OnAllAudioClipsPlayed.Add([&] { ended = true; });

  const double start = rig.Now();
  series.PlayAllAudioClips();
  rig.RunUntil([&] { return ended; });
  // The two waits add up and the last clip follows: 0.2 + 0.3 + 1 = 1.5 seconds. Waiting for each
  // clip to finish before the next would take 2.5.
  EXPECT_NEAR(rig.Now() - start, 1.5, 0.11);
}

TEST_F(BattleEffects, ParticlesKeepToTheirBudgetUnlessForcedAndNeverShowInTheDark) {
  const Ref<ParticleEmitter> sparks = Content::Current().Load<ParticleEmitter>("effects/pooled/hit");
  ParticlesHandler& handler = *ParticlesHandler::Instance;
  handler.maxParticles = 3;
  // Taken before anything is created, to show at the end that effects were reused and none was
  // added to the pool.
  const size_t prepared = Pooled().size();

  // Three ways to be refused: a chance of 0 even in sight, an unexplored place, and an unexplored
  // place even when forced.
  handler.CreateParticle(sparks, 0, kInSight);
  handler.CreateParticle(sparks, 1, kUnexplored);
  handler.ForceToCreateParticle(sparks, kUnexplored, Vec3(1));
  EXPECT_EQ(Showing(), 0);

  // Five attempts against a budget of three. Unlike a sound, an effect may show in a place that is
  // only explored.
  for (int attempt = 0; attempt < 5; ++attempt) handler.CreateParticle(sparks, 1, kExplored, Vec3(2));
  ASSERT_EQ(Showing(), 3);
  EXPECT_EQ(Pooled()[0]->Position(), kExplored);
  EXPECT_EQ(Pooled()[0]->GetObject().LocalScale(), Vec3(2));
  // Forcing passes over the budget but not over the dark, so a fourth effect joins the three.
  handler.ForceToCreateParticle(sparks, kInSight, Vec3(1));
  rig.Step(2);
  EXPECT_EQ(Showing(), 4);

  rig.Run(2);
  EXPECT_EQ(Showing(), 0);
  // No scale is given here, so the effect must come back at 1 although the same object was last
  // shown at 2.
  handler.CreateParticle(sparks, 1, kInSight);
  EXPECT_EQ(Showing(), 1);
  EXPECT_EQ(Pooled().size(), prepared);
  EXPECT_EQ(Pooled()[0]->GetObject().LocalScale(), Vec3(1)) << "a reused effect forgets its last scale";
}

TEST_F(BattleEffects, TheMusicFollowsTheDistanceFromHomeAndTheFighting) {
  PlayMusicBattle& music = Instantiate(Ref(&Content::Current().Load<PlayMusicBattle>("sounds/players/battle_music")));
  music.tranformMainCamera = SceneObject::Create("Camera");
  music.transformTownCenterInputAutority = SceneObject::Create("Home");
  // Lets the volumes settle for three seconds, then names the layers that are clearly audible,
  // always in the order from layer 1 to layer 4.
  const auto heard = [&] {
    rig.Run(3);
    std::string layers;
    for (const auto& layer : {music.asLayer1Peace, music.asLayer2Battle, music.asLayer3Percs, music.asLayer4Brass}) {
      if (layer->IsPlaying() && layer->volume > 0.3f) layers += layer->GetObject().name + " ";
    }
    return layers;
  };

  EXPECT_EQ(heard(), "Peace ");
  music.tranformMainCamera->SetPosition({0, 40, 100});
  EXPECT_EQ(heard(), "Battle ");
  // Back above home, so that the battle layer heard next can come only from the alerts and not
  // from the distance.
  music.tranformMainCamera->SetPosition({0, 40, 0});
  for (int alert = 0; alert < 10; ++alert) music.AddBattleIntensityFight();
  EXPECT_EQ(heard(), "Battle Percussion Brass ");
  // Without new alerts the intensity drains away, and the music returns to peace by itself.
  rig.Run(25);
  EXPECT_EQ(heard(), "Peace ");
}

using EffectsInABattle = TouchBattle;

TEST_F(EffectsInABattle, TheFogAndTheCameraDecideWhatIsHeardAndShown) {
  const Ref<Unit> scout = Spawn("swordsman", At(0, 0))[0];
  // Gives sight of a place outside the camera's view, so that being visible and being on the
  // screen can be told apart.
  const Ref<Unit> faraway = Spawn("swordsman", At(60, 60))[0];
  battle.Run(1);
  const FogWarSetup& fog = *FogWarSetup::Instance;
  const Bounds& view = CameraRenderBoundsXZ::Instance->BoundsRender();
  std::optional<Vec3> dark;
  // Looks through the view in steps of one unit, starting one unit inside its edge, for a point
  // still hidden by the fog. Both loops test dark, so the first hit ends the whole search.
  for (float x = view.Min().x + 1; x < view.Max().x && !dark; x += 1) {
    for (float z = view.Min().z + 1; z < view.Max().z && !dark; z += 1) {
      if (fog.GetWorldPositionVisibilityState({x, 0, z}) == VisibilityStateInFogWar::HideInFogWar) dark = Vec3(x, 0, z);
    }
  }
  ASSERT_TRUE(dark);
  ASSERT_FALSE(view.Contains(faraway->Position()));
  // The faraway place must be in full sight, or its refusal below could be due to the fog instead
  // of the camera.
  ASSERT_EQ(fog.GetWorldPositionVisibilityState(faraway->Position()), VisibilityStateInFogWar::FullVisible);

  const Ref<SOSoundContainer> kind = MakeAsset<SOSoundContainer>();
  kind->arrayAudioClipsToPlay = {MakeAsset<AudioClip>()};
  kind->arrayAudioClipsToPlay[0]->recipe.length = 1;
  const Ref<ParticleEmitter> sparks = Content::Current().Load<ParticleEmitter>("effects/pooled/hit");
  const auto heard = [&](Vec3 place) {
    AudioSource& source = Add<AudioSource>();
    source.GetObject().SetPosition(place);
    return PlaySoundManager::Instance->PlaySOSoundContainer(source, kind) > 0;
  };
  // True only if both the ordinary and the forced way are open; the chance of 1 takes luck out of
  // the ordinary one.
  const auto shown = [&](Vec3 place) {
    return ParticlesHandler::Instance->CanCreateParticle(1, place) &&
           ParticlesHandler::Instance->CanForceToCreateParticle(place);
  };
  struct Case {
    const char* place;
    Vec3 position;
    bool heard, shown;
  };
  std::vector<Case> cases{{"in sight", scout->Position(), true, true},
                          {"in the dark", *dark, false, false},
                          {"off the screen", faraway->Position(), false, false}};
  for (const auto& [place, position, isHeard, isShown] : cases) {
    EXPECT_EQ(heard(position), isHeard) << place;
    EXPECT_EQ(shown(position), isShown) << place;
  }

  // Once explored, a spot shows effects but still keeps its sounds.
  FogWarSetup::Instance->CleanFogWarToPartial();
  battle.Run(1);
  ASSERT_EQ(fog.GetWorldPositionVisibilityState(*dark), VisibilityStateInFogWar::PartialVisible);
  EXPECT_FALSE(heard(*dark));
  EXPECT_TRUE(shown(*dark));
}

}  // namespace
}  // namespace varnokast
