/*
 * Drives the real game from outside, by mouse clicks, screenshots and its log. The places and
 * looks of its controls are first measured on a copy of the game in the rig, then compared with
 * what the process shows. Both sides must therefore use the same language and the same pixels. The
 * functions that wait for the process poll it in real time, while those that measure step the rig.
 */
#include "support/game_process.h"

#include <fmt/core.h>

#include <sstream>
#include <thread>

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/campaign/cinematics/cinematic_mode.h"
#include "game/campaign/conversations/conversation.h"
#include "game/core/panels/message_panels.h"
#include "game/core/panels/panel_ui.h"
#include "game/progression/rewards/panel_rewards_from_battle.h"
#include "game/shell/records/player_data_from_battle_pvp.h"
#include "platform/base/files.h"
#include "platform/localization/localization.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

constexpr char kLanguage[] = "en_GB.UTF-8";
// Half the side, so a look is 48 by 48 pixels.
constexpr int kLookHalf = 24;  ///< pixels
// The mean difference below which two looks count as the same, about 10 of the 255 levels of a
// channel.
constexpr float kAlike = 0.04f;

/// A square around that pixel.
Image LookAt(const Image& screen, Vec2 middle) {
  // The middle is rounded to a whole pixel first. For 100 the square covers 76 to 123.
  const Vec2i low = Vec2i(glm::round(middle)) - kLookHalf;
  Image look = Image::Filled(Vec2i(2 * kLookHalf), {});
  for (int y = 0; y < look.size.y; ++y) {
    for (int x = 0; x < look.size.x; ++x) look.Set({x, y}, screen.At(low + Vec2i(x, y)));
  }
  return look;
}

/// From 0 for equal pictures to 1.
float Difference(const Image& one, const Image& other) {
  // Goes by the size of the first picture, so both must have the same size, as two looks do.
  float sum = 0;
  for (size_t index = 0; index < one.rgba.size(); ++index) sum += std::abs(one.rgba[index] - other.rgba[index]);
  return sum / (255.0f * static_cast<float>(one.rgba.size()));
}

}  // namespace

// The order matters: the preferences must be written before the game starts and reads them, and
// the display must exist before its variable is passed on. As `game` is declared after `display`,
// it is also destroyed first.
GameProcess::GameProcess(const std::string& home, const std::string& profile, bool tutorialPlayed)
    : logFile(fmt::format("{}/{}.log", home, profile)), display(fmt::format("{}/{}.display", home, profile)) {
  if (tutorialPlayed) MarkTutorialPlayed(fmt::format("{}/varnokast/profiles/{}/preferences.json", home, profile));
  // Draws on the virtual display, without sound and with two threads for the software renderer.
  // The language is the one in which the controls are measured.
  game.emplace(std::vector<std::string>{ProgramFolder() + "/varnokast", "--profile", profile},
               ChildProcess::Options{.outputFile = logFile,
                                     .environment = {display.Variable(), "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null",
                                                     "LP_NUM_THREADS=2", fmt::format("LANG={}", kLanguage),
                                                     "XDG_DATA_HOME=" + home, "XDG_CONFIG_HOME=" + home}});
}

void GameProcess::Click(Vec2 pixel) const { display.Mouse(pixel, {"click", "1"}); }

std::string GameProcess::Output() const { return ReadFile(logFile).value_or(""); }

std::vector<std::string> GameProcess::Logged(std::string_view marker) const {
  std::vector<std::string> found;
  std::istringstream lines(Output());
  // A last line without its line break is left out, as the game may still be writing it. Of a line
  // that has the marker twice, the first counts.
  for (std::string line; std::getline(lines, line) && !lines.eof();) {
    if (const size_t at = line.find(marker); at != std::string::npos) found.push_back(line.substr(at + marker.size()));
  }
  return found;
}

Controls FindControls() {
  Rig rig;
  LaunchGame(rig);
  // Set before anything is measured, since the texts are part of the looks.
  Localization::Current().SetLocaleOfSystem(kLanguage);
  AddGraphics();
  WaitForHome(rig);
  Hand hand(rig);
  // Measured before the press, which may change what is on the screen.
  Controls controls{.play = hand.PixelOf("Play")};
  hand.Press("Play");
  rig.Run(1);
  controls.oneAgainstOne = hand.PixelOf("Battle1vs1");

  // Placed straight into the home screen, so that no battle has to be played to see them.
  Instantiate(*Content::Current().FindTemplate("modes/end_panels"));
  for (const char* name :
       {"PanelBattleWinnerOnline", "PanelBattleLoserOnline", "PanelBattleEnds", "PanelDisconnectedFromServer"}) {
    Panel& panel = *FindByName(name)->GetComponent<Panel>();
    panel.OpenPanel();
    rig.RunUntil([&] { return panel.IsOpen(); });
    // Each panel overwrites these two places, which holds as long as the panels share one layout.
    // The emblem's look is kept for each.
    controls.leaveBattle = hand.PixelOf(fmt::format("{}/Leave", name));
    controls.emblem = hand.PixelOf(fmt::format("{}/Emblem", name));
    controls.endEmblems[name] = LookAt(Screenshot(rig), controls.emblem);
    panel.ClosePanel();
    // Waits until it has closed completely, so that it cannot show in the look of the next one.
    rig.RunUntil([&] { return !panel.IsOpen() && !panel.IsClosing(); });
  }

  const auto button = [&](const Panel& panel, std::string_view name) {
    rig.RunUntil([&] { return panel.IsOpen(); });
    const Vec2 at = hand.PixelOf(name);
    return Button{at, LookAt(Screenshot(rig), at)};
  };
  // Set before the lobby loads, so that the lobby finds it as after a battle.
  PlayerDataFromBattlePvp::Instance->comeFromPvpBattle = true;
  Scenes().LoadNow("LobbyScene");
  WaitForHome(rig);
  rig.RunUntil([] { return static_cast<bool>(PanelRewardsFromBattle::Instance.Find()); });
  controls.claim = button(*PanelRewardsFromBattle::Instance, "Claim");
  return controls;
}

// Walks the way out once, measuring each control before pressing it, since the press takes it off
// the screen or opens the next.
TutorialControls FindTutorialControls() {
  Rig rig;
  LaunchNewGame(rig);
  Localization::Current().SetLocaleOfSystem(kLanguage);
  AddGraphics();
  rig.RunUntil([] { return Scenes().Find("CampaingStageMainTutorial") && WaitingStartGame::BattleHasStarted(); }, 60);
  rig.RunUntil([] { return static_cast<bool>(*Conversation::actualConversationTextPopup); }, 10);
  // The conversation opens while the stage still fades in from black. The buttons are taken as they look once it has,
  // since a real game on a busy machine shows few frames of the fade and none may match a look taken halfway.
  rig.RunUntil([] { return PanelCinematicScreen::Instance && !PanelCinematicScreen::Instance->imageScreenInCinematic; },
               10);
  rig.Run(1);
  Hand hand(rig);
  const auto button = [&](std::string_view name) {
    const Vec2 at = hand.PixelOf(name);
    return Button{at, LookAt(Screenshot(rig), at)};
  };
  TutorialControls controls{.skip = button("Skip")};
  hand.Press("Skip");
  rig.Run(1);
  controls.leave = hand.PixelOf("PlayerSide/Surrender");
  hand.Press("PlayerSide/Surrender");
  rig.RunUntil([] { return PanelConfirmation::Instance->IsOpen(); });
  // Gives the open panel another second to settle before its look is taken.
  rig.Run(1);
  controls.accept = button("PanelConfirmation/Accept");
  return controls;
}

bool Shows(const GameProcess& game, const Button& button) {
  return Difference(LookAt(game.Picture(), button.at), button.look) < kAlike;
}

bool StartSearching(const GameProcess& game, const Controls& controls) {
  // Counts the searches already in the log, so that an earlier one is not taken for this one.
  const size_t searches = game.Logged("PoolMatchmakerTicket").size();
  const bool started = Eventually([&] {
    // Both buttons are clicked again in each try, with half a second for the screen to follow.
    for (const Vec2 control : {controls.play, controls.oneAgainstOne}) {
      game.Click(control);
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    return game.Logged("PoolMatchmakerTicket").size() > searches;
  });
  if (const char* folder = std::getenv("VARNOKAST_SCREENSHOTS"); !started && folder) {
    game.Picture().SavePng(fmt::format("{}/searching.png", folder));
  }
  return started;
}

std::string EndPanelShown(const GameProcess& game, const Controls& controls) {
  const Image screen = game.Picture();
  std::string closest;
  // Starts at the limit, so the name stays empty unless an emblem is below it. Differences of 0.03
  // and 0.01 give the second panel, and 0.05 alone gives none.
  float least = kAlike;
  for (const auto& [name, emblem] : controls.endEmblems) {
    const float difference = Difference(LookAt(screen, controls.emblem), emblem);
    if (difference < least) closest = name, least = difference;
  }
  return closest;
}

bool PressWhenShown(const GameProcess& game, const Button& button) {
  // Kept outside the lambda so that the failure message can tell the last difference measured.
  float difference = 1;
  const auto shown = [&] { return (difference = Difference(LookAt(game.Picture(), button.at), button.look)) < kAlike; };
  // A veil that has all but gone still catches a tap, so the button is pressed until it goes. A busy game may take
  // longer than a second to take it away after a press that it did catch: gone after any press counts.
  bool clicked = false;
  const bool pressed = Eventually(
      [&] {
        // Not shown before the first click means that it has yet to come; not shown after one
        // means success.
        if (!shown()) return clicked;
        game.Click(button.at);
        clicked = true;
        // If it is still there after a second, this is false and the outer wait presses again.
        return Eventually([&] { return !shown(); }, 1);
      },
      30);
  if (pressed) return true;
  if (const char* folder = std::getenv("VARNOKAST_SCREENSHOTS")) {
    button.look.SavePng(fmt::format("{}/expected.png", folder));
    LookAt(game.Picture(), button.at).SavePng(fmt::format("{}/shown.png", folder));
  }
  ADD_FAILURE() << "the look of the button differs by " << difference << ", or it stays after a press";
  return false;
}

}  // namespace varnokast
