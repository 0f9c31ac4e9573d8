/*
 * Synthesizes the shipped sound recipes and measures their samples instead of playing them.
 * Effects are judged one by one, by their peak and their two ends, while the battle tracks are
 * also added together.
 */
#include "content/checks.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/decibels.h"
#include "platform/audio/synth/synthesizer.h"
#include "support/hearing.h"
#include "support/rig.h"

namespace varnokast {
namespace {

class ShippedSounds : public ContentTest {};

TEST_F(ShippedSounds, EveryEffectIsHeardAndLeavesHeadroom) {
  Rig rig;
  rig.Start();
  for (const std::string& file : ShippedContent()->Files("sounds/clips")) {
    for (const Node::Entry& entry : ShippedContent()->Document(file)["assets"].Entries()) {
      const auto& clip = Content::Current().Load<AudioClip>(file + "/" + entry.key);
      EXPECT_TRUE(clip.mixer) << clip.ContentId();
      const Pcm sound = Synthesize(clip.recipe);
      // In amplitude, these bounds are a peak between about 0.032 and 0.944.
      EXPECT_THAT(GainToDecibels(PeakOf(sound)), testing::AllOf(testing::Gt(-30), testing::Lt(-0.5f)))
          << clip.ContentId();
      if (clip.recipe.loop) continue;
      EXPECT_LT(std::abs(sound.samples.front()), 0.001f) << clip.ContentId() << " starts with a click";
      // Over the last tenth, a clip of two seconds that peaks at 0.8 must stay below 0.08 from 1.8
      // seconds on.
      EXPECT_LT(PeakOf(Excerpt(sound, 0.9f * clip.Length(), clip.Length())), 0.1f * PeakOf(sound))
          << clip.ContentId() << " is cut short";
    }
  }
}

TEST_F(ShippedSounds, TheBattleTracksLoopInStepWithoutAClickAndDoNotClipTogether) {
  Rig rig;
  rig.Start();
  Pcm all{.channels = 2};
  for (const std::string name : {"base", "peace", "battle", "percussion", "brass"}) {
    const Pcm track = Synthesize(Content::Current().Load<AudioClip>("sounds/music/battle_" + name).recipe);
    if (all.samples.empty()) all.samples.resize(track.samples.size());
    ASSERT_EQ(track.samples.size(), all.samples.size()) << name;
    std::ranges::transform(all.samples, track.samples, all.samples.begin(), std::plus());

    const float length = static_cast<float>(track.Frames()) / kSampleRate;
    // Compares the first channel at both ends: of 1000 stereo samples, 0 with 998. The jump may
    // not exceed the largest step in the last 0.05 seconds.
    const float join = std::abs(track.samples.front() - track.samples[track.samples.size() - track.channels]);
    EXPECT_LE(join, LargestStep(Excerpt(track, length - 0.05f, length))) << name;
  }
  EXPECT_LT(PeakOf(all), 1);
}

}  // namespace
}  // namespace varnokast
