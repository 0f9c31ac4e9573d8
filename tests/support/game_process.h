#pragma once

#include <map>

#include "platform/base/math.h"
#include "support/virtual_display.h"

namespace varnokast {

/// The real `varnokast` in a window of 1280 by 720 on a virtual display of its own, killed with this object.
class GameProcess {
 public:
  /// `home` stands in for the user's folders: games that share it share the local services. Unless told otherwise, the
  /// profile has played the tutorial.
  GameProcess(const std::string& home, const std::string& profile, bool tutorialPlayed = true);

  /// With the mouse. Pixels count from the bottom left, as in the game.
  void Click(Vec2 pixel) const;
  Image Picture() const { return display.Picture(); }
  std::string Output() const;
  /// What follows `marker` on each line of the log that has it.
  std::vector<std::string> Logged(std::string_view marker) const;
  ChildProcess& Process() { return *game; }

 private:
  std::string logFile;
  VirtualDisplay display;
  std::optional<ChildProcess> game;
};

/// A button of a panel: where it is, and how its middle looks once the panel is open.
struct Button {
  Vec2 at;
  Image look;
};

/// A real game cannot be asked where its controls are, but one in the rig can, and can show how its panels look.
struct Controls {
  Vec2 play;
  Vec2 oneAgainstOne;
  /// The same button on every panel that ends a battle.
  Vec2 leaveBattle;
  /// Takes the rewards of a battle, at home.
  Button claim;
  /// Where the panels that end a battle show their emblems, and the middle of each emblem by the panel's name.
  Vec2 emblem;
  std::map<std::string, Image> endEmblems;
};

Controls FindControls();
/// Whether the game shows the button as it looks.
bool Shows(const GameProcess& game, const Button& button);

/// The tutorial's ways out, as a first launch shows them.
struct TutorialControls {
  /// Of the opening conversation.
  Button skip;
  /// The flag, which in the tutorial asks whether to leave it.
  Vec2 leave;
  /// The question's yes.
  Button accept;
};

TutorialControls FindTutorialControls();
/// A tap that comes before its screen falls on nothing, so the player simply tries again. Whether the services took a
/// search for a battle of one against one.
bool StartSearching(const GameProcess& game, const Controls& controls);
/// The name of the panel that ends a battle that the game shows, if any.
std::string EndPanelShown(const GameProcess& game, const Controls& controls);
/// Presses the button, which a press takes away, once the game shows it. Whether it was gone within half a minute.
bool PressWhenShown(const GameProcess& game, const Button& button);

}  // namespace varnokast
