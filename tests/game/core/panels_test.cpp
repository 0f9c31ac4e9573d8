/*
 * Tests the message panel and the advanced button by pressing them as a user would and stepping
 * frames. The fixture puts the messages prefab in the scene, and the tests then follow the panel
 * through opening, closing and answering. Animation values can be compared exactly because the
 * length of a frame is set by hand.
 */
#include "game/core/controls/button_avanced.h"
#include "game/core/panels/message_panels.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_group.h"
#include "support/hand.h"

namespace varnokast {
namespace {

using testing::ElementsAre;

class Panels : public testing::Test {
 protected:
  // Members are built in this order, and it matters: the rig must be started before content is
  // loaded, and the messages must exist before the panel's Instance is read.
  Rig rig;
  Runtime& runtime = rig.Start();
  Hand hand{rig};
  SceneObject& messages = Instantiate(Content::Current().Load<SceneObject>("panels/messages"));
  PanelInformation& panel = *PanelInformation::Instance;

  float Alpha() const { return panel.GetComponent<UiGroup>()->alpha; }
};

TEST_F(Panels, AnInterruptedAnimationGoesOnFromWhereItWas) {
  SOAnimationsCurvePanelUI& curves = *panel.soAnimationsCurvePanelUI;
  curves.tiempoAparicion = curves.tiempoOcultacion = 0.5f;
  curves.animationCurveTransparenciaAparecer = Curve::Linear();
  rig.frameSeconds = 0.125f;
  rig.Step();

  std::vector<float> alphas;
  // Half a second at 0.125 s a frame takes four steps, each adding a quarter. The value 1 is still
  // recorded, as the panel counts as open one step later.
  for (panel.OpenPanel(); !panel.IsOpen(); rig.Step()) alphas.push_back(Alpha());
  EXPECT_THAT(alphas, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
  EXPECT_EQ(FindByName("BackgroundPanel")->SiblingIndex() + 1, panel.GetObject().SiblingIndex());

  panel.ClosePanel();
  rig.Step(2);
  panel.OpenPanel();
  // Two frames of closing brought it from 1 to 0.5; opening again must go on from there and not
  // jump to 0.
  EXPECT_EQ(Alpha(), 0.5f);
  panel.ClosePanel();
  rig.Step(3);
  EXPECT_FALSE(panel.GetObject().IsActive());
  EXPECT_FALSE(FindByName("BackgroundPanel"));
}

TEST_F(Panels, OnlyTheLastCallersActionRunsAndOnlyOnce) {
  std::vector<std::string> answers;
  panel.ShowInformation("First", "Go", [&] { answers.push_back("first"); });
  panel.ShowInformation("Second", "", [&] { answers.push_back("second"); });
  EXPECT_EQ(hand.TextOf("Accept"), "Aceptar");
  hand.Press("Accept");
  // The second press comes while the panel is closing or closed, and must not run the action
  // again.
  hand.Press("Accept");
  rig.Run(1);
  EXPECT_THAT(answers, ElementsAre("second"));
  EXPECT_FALSE(panel.IsOpen());
}

TEST_F(Panels, AnAnswerCanShowTheNextMessage) {
  // The new message is asked for from within the answer to the old one, so closing the old one
  // must not take it away.
  panel.ShowInformation("No connection", "Retry", [&] { panel.ShowInformation("Still none"); });
  hand.Press("Accept");
  rig.Run(1);
  EXPECT_EQ(hand.TextOf("Message"), "Still none");
}

TEST_F(Panels, AnAdvancedButtonTellsATapFromAHold) {
  SceneObject& object = SceneObject::Create("Button", messages);
  object.AddComponent<UiRect>().SetSize(Vec2(100));
  auto& button = object.AddComponent<ButtonAvanced>();
  int taps = 0;
  int holds = 0;
  float pressedFor = 0;
  button.OnButtonTab.Add([&] { ++taps; });
  button.OnButtonStayPressedWithTime.Add([&](float) { ++holds; });
  button.OnButtonUpWithTimePressed.Add([&](float seconds) { pressedFor = seconds; });
  hand.Press("Button");
  EXPECT_EQ(std::pair(taps, holds), std::pair(1, 0));

  hand.Down({640, 360});
  rig.Step(14);
  hand.Up({640, 360});
  EXPECT_EQ(taps, 1);
  // Fewer calls than the 14 frames: a press must last a while before it counts as a hold.
  EXPECT_NEAR(holds, 9, 1);
  EXPECT_NEAR(pressedFor, 0.5f, 0.001f);
}

}  // namespace
}  // namespace varnokast
