// The real program, in a window of its own, from a home folder where it has never run.

#include <gmock/gmock.h>

#include <thread>

#include "platform/base/files.h"
#include "support/game_process.h"
#include "support/rig.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

using testing::IsEmpty;

TEST(FirstLaunch, TheRealGameOpensOnTheTutorialAndOnceItIsLeftGoesStraightHome) {
  const TutorialControls tutorial = FindTutorialControls();
  const Controls controls = FindControls();
  const TemporaryFolder home;
  const std::string preferences = home.Path() + "/varnokast/profiles/ana/preferences.json";
  {
    const GameProcess first(home.Path(), "ana", false);
    ASSERT_TRUE(Eventually([&] { return !first.Logged("The first launch starts the tutorial").empty(); }))
        << first.Output();
    ASSERT_TRUE(Eventually([&] { return !first.Logged("The battle starts on ").empty(); })) << first.Output();
    ASSERT_TRUE(PressWhenShown(first, tutorial.skip));
    // The interface comes back as the opening ends; until then the flag is not there to tap.
    ASSERT_TRUE(Eventually(
        [&] {
          first.Click(tutorial.leave);
          std::this_thread::sleep_for(std::chrono::seconds(1));
          return Shows(first, tutorial.accept);
        },
        60));
    ASSERT_TRUE(PressWhenShown(first, tutorial.accept));
    ASSERT_TRUE(Eventually(
        [&] { return ReadFile(preferences).value_or("").find(R"("MainTutorialFinished":1)") != std::string::npos; }));
    EXPECT_THAT(first.Logged(" error "), IsEmpty());
  }

  const GameProcess again(home.Path(), "ana", false);
  ASSERT_TRUE(StartSearching(again, controls)) << again.Output();
  EXPECT_THAT(again.Logged("The first launch starts the tutorial"), IsEmpty());
  EXPECT_THAT(again.Logged(" error "), IsEmpty());
}

}  // namespace
}  // namespace varnokast
