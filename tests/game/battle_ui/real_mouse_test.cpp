/*
 * Plays a battle in a real window on a virtual display, with clicks, drags and the wheel sent as
 * true mouse events. It covers the way from the window system to the game, which the simulated
 * hand leaves out; the hand only supplies pixel positions here.
 */
#include <cstdlib>

#include "game/battle_ui/touch_battle.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/virtual_display.h"

namespace varnokast {
namespace {

/// A base of its own, so that the display outlives the battle's window.
struct WithDisplay {
  // The size of the literal is 8, as it includes the final null, so the cut removes the seven
  // letters and the equals sign.
  WithDisplay() { setenv("DISPLAY", display.Variable().substr(std::size("DISPLAY")).c_str(), 1); }
  ~WithDisplay() { unsetenv("DISPLAY"); }

  // Must be declared before the display, which keeps its files in it and is destroyed first.
  TemporaryFolder folder;
  VirtualDisplay display{folder.Path() + "/display"};
};

// WithDisplay has to stay the first base, since bases are built in order and destroyed in reverse.
class RealMouse : protected WithDisplay, public TouchBattle {
 protected:
  RealMouse() {
    Runtime::Current().Install<Graphics>(Graphics::Options{.title = "Varnokast"}).drawsEveryFrame = false;
    battle.Step(5);
  }

  void Mouse(Vec2 pixel, const std::vector<std::string>& command = {}) {
    display.Mouse(pixel, command);
    // Gives the events a few frames to arrive and take effect.
    battle.Step(3);
  }

  void Click(Vec2 pixel) {
    Mouse(pixel, {"click", "1"});
    battle.Run(0.3f);
  }
};

TEST_F(RealMouse, SelectsOrdersPansAndZoomsInARealWindow) {
  const Units soldiers = Spawn("swordsman", At(-3, 0), 3);
  Click(hand.PixelOf(soldiers[0]->Position()));
  EXPECT_EQ(Acting(), IdsOf({{soldiers[0]}}));
  // A quick double click selects all three soldiers, not just the one under the pointer.
  Mouse(hand.PixelOf(soldiers[0]->Position()), {"click", "--repeat", "2", "--delay", "10", "1"});
  battle.Run(0.5f);
  EXPECT_EQ(Acting(), IdsOf({soldiers}));

  Click(hand.PixelOf("DragBox"));
  EXPECT_EQ(Acting(), Ids());
  Mouse(hand.PixelOf(At(-5, 2)), {"mousedown", "1"});
  Mouse(hand.PixelOf(At(2, -2)), {"mouseup", "1"});
  EXPECT_EQ(Acting(), IdsOf({soldiers}));

  const Vec3 eye = Camera::Main()->Position();
  Mouse({700, 450}, {"mousedown", "1"});
  Mouse({660, 450});
  Mouse({660, 450}, {"mouseup", "1"});
  // Button 4 is the wheel turned up under X11, which brings the camera lower.
  Mouse({660, 450}, {"click", "4"});
  battle.Run(1);
  EXPECT_GT(std::abs(Camera::Main()->Position().x - eye.x), 0.2f);
  EXPECT_LT(Camera::Main()->Position().y, eye.y);
  // The drag must pan only, and not count as a tap that sends the selected soldiers off.
  EXPECT_NE(BehaviourOf(soldiers[0]), UnitBehaviours::MoveToPosition);

  Click(hand.PixelOf(At(6, 3)));
  EXPECT_EQ(BehaviourOf(soldiers[0]), UnitBehaviours::MoveToPosition);
}

}  // namespace
}  // namespace varnokast
