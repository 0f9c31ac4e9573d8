/*
 * Raises three empty events on a counter, before it is active, while it is active and across a
 * disable, and checks that progress climbs by thirds and that completion waits for its interval.
 */
#include "game/shell/loading/complete_progress_scriptable_event.h"
#include "support/rig.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

TEST(ProgressCounter, CountsEachChannelOnceThroughADisableAndCompletesOnlyAfterItsInterval) {
  Rig rig;
  rig.Start();
  CompleteProgressScriptableEvent& counter = Add<CompleteProgressScriptableEvent>();
  SceneObject& object = counter.GetObject();
  object.SetActive(false);
  std::vector<ScriptableEventEmpty*> channels;
  for (int channel = 0; channel < 3; ++channel) {
    channels.push_back(&MakeAsset<ScriptableEventEmpty>());
    counter.arraySeAddProgressComplete.emplace_back(*channels.back());
  }
  std::vector<float> progress;
  int completions = 0;
  counter.OnProgress.Add([&](float value) { progress.push_back(value); });
  counter.OnComplete.Add([&] { ++completions; });

  channels[2]->ExecuteEvent();
  object.SetActive(true);
  channels[0]->ExecuteEvent();
  channels[0]->ExecuteEvent();
  object.SetActive(false);
  channels[1]->ExecuteEvent();
  object.SetActive(true);
  // Some channels fire here for the second or third time. The list must still hold three values,
  // so a channel counted before the disable is neither forgotten nor counted again.
  for (ScriptableEventEmpty* channel : channels) channel->ExecuteEvent();
  EXPECT_THAT(progress, ElementsAre(FloatEq(1 / 3.0f), FloatEq(2 / 3.0f), FloatEq(1)));
  EXPECT_FLOAT_EQ(counter.ProgressNormalized(), 1);

  rig.Run(0.9f);
  EXPECT_EQ(completions, 0);
  // Completion falls between 0.9 and 1.1 seconds after the last channel.
  rig.Run(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace varnokast
