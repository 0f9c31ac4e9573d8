/*
 * Drives a running interface with simulated fingers, keys, wheel turns and window events, then
 * checks what a user would get: element rectangles, the order of callbacks, control values and the
 * colours of rendered pixels. The fixture starts a fresh runtime for each test, builds elements
 * from YAML text and gathers what callbacks report in one shared list of notes, which is emptied
 * whenever a test reads it. Events posted to the screen take effect as frames run, so the order of
 * posting, stepping and checking matters. Two tests instead compare painters number by number, and
 * the last ones start a rig of their own without the fixture.
 */
#include "platform/ui/interface.h"

#include <SDL_events.h>

#include "platform/input/keyboard.h"
#include "platform/input/touches.h"
#include "platform/localization/localization.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/controls/ui_scroll.h"
#include "platform/ui/controls/ui_slider.h"
#include "platform/ui/controls/ui_text_field.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/draw/painter.h"
#include "platform/ui/text/utf8.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/hand.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Turns each pointer callback into a line of text, so that a test can compare a whole sequence,
// order included, in one expectation. The prefix "press" keeps these lines apart from those that
// the fixture adds for raw fingers.
class PressWatcher : public Component, public PointerHandler {
 public:
  // Borrowed from the fixture and set by Watch right after the component is added. The handlers
  // use it unchecked, so it must be set before the first pointer event arrives.
  std::vector<std::string>* notes = nullptr;

  void OnPointerDown(const Pointer&) override { notes->push_back("press down"); }
  void OnPointerExit(const Pointer&) override { notes->push_back("press exit"); }
  void OnPointerEnter(const Pointer&) override { notes->push_back("press enter"); }
  // One callback ends a press in two ways, and the flag on the pointer tells a lifted finger from
  // a press that was taken away, as by a scrolling list or a lost focus.
  void OnPointerUp(const Pointer& pointer) override {
    notes->push_back(pointer.cancelled ? "press cancelled" : "press up");
  }
  void OnPointerClick(const Pointer&) override { notes->push_back("press click"); }
};

class Screens : public testing::Test {
 protected:
  // Members are initialised in the order of declaration: the rig must exist before it can start
  // the runtime, and the hand comes after both.
  Rig rig;
  Runtime& runtime = rig.Start();
  Hand hand{rig};
  std::vector<std::string> notes;

  /// Shows elements, written as a YAML list, on a canvas.
  static void Show(const std::string& children) {
    // The list is appended below the "children:" key without indentation, which YAML allows for a
    // list under a key. Its items must therefore start in the first column.
    Instantiate(Content::Current().MakeTemplate(ParseYaml("extends: widgets/canvas\nchildren:\n" + children, "test")));
  }

  template <class T = UiRect>
  static T& Named(std::string_view name) {
    // Neither the lookup nor the component is checked for null, so the name must belong to an
    // element that is there and carries a T.
    return *FindByName(name)->GetComponent<T>();
  }

  void Watch(std::string_view name) { FindByName(name)->AddComponent<PressWatcher>().notes = &notes; }

  void WatchFingers() {
    Touches& touches = Touches::Current();
    // The first pair is spelled out to give the list its element type; the braced pairs after it
    // take the same type.
    for (const auto& [event, name] : {std::pair(&touches.onTap, "tap"),
                                      {&touches.onDown, "down"},
                                      {&touches.onUpdate, "update"},
                                      {&touches.onUp, "up"}}) {
      // The name is captured by value because the pair it comes from is gone once the loop ends,
      // while the callback stays registered.
      event->Add([this, name](const Finger&) { notes.push_back(name); });
    }
  }

  // Leaves the list empty, so each check sees only what happened since the one before. A call with
  // its result unused simply discards the notes.
  std::vector<std::string> Notes() { return std::exchange(notes, {}); }
};

TEST_F(Screens, ElementsKeepToTheirAnchorsAndLayoutsOnAnyScreen) {
  Show(R"(
- {name: Corner, extends: widgets/image, rect: {anchor: TopRight, margin: 8, width: 100, height: 50}}
- name: Row
  extends: widgets/row
  spacing: 10
  padding: 5
  rect: {anchor: FillBottom}
  children:
    - {name: Fixed, extends: widgets/image, rect: {width: 200, height: 40}}
    - {name: Hidden, extends: widgets/image, active: false}
    - {name: Growing, extends: widgets/image, rect: {grow: 1, height: 20}}
- name: Grid
  extends: widgets/row
  flow: Grid
  spacing: 4
  rect: {anchor: TopLeft, width: 70}
  children: [{extends: widgets/image}, {extends: widgets/image}, {name: Third, extends: widgets/image}]
)");
  // Coordinates are pixels from the bottom left. The right edge is 1280 - 8 = 1272 and the top 720
  // - 8 = 712; taking off the width of 100 and the height of 50 gives 1172 and 662.
  EXPECT_EQ(Named("Corner").ScreenRect(), (Rect{{1172, 662}, {1272, 712}}));
  // The row is as high as its tallest active child plus the padding on both sides: 40 + 2 * 5 =
  // 50.
  EXPECT_EQ(Named("Row").ScreenRect(), (Rect{{0, 0}, {1280, 50}}));
  // The left edge is padding 5 + Fixed 200 + spacing 10 = 215, so the inactive child takes neither
  // width nor spacing. Growing fills the rest up to 1280 - 5 = 1275, and its height of 20 is
  // centred in 50, from 15 to 35.
  EXPECT_EQ(Named("Growing").ScreenRect(), (Rect{{215, 15}, {1275, 35}}));
  // Two cells of 32 and a gap of 4 take 68 of the 70 units, and the 2 left over are shared by both
  // sides, hence x = 1. The third cell wraps to the second line, whose top is 720 - 32 - 4 = 684.
  EXPECT_EQ(Named("Third").ScreenRect(), (Rect{{1, 652}, {33, 684}}));

  // The scale is the smaller of the two ratios to 1280 by 720. Here that is 1440 / 720 = 2, not
  // 3360 / 1280 = 2.625, so the margin becomes 16 pixels and the size 200 by 100.
  Screen::Current().size = {3360, 1440};
  EXPECT_EQ(Named("Corner").ScreenRect(), (Rect{{3144, 1324}, {3344, 1424}}));
  // Now the width decides: 640 / 1280 = 0.5 is less than 480 / 720. The margin is 4 pixels and the
  // size 50 by 25.
  Screen::Current().size = {640, 480};
  EXPECT_EQ(Named("Corner").ScreenRect(), (Rect{{586, 451}, {636, 476}}));

  // A walk measures each element once, and the next walk measures it anew.
  const auto growingInAWalk = [&] {
    // Stays an empty rectangle if the walk never reaches the element, which fails the comparison
    // instead of passing by chance.
    Rect seen;
    Interface::Current().Walk([&](const UiFrame& frame) {
      if (frame.element == &Named("Growing")) seen = frame.mapping.ToScreen(frame.rect);
    });
    return seen;
  };
  Screen::Current().size = {1280, 720};
  EXPECT_EQ(growingInAWalk(), (Rect{{215, 15}, {1275, 35}}));
  // Widening the fixed child by 100 moves only the left edge of the growing one, from 215 to 315;
  // its right edge is held by the row's padding.
  Named("Fixed").width = 300;
  EXPECT_EQ(growingInAWalk(), (Rect{{315, 15}, {1275, 35}}));
  EXPECT_EQ(Named("Growing").ScreenRect(), (Rect{{315, 15}, {1275, 35}}));
}

TEST_F(Screens, AFingerRaisesItsEventsInOrderAndBeforeTheInterface) {
  Show("- {name: Button, extends: widgets/button}");
  Watch("Button");
  WatchFingers();
  // The notes below split by frame. The down frame gives "down", "update" and "press down", the
  // step gives "update", and the release gives the rest, with the finger's own events ahead of the
  // button's.
  hand.Down({640, 360});
  EXPECT_TRUE(Touches::Current().Fingers()[0].startedOverInterface);
  rig.Step();
  // One pixel of movement between down and up must not spoil the tap.
  hand.Up({641, 360});
  EXPECT_THAT(Notes(),
              ElementsAre("down", "update", "press down", "update", "tap", "update", "up", "press up", "press click"));

  // A click that is over within one frame still takes two.
  Screen::Current().Post({.kind = WindowEvent::Kind::MouseDown, .position = {10, 10}});
  Screen::Current().Post({.kind = WindowEvent::Kind::MouseUp, .position = {10, 10}});
  // Both events wait in the queue before any frame runs. The first frame takes the press, the
  // second the release, and the third shows that nothing follows. The point is off the button, so
  // no press is noted.
  rig.Step(3);
  EXPECT_THAT(Notes(), ElementsAre("down", "update", "tap", "update", "up"));

  // Two ways to lose a tap: resting until the finger counts as held, and travelling 80 pixels
  // before letting go.
  hand.Down({10, 10});
  rig.Run(0.3f);
  EXPECT_TRUE(Touches::Current().Fingers()[0].IsHeld());
  hand.Up({10, 10});
  hand.Drag({10, 10}, {90, 10}, 2);
  EXPECT_THAT(Notes(), testing::Not(testing::Contains("tap")));
}

TEST_F(Screens, AFingerKnowsWhatItIsOverAndMovesAlikeOnAnyDensity) {
  Show("- {name: Button, extends: widgets/button}");
  Add<Camera>().isMain = true;
  for (const float density : {1, 3}) {
    // Screen and positions grow by the same factor, so at density 3 the finger covers three times
    // the pixels while the expected scaled values stay the same.
    Screen::Current().size = Vec2i(Vec2(1280, 720) * density);
    hand.Down(Vec2(640, 300) * density);
    hand.Move(Vec2(640, 303) * density);
    EXPECT_EQ(Touches::Current().Fingers()[0].scaledDelta, Vec2()) << "a tremble";
    hand.Move(Vec2(640, 360) * density);
    const Finger finger = Touches::Current().Fingers()[0];
    // The move from 303 to 360 is 57 pixels at density 1 and 171 at density 3, and both must read
    // as 28.5.
    EXPECT_EQ(finger.scaledDelta, Vec2(0, 28.5f));
    // The press began below the button and ended at its centre, so where the finger started and
    // where it is now are answered separately.
    EXPECT_TRUE(finger.overInterface && !finger.startedOverInterface);
    // The finger is now at the middle of the screen, where the camera's ray points straight ahead;
    // the small tolerance allows for rounding.
    EXPECT_LT(Distance(finger.GetRay().direction, kForward), 1e-3f);
    hand.Up(finger.position);
  }
}

TEST_F(Screens, TheWindowsOwnTouchesArriveAndLosingTheFocusCancelsThem) {
  AddGraphics();
  Show("- {name: Button, extends: widgets/button, rect: {anchor: TopLeft}}");
  Watch("Button");
  runtime.onFocusChanged.Add([&](bool focused) { notes.push_back(focused ? "focus" : "no focus"); });
  rig.Step();
  // Drops whatever the first frame noted, so that the expectations below start from an empty list.
  Notes();
  const auto send = [&](SDL_Event event) {
    SDL_PushEvent(&event);
    rig.Step();
  };
  // The window system counts from the top left, in shares of the window.
  const auto touch = [&](uint32_t type) { send({.tfinger = {.type = type, .fingerId = 7, .x = 0.05f, .y = 0.04f}}); };
  // On a window of 1280 by 720 this is x = 64 and 28.8 pixels below the top, which lies on the
  // button only if the height is turned over on the way in.
  touch(SDL_FINGERDOWN);
  touch(SDL_FINGERUP);
  EXPECT_THAT(Notes(), ElementsAre("press down", "press up", "press click"));

  touch(SDL_FINGERDOWN);
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  // The press has already ended by cancellation, so the late release must add neither an up nor a
  // click.
  touch(SDL_FINGERUP);
  EXPECT_THAT(Notes(), ElementsAre("press down", "no focus", "press cancelled"));
}

TEST_F(Screens, GroupsFadeAndImagesChangeColour) {
  AddGraphics({320, 180});
  Show(
      "- {name: Card, extends: widgets/image, sprite: surface:solid, color: '#FF0000', rect: {anchor: Fill}, "
      "components: {UiGroup: }}");
  EXPECT_EQ(Screenshot(rig).At({160, 90}).ToHex(), "FF0000");
  Named<UiGraphic>("Card").TweenColor({0, 1, 0}, 0.3f);
  Named<UiGroup>("Card").FadeTo(0.4f, 0.3f);
  // Runs longer than the 0.3 seconds of both tweens, so the end values are what is drawn.
  rig.Run(0.4f);
  // Full green at an alpha of 0.4 is 0.4 * 255 = 102, or 66 in hexadecimal.
  EXPECT_EQ(Screenshot(rig).At({160, 90}).ToHex(), "006600");
}

TEST_F(Screens, ComponentsThatComeAndGoShowInTheNextFrame) {
  AddGraphics({320, 180});
  const auto middle = [&] { return Screenshot(rig).At({160, 90}).ToHex(); };
  // The background before any element exists, which a fully faded card must show again.
  const std::string bare = middle();
  Show("- {name: Card, extends: widgets/image, sprite: surface:solid, color: '#FF0000', rect: {anchor: Fill}}");
  SceneObject& card = *FindByName("Card");
  SceneObject& canvas = *card.Parent();
  EXPECT_EQ(middle(), "FF0000");

  // The group is set up in the callback that adds it. The next picture must already lack the card,
  // and the one after the group is destroyed must have it back.
  const Ref<UiGroup> veil = card.AddComponent<UiGroup>([](UiGroup& group) { group.alpha = 0; });
  EXPECT_EQ(middle(), bare);
  DestroyImmediate(veil);
  EXPECT_EQ(middle(), "FF0000");
  // A second image on the same object is drawn over the first, so blue hides red until it is
  // removed.
  const Ref<UiImage> cover = card.AddComponent<UiImage>([](UiImage& image) {
    image.sprite = Sprite::OfSurface("solid");
    image.color = Color{0, 0, 1};
  });
  EXPECT_EQ(middle(), "0000FF");
  DestroyImmediate(cover);
  EXPECT_EQ(middle(), "FF0000");

  // A control dims while a group on it or anywhere above it, canvas and all, forbids it.
  card.AddComponent<UiButton>();
  SceneObject& holder = SceneObject::Create("Holder");
  // Puts a plain object above the canvas, to show that the search for a forbidding group does not
  // stop at the canvas.
  canvas.SetParent(holder);
  for (SceneObject* forbidding : {&card, &canvas, &holder}) {
    UiGroup& group = forbidding->AddComponent<UiGroup>([](UiGroup& added) { added.interactable = false; });
    EXPECT_NE(middle(), "FF0000") << forbidding->name;
    // Each group stays in place but permits again, so in the next round the newly added one is the
    // only one that forbids.
    group.interactable = true;
    EXPECT_EQ(middle(), "FF0000") << forbidding->name;
  }
}

TEST_F(Screens, ASurfaceKeptFromTheFrameBeforeIsPaintedAsIfAnew) {
  AddGraphics({320, 180});
  FontLibrary& fonts = Runtime::Current().Get<FontLibrary>();
  const std::map<std::string, Surface>& surfaces = Theme::Current().surfaces;
  const Surface& panel = surfaces.at("panel");
  // Paints one surface and flattens the position, texture coordinates and colour of each vertex
  // into a list of floats, so that two paintings can be compared exactly. With a null kept the
  // surface is built from nothing; otherwise the painter may reuse what the kept one holds and
  // must refresh it when an input has changed.
  const auto paint = [&](Painter& painter, const Surface& surface, const Brush& brush, const Rect& rect,
                         const std::vector<Cut>& cuts, PaintedSurface* kept) {
    painter.Restart();
    painter.Begin(brush);
    painter.SetCuts(cuts);
    if (kept) {
      painter.DrawSurface(surface, rect, *kept);
    } else {
      painter.DrawSurface(surface, rect);
    }
    std::vector<float> numbers;
    for (const OverlayBatch& batch : painter.Finish()) {
      for (const LooseVertex& vertex : batch.vertices) {
        numbers.insert(numbers.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, vertex.color.r,
                                       vertex.color.g, vertex.color.b, vertex.color.a});
      }
    }
    return numbers;
  };

  // Puts the origin at the centre of the 320 by 180 picture, so the card's corners at -60 and 60
  // lie around the middle.
  const ScreenMapping middle = ScreenMapping().Nested({160, 90});
  const Brush plain{middle, 1, {{0, 0}, {320, 180}}, kWhite};
  const Rect card{{-60, -30}, {60, 30}};
  struct Case {
    std::string what;
    Brush brush;
    Rect rect;
    std::vector<Cut> cuts;
    const Surface* surface = nullptr;
  };
  // The order matters, because one kept surface passes through all of the cases. Each row differs
  // from what was kept before it, except "unchanged", which may be reused as it is. "As at first"
  // follows a turned one, so it fails if any trace of the turn remains.
  const std::vector<Case> cases = {
      {"first", plain, card, {}},
      {"unchanged", plain, card, {}},
      {"cut", plain, card, {{-1, 0, 10}}},
      {"larger", plain, {card.min, card.max + Vec2(20, 10)}, {}},
      {"tinted", {middle, 1, plain.clip, Color{1, 0, 0, 0.5f}}, card, {}},
      {"clipped", {middle, 1, {{0, 0}, {160, 180}}, kWhite}, card, {}},
      {"between pixels", {middle.Nested({0.25f, 0.5f}), 1, plain.clip, kWhite}, card, {}},
      {"denser", {middle.Nested({}, 0, Vec2(2)), 2, plain.clip, kWhite}, card, {}},
      {"turned", {middle.Nested({}, 30), 1, plain.clip, kWhite}, card, {}},
      {"as at first", plain, card, {}},
      {"another surface", plain, card, {}, &surfaces.at("hud")},
  };
  Atlas atlas(fonts);
  // Both painters share one atlas, so their texture coordinates can be equal; separate atlases
  // could place the same corners differently.
  Painter keeping(atlas);
  Painter anew(atlas);
  PaintedSurface kept;
  for (const auto& [what, brush, rect, cuts, surface] : cases) {
    const Surface& shown = surface ? *surface : panel;
    EXPECT_EQ(paint(keeping, shown, brush, rect, cuts, &kept), paint(anew, shown, brush, rect, cuts, nullptr)) << what;
  }

  // Another atlas that holds other corners first has the panel's elsewhere.
  paint(keeping, panel, plain, card, {}, &kept);
  Atlas other(fonts);
  Painter keepingOther(other);
  Painter anewOther(other);
  for (const char* name : {"outline", "card", "disc"}) {
    anewOther.Restart();
    anewOther.Begin(plain);
    anewOther.DrawSurface(surfaces.at(name), card);
  }
  const std::vector<float> there = paint(anewOther, panel, plain, card, {}, nullptr);
  // Makes sure that the two atlases really differ, without which the next check would pass even if
  // stale coordinates were reused.
  EXPECT_NE(there, paint(anew, panel, plain, card, {}, nullptr));
  EXPECT_EQ(paint(keepingOther, panel, plain, card, {}, &kept), there);
}

TEST_F(Screens, KeptSurfacesMixedWithOtherDrawingInOneElementArePaintedAsIfAnew) {
  AddGraphics({320, 180});
  Atlas atlas(Runtime::Current().Get<FontLibrary>());
  const std::map<std::string, Surface>& surfaces = Theme::Current().surfaces;
  const Surface& panel = surfaces.at("panel");
  const ScreenMapping middle = ScreenMapping().Nested({160, 90});
  const Brush plain{middle, 1, {{0, 0}, {320, 180}}, kWhite};
  const Rect card{{-60, -30}, {60, 30}};
  const Rect larger{card.min, card.max + Vec2(20, 10)};
  std::array<PaintedSurface, 4> kept;
  // Each frame: a kept surface and then other quads, quads and then a kept surface, one surface kept twice over at
  // two sizes (so that what is kept changes while the element still takes from it), and kept surfaces alone.
  const auto paint = [&](Painter& painter, bool keeps) {
    // With keeps off the kept surface is left untouched, so the same sequence of calls gives the
    // reference result.
    const auto surface = [&](const Surface& shown, const Rect& rect, PaintedSurface& into) {
      keeps ? painter.DrawSurface(shown, rect, into) : painter.DrawSurface(shown, rect);
    };
    painter.Restart();
    painter.Begin(plain);
    surface(panel, card, kept[0]);
    painter.DrawBar({{-10, -5}, {10, 5}}, Color{1, 0, 0});
    surface(panel, larger, kept[1]);
    painter.Begin(plain);
    surface(panel, card, kept[2]);
    // The second size replaces what the first call kept while the element is still open, and the
    // quads already drawn from it must not change with it.
    surface(panel, larger, kept[2]);
    painter.Begin(plain);
    surface(panel, card, kept[3]);
    painter.Begin({middle.Nested({5, 5}), 1, plain.clip, Color{1, 0, 0, 0.5f}});
    // This slot held the larger panel earlier in the same frame, so each new frame finds the wrong
    // surface in it and has to build it again.
    surface(surfaces.at("hud"), card, kept[1]);
    std::vector<std::vector<float>> batches;
    for (const OverlayBatch& batch : painter.Finish()) {
      // Batches are kept apart here, so a difference in how the drawing is split shows up as well
      // as a difference in vertices.
      std::vector<float>& numbers = batches.emplace_back();
      for (const LooseVertex& vertex : batch.vertices) {
        numbers.insert(numbers.end(), {vertex.position.x, vertex.position.y, vertex.uv.x, vertex.uv.y, vertex.color.r,
                                       vertex.color.g, vertex.color.b, vertex.color.a});
      }
    }
    return batches;
  };
  Painter keeping(atlas);
  Painter anew(atlas);
  const std::vector<std::vector<float>> fresh = paint(anew, false);
  // Two empty results would be equal, so an empty reference must stop the test.
  ASSERT_FALSE(fresh.empty());
  // The first frame starts with empty slots; the later ones start with what the frame before left
  // in them.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(paint(keeping, true), fresh) << "frame " << frame;
}

TEST_F(Screens, TwoFingersAndTheWheelBothPinchAndNeverTap) {
  WatchFingers();
  hand.Down({100, 100});
  hand.Down({200, 100}, 1);
  hand.Move({300, 100}, 1);
  // The ratio is the old distance over the new one: the fingers go from 100 to 200 pixels apart,
  // which gives 0.5.
  EXPECT_FLOAT_EQ(Touches::Current().PinchRatio(), 0.5f);
  hand.Up({100, 100});
  hand.Up({300, 100}, 1);

  float ratio = 1;
  Screen::Current().Post({.kind = WindowEvent::Kind::Wheel, .position = {400, 300}, .wheel = 2});
  for (int frame = 0; frame < 6; ++frame) {
    rig.Step();
    // The wheel's effect may be spread over several frames, so their ratios are multiplied to give
    // the whole change.
    ratio *= Touches::Current().PinchRatio();
  }
  EXPECT_NEAR(ratio, 0.8f, 0.01f);
  // The wheel changes the ratio without adding a finger, so code that counts fingers will not
  // notice it.
  EXPECT_THAT(Touches::Current().Fingers(), IsEmpty());
  EXPECT_THAT(Notes(), testing::Not(testing::Contains("tap")));
}

TEST_F(Screens, APressStaysWithItsControl) {
  Show("- {name: Button, extends: widgets/button, components: {UiGroup: }}");
  Watch("Button");
  int clicks = 0;
  Named<UiButton>("Button").onClick.Add([&] { ++clicks; });
  hand.Down({640, 360});
  // Leaves the button, returns and leaves again while the finger stays down, which gives exit,
  // enter and exit. The release at 900 still goes to the button, but without a click.
  for (const float x : {900, 640, 900}) hand.Move({x, 360});
  hand.Up({900, 360});
  EXPECT_THAT(Notes(), ElementsAre("press down", "press exit", "press enter", "press exit", "press up"));

  Named<UiGroup>("Button").interactable = false;
  hand.Press("Button");
  // A forbidden control still receives the raw pointer callbacks, click included; it is the
  // button's own onClick that stays silent.
  EXPECT_THAT(Notes(), ElementsAre("press down", "press up", "press click"));
  EXPECT_EQ(clicks, 0);
  Named<UiGroup>("Button").interactable = true;
  hand.Press("Button");
  EXPECT_EQ(clicks, 1);
  // Unlike interactable, this takes the button out of reach altogether.
  Named<UiGroup>("Button").takesTouches = false;
  EXPECT_FALSE(hand.CanReach("Button"));
}

TEST_F(Screens, TogglesSlidersAndFieldsTakeInput) {
  Show(R"(
- extends: widgets/column
  rect: {width: 428}
  components: {UiToggleGroup: }
  children:
    - {name: First, extends: widgets/switch, components: {UiToggle: {group: nearest, isOn: true}}}
    - {name: Second, extends: widgets/switch, components: {UiToggle: {group: nearest}}}
    - {name: Slider, extends: widgets/slider, max: 10, rect: {anchor: FillWidth}}
    - {name: Field, extends: widgets/text_field, maxLength: 6}
)");
  for (const char* name : {"First", "Second"}) {
    Named<UiToggle>(name).onChanged.Add([this, name](bool on) { notes.push_back(fmt::format("{} {}", name, on)); });
  }
  hand.Press("Second");
  // Pressing the toggle that is already on changes nothing, so two presses give just one pair of
  // notes, with the one switched off reported first.
  hand.Press("Second");
  // Switches First on and, through the group, Second off, with no callback for either.
  Named<UiToggle>("First").SetOnWithoutNotice(true);
  EXPECT_THAT(Notes(), ElementsAre("First false", "Second true"));
  EXPECT_FALSE(Named<UiToggle>("Second").IsOn());

  hand.Press("Slider");
  // A press on the middle of a slider that ends at 10 sets it to half, 5.
  EXPECT_FLOAT_EQ(Named<UiSlider>("Slider").Value(), 5);
  hand.Drag(hand.PixelOf("Slider"), {1200, 0});
  EXPECT_EQ(Named<UiSlider>("Slider").Value(), 10);

  Named<UiTextField>("Field").onSubmitted.Add([&](std::string text) { notes.push_back(text); });
  hand.Press("Field");
  // The line break is dropped and the broken byte becomes one U+FFFD. Of the rest, "<b>ñ", the
  // mark and "x" make up the six characters allowed, so "yz" is refused. Backspace then removes
  // the "x".
  hand.Type("<b>ñ\n\xFFxyz");
  hand.PressKey(Key::Backspace);
  // While the field has the typing, a key that goes down must not count as held for the rest of
  // the program.
  Screen::Current().Post({.kind = WindowEvent::Kind::KeyDown, .key = Key::W});
  hand.PressKey(Key::Return);
  EXPECT_THAT(Notes(), ElementsAre("<b>ñ\uFFFD"));
  EXPECT_FALSE(Keyboard::Current().IsHeld(Key::W));
  const float typedWidth = Named<UiText>("Typed").NaturalWidth();
  Named<UiText>("Typed").SetText("<b>ñ\uFFFD");
  // SetText reads "<b>" as a tag and hides it, whereas the typed text shows those three characters
  // and is therefore wider.
  EXPECT_GT(typedWidth, Named<UiText>("Typed").NaturalWidth() + 10) << "what was typed is never markup";
}

TEST_F(Screens, AListClipsTakesOverADragAndGlidesOn) {
  AddGraphics();
  std::string entries;
  for (int index = 0; index < 20; ++index) {
    // Doubled braces come out of the formatter as single ones, the braces of the YAML.
    entries += fmt::format(
        "{{name: Entry{}, extends: widgets/button, surface: surface:solid, components: {{UiImage: {{color: "
        "'#FF0000'}}}}}}, ",
        index);
  }
  Show(
      "- {name: List, extends: widgets/list, rect: {width: 300, height: 200}, children: [{name: Window, children: "
      "[{name: Entries, children: [" +
      entries + "]}]}]}");
  const Image image = Screenshot(rig);
  EXPECT_GT(ShareOf(image, IsReddish, Named("List").ScreenRect()), 0.8f);
  // The list is 200 high around the centre at 360, so it ends at 260, and any red below that would
  // be an entry that escaped the clipping.
  EXPECT_EQ(ShareOf(image, IsReddish, Rect{{0, 0}, {1280, 259}}), 0);
  EXPECT_FALSE(hand.CanReach("Entry3"));

  Watch("Entry1");
  hand.Drag({640, 360}, {640, 460}, 4);
  // The button gets the press first; once the drag is clearly a scroll, the list takes it over and
  // the button sees a cancellation, not a click.
  EXPECT_THAT(Notes(), ElementsAre("press down", "press cancelled"));
  const float released = Named("Entries").at.y;
  EXPECT_GE(released, 100);
  rig.Run(3);
  // The entries must travel at least another 50 units with no finger on them.
  EXPECT_GT(Named("Entries").at.y, released + 50);
  Named<UiScroll>("List").SetFraction({0, 0});
  EXPECT_TRUE(hand.CanReach("Entry19"));
}

TEST_F(Screens, TextTakesMarkupWrapsAndFollowsTheLanguage) {
  AddGraphics();
  Show(R"(
- {name: Story, extends: widgets/text, wraps: true, align: Start, rect: {width: 200}}
- {name: Cancel, extends: widgets/text, text: common.cancel, rect: {anchor: Top}}
)");
  UiText& story = Named<UiText>("Story");
  story.SetText("<link=here>One</link> line <color=#FF0000><size=150%>and then enough for more");
  EXPECT_GT(Named("Story").Size().y, 60);
  const Rect box = Named("Story").ScreenRect();
  // The first point is 10 pixels into "One", the second 60 pixels in and past the link's end.
  EXPECT_EQ(story.LinkAt({box.min.x + 10, box.max.y - 20}), "here");
  EXPECT_EQ(story.LinkAt({box.min.x + 60, box.max.y - 20}), std::nullopt);
  EXPECT_GT(ShareOf(Screenshot(rig), IsReddish, box), 0.05f);
  // "One line" is exactly eight characters when tags are not counted, so the red text after it
  // stays hidden.
  story.visibleCharacters = 8;
  EXPECT_EQ(ShareOf(Screenshot(rig), IsReddish, box), 0);

  story.visibleCharacters = UiText::kAllCharacters;
  const auto inkOf = [&](const std::string& markup) {
    story.SetText("<color=#FF0000>" + markup);
    return ShareOf(Screenshot(rig), IsReddish, box);
  };
  const float mark = inkOf("\uFFFD");
  EXPECT_GT(mark, 0.001f);
  // A broken byte and a character the fonts cannot draw must both look like U+FFFD, hence the same
  // amount of ink and not merely some.
  EXPECT_EQ(inkOf("\xC3"), mark);
  EXPECT_EQ(inkOf("\U0001F9A9"), mark);
  const float plain = inkOf("Word");
  EXPECT_GT(inkOf("<b>Word"), plain);
  EXPECT_GT(inkOf("<u>Word"), plain);

  EXPECT_EQ(hand.TextOf("Cancel"), "Cancelar");
  Localization::Current().SetLocale(1);
  // The element is not rebuilt, so the text it already shows must follow the change of language.
  EXPECT_EQ(hand.TextOf("Cancel"), "Cancel");
}

TEST_F(Screens, ImagesFillAndPortraitsComeFromModels) {
  const Graphics& graphics = AddGraphics();
  Show(R"(
- {name: Clock, extends: widgets/image, sprite: surface:solid, color: '#00FF00', rect: {anchor: Left, width: 200, height: 200},
   components: {UiImage: {fill: Radial, fillAmount: 0.625}}}
- {name: Portrait, extends: widgets/image, sprite: model:models/revazaroriv/units/swordsman, rect: {width: 128, height: 128},
   components: {UiImage: {teamColor: '#FF0000'}}}
)");
  const Image image = Screenshot(rig);
  EXPECT_NEAR(ShareOf(image, IsGreenish, Named("Clock").ScreenRect()), 0.625f, 0.01f);
  // The clock spans x 0 to 200 and y 260 to 460. This pixel is 50 left of its centre and 50 off it
  // in height, in the part that a fill of 0.625 leaves out.
  EXPECT_FALSE(IsGreenish(image.At({50, 410})));
  EXPECT_GT(ShareOf(image, IsReddish, Named("Portrait").ScreenRect()), 0.08f);
  // Another frame is drawn before counting, so that the count comes after both images have been
  // shown once.
  Screenshot(rig);
  EXPECT_EQ(graphics.DrawCalls(), 2);
}

TEST_F(Screens, APictureShowsOnTheFrameThatFillsTheAtlas) {
  AddGraphics();
  const std::vector<std::string> others = {"coin",   "gem",   "gold",   "hammer",   "heart", "helmet",
                                           "shield", "skull", "swords", "villager", "wood",  "wrench"};
  std::string elements;
  for (const std::string& name : others) {
    elements += fmt::format("- {{name: {}, extends: widgets/image, sprite: picture:{}, rect: {{anchor: Right}}}}\n",
                            name, name);
  }
  Show(
      elements +
      "- {name: Berries, extends: widgets/image, sprite: picture:food, rect: {anchor: Left, width: 128, height: 128}}");
  // A picture is rasterised anew for each size it is seen at, so pictures that grow soon fill the atlas. The frame that
  // finds it full must still show the berries, which are painted last and at a new size each time.
  const auto berriesAt = [&](int step) {
    for (const std::string& name : others) Named(name).SetSize(Vec2(100 * step));
    Named("Berries").SetSize(Vec2(60 * step));
    return ShareOf(Screenshot(rig), IsReddish, Named("Berries").ScreenRect());
  };
  const float first = berriesAt(1);
  EXPECT_GT(first, 0.1f);
  // The berries are compared by the share of their own rectangle, which growing from 180 to 600
  // units should barely change, while the other pictures reach 1000.
  for (int step = 3; step <= 10; ++step) EXPECT_GT(berriesAt(step), first * 0.8f) << step;
}

TEST_F(Screens, ACanvasInTheWorldIsTouchedWhereItIsSeen) {
  Add<Camera>().isMain = true;
  Show(
      "- {name: Sign, position: [3, 1, 10], components: {UiCanvas: {inWorld: true}}, children: [{name: Button, "
      "extends: widgets/button}]}");
  Watch("Button");
  hand.TapWorld({3.8f, 1.2f, 10});
  // One unit from the button's centre is already outside it, whereas 0.8 is inside, so only the
  // first tap is noted.
  hand.TapWorld({4, 1, 10});
  EXPECT_THAT(Notes(), ElementsAre("press down", "press up", "press click"));
}

// A canvas in the world comes before all those on the screen, unless it is held before the camera: then it takes its
// place among them by its order, drawn over those below it and touched before them.
TEST_F(Screens, ACanvasHeldBeforeTheCameraStandsAmongThoseOnTheScreen) {
  Add<Camera>().isMain = true;
  Show("- {name: Cover, extends: widgets/button, rect: {anchor: Fill}}");
  // Not held, the sign stays behind the cover despite its order of 5. Held, an order of 5 brings
  // it to the front and an order of -1 puts it behind.
  for (const auto& [held, order, inFront] : {std::tuple(false, 5, false), {true, 5, true}, {true, -1, false}}) {
    SceneObject& sign = Instantiate(Content::Current().MakeTemplate(ParseYaml(
        fmt::format("{{name: Sign, position: [3, 1, 10], components: {{UiCanvas: {{inWorld: true, "
                    "heldBeforeCamera: {}, order: {}}}}}, children: [{{name: Button, extends: widgets/button}}]}}",
                    held, order),
        "test")));
    rig.Step();
    const Ref<UiRect> front = Interface::Current().ElementAt(hand.PixelOf(Vec3(3, 1, 10)));
    EXPECT_EQ(front && front->GetObject().IsInside(sign), inFront) << held << " " << order;
    // The sign must be gone before the next round, which creates another one with the same name in
    // the same place.
    DestroyImmediate(&sign);
    rig.Step();
  }
}

TEST(Tweens, EndWhereTheyShouldAndCanBeKilledOrAwaited) {
  Rig rig;
  rig.Start();
  SceneObject& object = SceneObject::Create("Object");
  // The lambda captures nothing and takes the tween by value, so the suspended coroutine owns all
  // it needs after the lambda itself is gone.
  const Task<> waiting = [](Tween tween) -> Task<> { co_await tween; }(ScaleTo(object, Vec3(2), 0.5f));
  rig.Run(0.3f);
  EXPECT_FALSE(waiting.Done());
  rig.Run(0.3f);
  EXPECT_TRUE(waiting.Done());

  // Each round starts new tweens while the earlier ones are still under way. The object must come
  // back to its resting scale and position, not to the displaced values found when a later tween
  // began.
  for (int repeat = 0; repeat < 3; ++repeat) {
    PunchScale(object, 0.5f, 0.4f, 6);
    const Tween shake = ShakePosition(object, 1, 1, 20);
    rig.Step(2);
    EXPECT_NE(object.LocalScale(), Vec3(2));
    EXPECT_NE(object.Position(), Vec3());
    if (repeat == 2) shake.Kill();
  }
  // Checked with no frame in between: killing the shake puts the position back at once, while the
  // punch is left to run out.
  EXPECT_EQ(object.Position(), Vec3());
  rig.Run(0.5f);
  EXPECT_EQ(object.LocalScale(), Vec3(2));
}

TEST(Translations, AMissingOneNamesItsLine) {
  Rig rig({{"texts/home.yaml", "play: {es: Jugar, en: Play}\nquit: {es: Salir}"}});
  rig.Start();
  // The entry asked for is complete; the lookup fails because of another entry in the same file,
  // and the message points to that one's line.
  EXPECT_THAT([] { Localization::Current().Find("home.play"); },
              testing::ThrowsMessage<DataError>(testing::StartsWith("content/texts/home.yaml:2: 'quit' has no 'en'")));
}

}  // namespace
}  // namespace varnokast
