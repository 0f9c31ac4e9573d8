#include "platform/audio/audio_clip.h"
#include "platform/audio/decibels.h"
#include "platform/audio/synth/synthesizer.h"
#include "support/hearing.h"
#include "support/rig.h"

namespace varnokast {
namespace {

TEST(ShippedSounds, EveryEffectIsHeardAndLeavesHeadroom) {
  Rig rig;
  rig.Start();
  for (const std::string& file : ShippedContent()->Files("sounds/clips")) {
    for (const Node::Entry& entry : ShippedContent()->Document(file)["assets"].Entries()) {
      const auto& clip = Content::Current().Load<AudioClip>(file + "/" + entry.key);
      EXPECT_TRUE(clip.mixer) << clip.ContentId();
      EXPECT_THAT(GainToDecibels(PeakOf(Synthesize(clip.recipe))), testing::AllOf(testing::Gt(-30), testing::Lt(-0.5f)))
          << clip.ContentId();
    }
  }
}

}  // namespace
}  // namespace varnokast
