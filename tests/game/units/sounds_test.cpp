#include "game/core/scriptable_value.h"
#include "game/world/weather/nature_sounds.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_system.h"
#include "support/armies.h"
#include "support/hearing.h"

namespace varnokast {

namespace {

/// A battle that the phone hosts, heard through a device that only records, with the camera over the middle.
class UnitSoundsHeard : public testing::Test {
 protected:
  static constexpr Vec2 kMiddle{80, 80};

  UnitSoundsHeard() {
    battle.Run(1);
    battle.Phone(0);
    Content::Current()
        .Load<ScriptableValueVector3>("world/camera_values/svActualCameraPositionTarget")
        .SetValue(FromXZ(kMiddle));
    // Installed after the music began, so that only what starts from now on is heard, and without birds or wind.
    for (const Ref<NatureSounds>& ambience : FindAllByType<NatureSounds>()) ambience->SetEnabled(false);
    audio = &Runtime::Current().Install<AudioSystem>(AudioOutput::OpenLoopback());
    for (const Ref<AudioListener>& listener : FindAllByType<AudioListener>()) {
      listener->SetEnabled(false);
      listener->SetEnabled(true);
    }
    battle.Run(1);
  }

  /// The loudest sample over the next frames. A sound is made on another thread the first time that it is asked for,
  /// and starts in the first frame after it is ready: each frame waits for it, or on a loaded machine it could start
  /// after the frames heard.
  float Loudest(float seconds) {
    Pcm heard{.channels = 2};
    for (int frame = RoundToInt(seconds / battle.frameSeconds); frame > 0; --frame) {
      battle.Phone(0);
      audio->Player().WaitForSynthesis();
      battle.Step();
      battle.Phone(0);
      std::ranges::copy(audio->Player().Output().Record(battle.frameSeconds).samples,
                        std::back_inserter(heard.samples));
    }
    return PeakOf(heard);
  }

  TestBattle battle;
  AudioSystem* audio = nullptr;
};

// A fall is left out: the effects of a death are loud enough here without the soldier's own cry.
TEST_F(UnitSoundsHeard, ASoldierIsHeardComingOutWhenSelectedOrderedAndHurt) {
  // His voice peaks near 0.1 here, and what else the battle plays meanwhile stays below 0.05.
  constexpr float kVoice = 0.06f;
  const auto expectHeard = [&](const char* what, const std::function<void()>& cause) {
    cause();
    EXPECT_GT(Loudest(3), kVoice) << what;
  };
  battle.Server();
  // Whose sight lets the soldier be heard as soon as he comes out, as next to the building that makes him.
  SpawnUnit("swordsman", 0, kMiddle + Vec2(0, 3));
  battle.Run(2);
  Ref<Unit> soldier;
  expectHeard("coming out", [&] {
    battle.Server();
    soldier = SpawnUnit("swordsman", 0, kMiddle);
  });
  expectHeard("selected", [&] {
    battle.Phone(0);
    CopyOf(soldier)->Select();
  });
  expectHeard("ordered", [&] {
    battle.Phone(0);
    CopyOf(soldier)->RpcSetPositionToMove(kMiddle + Vec2(1, 0));
  });
  expectHeard("hurt", [&] {
    battle.Server();
    soldier->RemoveHealthPoints(5);
  });
}

}  // namespace

}  // namespace varnokast
