// The shipped programs, run as a player runs them.

#include <csignal>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/version.h"
#include "platform/render/screen.h"
#include "platform/scene/preferences.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Words = std::vector<std::string>;

/// A machine with a fresh home folder, no sound device and, until one is started, no display.
class Programs : public testing::Test {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  const std::string game = ProgramFolder() + "/varnokast";
  // Declared before the environment, whose entries are built from its path.
  TemporaryFolder home;
  /// Of two entries with one name, the first counts.
  Words environment = {"XDG_DATA_HOME=" + home.Path(),
                       "XDG_CONFIG_HOME=" + home.Path(),
                       "XDG_RUNTIME_DIR=" + home.Path(),
                       "WAYLAND_DISPLAY=",
                       "LANG=es_ES",
                       "ALSOFT_DRIVERS=none",
                       "DISPLAY=",
                       "SDL_VIDEODRIVER=",
                       "LP_NUM_THREADS=2"};
  std::optional<VirtualDisplay> display;

  std::string PathOf(const std::string& name) const { return home.Path() + "/" + name; }
  // A file that cannot be read counts as empty, so a log can be polled before the program has
  // created it.
  std::string TextOf(const std::string& name) const { return ReadFile(PathOf(name)).value_or(""); }

  /// Ends the test if it does not come true.
  static void WaitFor(const std::string& what, const std::function<bool()>& condition) {
    // An exception ends the test even from inside a helper, where a fatal assertion would only
    // leave the helper.
    if (!Eventually(condition)) throw std::runtime_error("gave up waiting for " + what);
  }

  // Polls for the end before calling Wait, so a program that hangs runs into WaitFor's limit
  // rather than blocking in Wait.
  Outcome RunToEnd(const Words& command) const {
    ChildProcess process(command, {.outputFile = PathOf("output"), .environment = environment});
    WaitFor("the end of " + command[0], [&] { return process.ExitStatus().has_value(); });
    return {process.Wait(), TextOf("output")};
  }

  // Goes in front because the list already holds an empty DISPLAY, and the first entry of a name
  // counts.
  void StartDisplay() { environment.insert(environment.begin(), display.emplace(PathOf("display.log")).Variable()); }

  void ExpectRefusal(const Words& command, const std::string& message) const {
    const Outcome outcome = RunToEnd(command);
    EXPECT_EQ(outcome.status, 1) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("varnokast: " + message));
  }
};

TEST_F(Programs, ExplainThemselvesAndRefuseAnUnknownOption) {
  for (const std::string& program : {game, game + "-services"}) {
    SCOPED_TRACE(program);
    const Outcome help = RunToEnd({program, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("Usage:"));

    const Outcome version = RunToEnd({program, "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, HasSubstr(std::string(ProgramVersion())));

    const Outcome unknown = RunToEnd({program, "--nonsense"});
    // Any status from 1 to 127 passes: 0 would mean success, and by the shells' convention numbers
    // above 128 stand for death by signal.
    EXPECT_THAT(unknown.status, AllOf(testing::Gt(0), testing::Lt(128)));
    EXPECT_THAT(unknown.output, AllOf(HasSubstr("--nonsense"), HasSubstr("Usage:")));
  }
  EXPECT_THAT(RunToEnd({game, "--profile", "../other"}).output, HasSubstr("use only letters"));
  // No display is running here, so the message also shows that settings are checked before the
  // screen.
  ExpectRefusal({game, "--set", "colour=red"}, "there is no setting 'colour'");
}

TEST_F(Programs, TheGameSaysWhatTheMachineLacks) {
  ExpectRefusal({game}, "There is no display");
  StartDisplay();
  // Makes Mesa report OpenGL ES 2.0. Appending is enough, as no earlier entry has this name.
  environment.push_back("MESA_GLES_VERSION_OVERRIDE=2.0");
  ExpectRefusal({game}, "The graphics driver does not offer OpenGL ES 3.0");
}

TEST_F(Programs, BrokenContentStopsTheStartWithFileLineAndReason) {
  StartDisplay();
  // The game looks for its content and pictures beside its own executable, so a copy in the home
  // folder can be given altered ones.
  std::filesystem::copy_file(game, PathOf("game"));
  std::filesystem::create_directory_symlink(ProgramFolder() + "/pictures", PathOf("pictures"));
  // Copied rather than linked, since the broken scene would otherwise be written into the shipped
  // content.
  std::filesystem::copy(ProgramFolder() + "/content/", PathOf("content"), std::filesystem::copy_options::recursive);
  WriteFileAtomically(PathOf("content/scenes/Broken.yaml"), "objects:\n  - {name: A, colour: red}");
  ExpectRefusal({PathOf("game"), "--set", "firstScene=Broken"}, "content/scenes/Broken.yaml:2: unknown field 'colour'");
}

TEST_F(Programs, ACopyOfTheGameWithoutItsPicturesRefusesToStart) {
  StartDisplay();
  std::filesystem::copy_file(game, PathOf("game"));
  std::filesystem::create_directory_symlink(ProgramFolder() + "/content", PathOf("content"));
  ExpectRefusal({PathOf("game")}, "the pictures coin, flags/");

  // One raster short is enough, and it is named.
  std::filesystem::copy(ProgramFolder() + "/pictures", PathOf("pictures"), std::filesystem::copy_options::recursive);
  // Taken from a copy: through a link, this would delete the shipped picture.
  std::filesystem::remove(PathOf("pictures/wood.png"));
  ExpectRefusal({PathOf("game")}, "the pictures wood are missing beside the program");
}

TEST_F(Programs, AResizedWindowAnswersRealClicks) {
  // A rehearsal with no window finds where the controls lie on a screen of that size.
  constexpr Vec2i kSize{900, 680};
  constexpr const char* kSwitch = "DeselectArmyWhenSendToAnyAction";
  Words clicks = {"xdotool", "search", "--onlyvisible", "--name", "^Varnokast$"};
  clicks.insert(clicks.end(), {"windowsize", std::to_string(kSize.x), std::to_string(kSize.y)});
  Rig rig;
  LaunchGame(rig);
  Screen::Current().size = kSize;
  WaitForHome(rig);
  Hand hand(rig);
  for (const char* control : {"OpenSettings", kSwitch}) {
    // Checked before both presses, so that opening the settings is known not to save the switch by
    // itself.
    ASSERT_FALSE(Prefs().Has(kSwitch));
    hand.Press(control);
    rig.Run(1);
    const Vec2i pixel(hand.PixelOf(control));
    // The rehearsal counts pixels up from the bottom and X down from the top: a control at height
    // 100 of 680 is clicked at 580. Window 0 makes xdotool press through the server's test
    // extension, like a real mouse, rather than send the window a synthetic event.
    clicks.insert(clicks.end(), {"sleep", "0.6", "mousemove", "--window", "%1", std::to_string(pixel.x),
                                 std::to_string(kSize.y - pixel.y), "click", "--window", "0", "1"});
  }

  StartDisplay();
  MarkTutorialPlayed(PathOf("varnokast/profiles/default/preferences.json"));
  ChildProcess playing({game}, {.outputFile = PathOf("game.log"), .environment = environment});
  WaitFor("the home screen",
          [&] { return playing.ExitStatus() || TextOf("game.log").find("home screen is ready") != std::string::npos; });
  // A busy machine may still be opening the panel when the second click comes, so they are repeated.
  WaitFor("the switch to be saved", [&] {
    const Outcome clicked = RunToEnd(clicks);
    if (clicked.status != 0) throw std::runtime_error("xdotool failed: " + clicked.output);
    // The file is read afresh on each try. Whether the switch is saved matters, not which way it
    // stands, so a repeated click that flips it back does no harm.
    return playing.ExitStatus() || Preferences(PathOf("varnokast/profiles/default/preferences.json")).Has(kSwitch);
  });
  ASSERT_FALSE(playing.ExitStatus()) << TextOf("game.log");
  // Unhandled, this signal would kill the process at once; status 0 and the log line show an
  // orderly stop.
  playing.Signal(SIGTERM);
  EXPECT_EQ(playing.Wait(), 0) << TextOf("game.log");
  // A window that goes away says why in the log.
  EXPECT_THAT(TextOf("game.log"), HasSubstr("Stopped by signal 15"));
}

}  // namespace
}  // namespace varnokast
