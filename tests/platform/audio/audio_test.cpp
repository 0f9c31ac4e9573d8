/*
 * Listens to what the audio system really puts out. The fixture opens a loopback output instead of
 * a device, steps the rig frame by frame and records just as much sound per frame, then the tests
 * measure the level at a frequency, the peak or the largest jump between samples. Most
 * expectations compare two recordings, so they hold whatever the overall loudness is. The last
 * test has no audio system and checks that a source still keeps time.
 */
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/hearing.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// The single tones hold for 0.9 seconds and then die away within their second, so a test that
// needs a steady level must finish before that. The peak of -12 decibels is an amplitude of about
// 0.25. The drone's half second holds 200 whole waves of 400 Hz.
constexpr char kTones[] = R"(
asset: AudioClip
mixer: mixer
assets:
  low: {recipe: {length: 1, peak: -12, voices: [{pitch: [400], hold: 0.9, decay: 0.05}]}}
  high: {recipe: {length: 1, peak: -12, voices: [{pitch: [1000], hold: 0.9, decay: 0.05}]}}
  drone: {recipe: {length: 0.5, loop: true, peak: -12, voices: [{pitch: [400], hold: 0.45, decay: 0.05}]}}
)";

class Loopback : public testing::Test {
 protected:
  static Ref<AudioClip> Clip(const std::string& name) { return Content::Current().Load<AudioClip>("tones/" + name); }

  /// What the device plays over the next frames.
  Pcm Hear(float seconds) {
    // Without this wait a clip that is still being synthesized could be missing from the first
    // frames.
    audio.Player().WaitForSynthesis();
    Pcm heard{.channels = 2};
    // Game and output advance by the same length in turn, so a change made between two calls falls
    // exactly between their recordings.
    for (int frame = RoundToInt(seconds / rig.frameSeconds); frame > 0; --frame) {
      rig.Step();
      std::ranges::copy(audio.Player().Output().Record(rig.frameSeconds).samples, std::back_inserter(heard.samples));
    }
    return heard;
  }

  // The audio system is installed into the runtime that the rig starts, and the source is added to
  // that runtime, so these three must stay in this order.
  Rig rig{{{"tones.yaml", kTones}, {"mixer.yaml", "asset: AudioMixer"}}};
  AudioSystem& audio = rig.Start().Install<AudioSystem>(AudioOutput::OpenLoopback());
  AudioSource& source = Add<AudioSource>();
};

TEST_F(Loopback, OneShotsOverlapAtTheirOwnPitchAndOutliveTheirSource) {
  source.PlayOneShot(Clip("low"));
  // Applies to the next sound alone: the first stays at 400 Hz, the second moves from 1000 to
  // 1500.
  source.pitch = 1.5f;
  source.PlayOneShot(Clip("high"));
  // Nothing has been recorded yet, so whatever is heard below has outlived the source.
  Destroy(source.GetObject());

  const Pcm heard = Excerpt(Hear(0.5f), 0.1f, 0.5f);
  EXPECT_THAT(LevelAt(heard, 400), testing::AllOf(testing::Gt(0.12f), testing::Lt(0.26f)));
  EXPECT_NEAR(LevelAt(heard, 1500), LevelAt(heard, 400), 0.02f);
  EXPECT_LT(LevelAt(heard, 1000), 0.005f);
  // This recording continues at 0.5 seconds, so its part from 0.7 to 1 lies 1.2 to 1.5 seconds
  // after the start, past the end of both tones.
  EXPECT_LT(PeakOf(Excerpt(Hear(1), 0.7f, 1)), 0.001f);
}

TEST_F(Loopback, TheMixerAndTheSourceScaleWhatIsAlreadyPlaying) {
  source.PlayOneShot(Clip("low"));
  // The reference for the ratios below. Each reading skips its first tenth of a second, which
  // leaves a change of gain time to settle.
  const float full = LevelAt(Excerpt(Hear(0.2f), 0.1f, 0.2f), 400);
  // 10^(-6.02 / 20) is 0.5. The source's volume of 0.5 then multiplies with it, to 0.25.
  Clip("low")->mixer->masterVolume = -6.02f;
  EXPECT_NEAR(LevelAt(Excerpt(Hear(0.2f), 0.1f, 0.2f), 400) / full, 0.5f, 0.02f);
  source.volume = 0.5f;
  EXPECT_NEAR(LevelAt(Excerpt(Hear(0.2f), 0.1f, 0.2f), 400) / full, 0.25f, 0.02f);
  Clip("low")->mixer->masterVolume = kSilentDecibels;
  // Only 0.8 seconds have been heard up to here and the tone holds for 0.9, so the silence comes
  // from the mixer and not from the end of the clip.
  EXPECT_LT(PeakOf(Excerpt(Hear(0.2f), 0.1f, 0.2f)), 0.001f);
}

TEST_F(Loopback, APlacedSoundComesFromItsSideAndFadesWithDistance) {
  Add<AudioListener>();
  source.spatial = true;
  source.fullVolumeDistance = 10;
  // To the right of a listener at the origin, so channel 1 must be the louder one. The distance
  // equals the full volume distance, so nothing is lost to distance yet.
  source.GetObject().SetPosition({10, 0, 0});
  source.PlayOneShot(Clip("low"));
  const Pcm near = Excerpt(Hear(0.3f), 0.1f, 0.3f);
  EXPECT_GT(LevelAt(near, 400, 1), 2 * LevelAt(near, 400, 0));

  source.GetObject().SetPosition({40, 0, 0});
  // Four times the full volume distance leaves 10 / 40 = 0.25 of the level.
  EXPECT_NEAR(LevelAt(Excerpt(Hear(0.3f), 0.1f, 0.3f), 400, 1) / LevelAt(near, 400, 1), 0.25f, 0.02f);
}

TEST_F(Loopback, LoopsStartedTogetherStayInStepAndStopWithoutAClick) {
  source.clip = Clip("drone");
  source.Play();
  // Measured in the third pass of the half-second loop, so this also shows that the clip repeats.
  const float alone = LevelAt(Excerpt(Hear(1.4f), 1.1f, 1.4f), 400);
  EXPECT_GT(alone, 0.1f);

  AudioSource& second = Add<AudioSource>();
  second.clip = source.clip;
  AudioSource::PlayTogether(std::array<Ref<AudioSource>, 2>{source, second});
  // Only waves in step add up to twice the level. A shift of 1.25 milliseconds, half a wave at 400
  // Hz, would cancel them instead.
  EXPECT_NEAR(LevelAt(Excerpt(Hear(1.2f), 1.05f, 1.2f), 400) / alone, 2, 0.05f);

  // One source ends by being disabled and the other by Stop, so both ways out are held to the same
  // limit.
  second.SetEnabled(false);
  source.Stop();
  const Pcm ending = Hear(0.4f);
  // A sine of amplitude A changes by at most A * 2 * pi * f / rate from one sample to the next.
  // The factor 2.2 stands for the two sources plus a tenth of slack; a sound cut off in mid-wave
  // would jump much further.
  EXPECT_LT(LargestStep(ending), 2.2f * alone * 2 * kPi * 400 / kSampleRate);
  EXPECT_LT(PeakOf(Excerpt(ending, 0.3f, 0.4f)), 0.001f);
}

TEST(Silence, ASourceKnowsHowLongItPlaysWithoutADevice) {
  Rig rig({{"tones.yaml", kTones}, {"mixer.yaml", "asset: AudioMixer"}});
  rig.Start();
  AudioSource& source = Add<AudioSource>();
  source.clip = Content::Current().Load<AudioClip>("tones/low");
  // At double pitch the clip of one second lasts half a second: still playing after 0.4, finished
  // after 0.6.
  source.pitch = 2;
  source.Play();
  rig.Run(0.4f);
  EXPECT_TRUE(source.IsPlaying());
  rig.Run(0.2f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace varnokast
