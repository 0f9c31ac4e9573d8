/*
 * Runs the weather of a hosted battle frame by frame and checks the length of day and night, the
 * blend of the light, how often rain changes, and the animals' calls. The fixture builds the view
 * but leaves spawning to each test, which first sets its own lengths and intervals. Frame lengths
 * are fixed, so times can be compared to within a frame.
 */
#include "game/battle_ui/sound/so_sound_container.h"
#include "game/core/drawing/camera_render_bounds_xz.h"
#include "game/world/weather/nature_cycles.h"
#include "game/world/weather/nature_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/net/network_object.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/scene_lighting.h"
#include "support/battle.h"
#include "support/rig.h"

namespace varnokast {
namespace {

using testing::FloatNear;
using testing::Pointwise;

/// The ground and the view of a battle that a phone hosts, with its weather set before the server starts it.
class Weather : public testing::Test {
 protected:
  void SetUp() override {
    HostBattleMap(rig);
    view = Instantiate(Ref<NetworkObject>(Content::Current().Load<NetworkObject>("world/battle_view")));
    cycles = view->GetComponent<NatureCycles>();
    animals = view->GetObject().Find("Animals")->GetComponent<NatureSounds>();
    cycles->exposureDay = -0.2f;
    cycles->exposureNight = 0.1f;
    // At 1000 s between chances, rain stays out of the way of the tests that are not about it.
    cycles->rainMinTimeInterval = cycles->rainMaxTimeInterval = 1000;
  }

  /// Where the look stands between day (0) and night (1).
  float Look() const {
    // With the exposures set above, -0.2 gives 0, 0.1 gives 1 and -0.05 gives 0.5.
    return (cycles->refVolume->lighting.exposure - cycles->exposureDay) / (cycles->exposureNight - cycles->exposureDay);
  }

  // The order of these members matters: runtime is initialised from rig, so rig has to be declared
  // first.
  Rig rig;
  Runtime& runtime = rig.Start();
  Ref<NetworkObject> view;
  Ref<NatureCycles> cycles;
  Ref<NatureSounds> animals;
};

TEST_F(Weather, NightTakesAThirdOfADayAndTheLookBlendsFrameByFrame) {
  rig.frameSeconds = 0.25f;
  cycles->lenghtTimeDayCycle = 40;
  cycles->lenghtTimeCycleTransition = 2;
  view->Spawn();

  struct Turn {
    double at;
    CicleType to;
    std::vector<float> looks;  ///< of the frames that follow, until the next turn
  };
  std::vector<Turn> turns;
  CicleType cycle = cycles->ActualCicleType();
  // Four turns enclose three whole spans; the time before the first turn is not measured. The last
  // turn also needs ten looks, because the comparison below reads that far.
  while (turns.size() < 4 || turns.back().looks.size() < 10) {
    rig.Step();
    if (cycles->ActualCicleType() != cycle) turns.push_back({rig.Now(), cycle = cycles->ActualCicleType(), {}});
    if (!turns.empty()) turns.back().looks.push_back(Look());
    ASSERT_LT(rig.Now(), 300);
  }
  for (size_t turn = 1; turn < turns.size(); ++turn) {
    // The span between two turns belongs to the cycle that the earlier one began. A plain third of
    // 40 s, 13.33 s, would miss the expected 14 s by more than the 0.25 s allowed.
    const bool day = turns[turn - 1].to == CicleType::Day;
    EXPECT_NEAR(turns[turn].at - turns[turn - 1].at, day ? 40 : 14, rig.frameSeconds) << turn;
  }

  // A transition of 2 s takes eight frames of 0.25 s, so each moves the look by 0.125. The ninth
  // value checks that it then holds still.
  const std::vector<float> toNight{0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 1};
  const std::vector<float> toDay{0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0, 0};
  for (const Turn& turn : turns) {
    // The phone hears the change a frame after the server makes it.
    const std::vector<float> looks(turn.looks.begin() + 1, turn.looks.begin() + 10);
    EXPECT_THAT(looks, Pointwise(FloatNear(1e-4f), turn.to == CicleType::Night ? toNight : toDay));
  }

  cycles->SetDayCycleChange(0.5f);
  EXPECT_FLOAT_EQ(cycles->refVolume->lighting.exposure, -0.05f);
}

TEST_F(Weather, RainComesAndGoesAtAboutAThirdOfItsChances) {
  rig.frameSeconds = 0.25f;
  // The chances below take about 500 s, so neither the day nor a night of a third of it ends
  // meanwhile.
  cycles->lenghtTimeDayCycle = 10'000;
  // Shorter than a frame, so that every frame after the first brings one chance.
  cycles->rainMinTimeInterval = cycles->rainMaxTimeInterval = 0.2f;
  view->Spawn();

  constexpr int kChances = 2000;
  int changes = 0;
  bool raining = cycles->RainStatus();
  rig.Step();
  for (int chance = 0; chance < kChances; ++chance) {
    rig.Step();
    changes += std::exchange(raining, cycles->RainStatus()) != raining;
  }
  // About 700 of the 2000 chances should change the rain. For independent chances the standard
  // deviation of the share is near 0.011, so 0.04 leaves room for almost four of them.
  EXPECT_NEAR(changes / static_cast<float>(kChances), 0.35f, 0.04f);

  // Long intervals hold the rain as it is, and a few frames let the particles and the sound catch
  // up. Either final state will do, as both are compared with the status.
  cycles->rainMinTimeInterval = cycles->rainMaxTimeInterval = 1000;
  rig.Step(4);
  const Ref<ParticleEmitter> rain = cycles->arrayParticleSystemRain.at(0);
  EXPECT_EQ(rain->IsAlive(), cycles->RainStatus());
  EXPECT_EQ(cycles->audioSourceRain->IsPlaying(), cycles->RainStatus());
}

TEST_F(Weather, AnimalsCallFromWhereTheCameraLooksWithTheVoicesOfTheTimeOfDay) {
  rig.frameSeconds = 0.1f;
  cycles->lenghtTimeDayCycle = 10'000;
  animals->minTimeToPlaySound = 1;
  animals->maxTimeToPlaySound = 2;
  view->Spawn();
  cycles->SetWeather(CicleType::Day, false);

  AudioSource& voice = *animals->refAudioSource;
  const float height = voice.Position().y;
  const auto isOneOf = [](const Ref<AudioClip>& clip, const Ref<SOSoundContainer>& voices) {
    return std::ranges::find(voices->arrayAudioClipsToPlay, clip) != voices->arrayAudioClipsToPlay.end();
  };
  for (const CicleType time : {CicleType::Day, CicleType::Night}) {
    SCOPED_TRACE(EnumName(time));
    cycles->SetWeather(time, false);
    const Ref<SOSoundContainer>& voices =
        time == CicleType::Night ? animals->soSoundContainerAnimalsNight : animals->soSoundContainerAnimalsDay;
    std::vector<double> calls;
    Vec3 place = voice.Position();
    for (const double end = rig.Now() + 30; rig.Now() < end;) {
      rig.Step();
      // A call is recognised by the voice having moved, so place must be renewed at each one or
      // every later frame would count again.
      if (voice.Position() == place) continue;
      place = voice.Position();
      calls.push_back(rig.Now());
      const Bounds& view = CameraRenderBoundsXZ::Instance->BoundsRender();
      EXPECT_TRUE(place.x >= view.Min().x && place.x <= view.Max().x && place.z >= view.Min().z &&
                  place.z <= view.Max().z);
      EXPECT_FLOAT_EQ(place.y, height);
      EXPECT_TRUE(voice.IsPlaying() && isOneOf(voice.clip, voices));
    }
    // With gaps of at most 2.1 s, 30 s hold about 14 calls; asking for 12 leaves some slack and
    // makes sure there are gaps to compare.
    ASSERT_GE(calls.size(), 12u);
    for (size_t call = 1; call < calls.size(); ++call) {
      EXPECT_GE(calls[call] - calls[call - 1], 1 - 1e-3);
      // A call can only come on a frame, so a wait of 2 s may be noticed up to 0.1 s late. The
      // extra 0.001 absorbs rounding.
      EXPECT_LE(calls[call] - calls[call - 1], 2 + rig.frameSeconds + 1e-3);
    }
  }
}

}  // namespace
}  // namespace varnokast
