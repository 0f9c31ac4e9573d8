/*
 * Drives the home screen by touch and key through a `Hand`, then reads the outcome from the scene,
 * the settings, the localization or the preferences. Tests about stored choices stop one run and
 * launch another on the same `Rig`, so what the second run shows must have come from storage.
 * Objects are looked up by name, which is why a test renames a list entry before pressing it. The
 * last test repeats one tour of the screens for each shape that `ForEachScreenShape` supplies.
 */
#include "game/account/cloud/player_cloud_data_manager.h"
#include "game/shell/game_settings.h"
#include "game/shell/home/camera_movement_main_screen.h"
#include "platform/localization/localization.h"
#include "platform/render/screen.h"
#include "platform/scene/preferences.h"
#include "platform/ui/controls/ui_button.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_rect.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"

namespace varnokast {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

TEST(Home, WhatAPlayerChoosesSurvivesARestart) {
  Rig rig;
  Runtime& firstRun = LaunchGame(rig);
  WaitForHome(rig);
  Hand hand(rig);
  hand.Press("OpenSettings");
  hand.Press("DeselectArmyWhenSendToAnyAction");
  // The tap lands 150 pixels right of the slider's own point, to raise the volume that is later
  // expected above 0.8.
  hand.Tap(hand.PixelOf("Music/Slider") + Vec2(150, 0));
  // The second flag gets a name of its own so that `Press` can find it. Its index, 1, is also the
  // locale expected after the restart.
  FindByName("Flags")->Child(1).name = "English";
  hand.Press("English");
  hand.Press("CloseSettings");

  hand.Press("OpenEmpires");
  FindByName("Cards")->Child(1).name = "Second";
  hand.Press("Second/ChooseEmpire");
  // The indices differ by one: the card at index 1 shows the scenery at index 2, and the first
  // empire's scenery is at index 1.
  rig.RunUntil([] { return FindByName("Sceneries")->Child(2).IsActive(); });

  hand.Press("PanelMiniPlayerPerfil");
  hand.Press("EditNickname");
  // Adds to what the field already holds and does not clear it, so "Doña", then "A", then "na" end
  // as "DoñaAna".
  const auto submit = [&](const std::string& more) {
    hand.Press("NicknameField");
    hand.Type(more);
    hand.Press("RegisterNickname");
  };
  submit("Doña");
  EXPECT_EQ(hand.TextOf("NicknameError"), "The name is too short");
  hand.Press("NicknameField");
  hand.Type("A");
  EXPECT_EQ(hand.TextOf("NicknameError"), "") << "the refusal was of the name before this letter";
  submit("na");
  rig.Run(1);
  // Only the start is compared, because a "#" and more text follow the chosen name.
  EXPECT_THAT(hand.TextOf("PanelPlayerPerfil/Nickname"), StartsWith("DoñaAna#"));
  EXPECT_FALSE(FindByName("EditNickname")->IsActive());
  rig.Stop(firstRun);

  LaunchGame(rig);
  WaitForHome(rig);
  EXPECT_THAT(Hand(rig).TextOf("PlayerName"), StartsWith("DoñaAna#"));
  EXPECT_TRUE(FindByName("Sceneries")->Child(2).IsActive());
  EXPECT_FALSE(FindByName("Sceneries")->Child(1).IsActive());
  EXPECT_EQ(FindByName("Sceneries")->Child(2).Find("Captain")->Children().size(), 1u);
  EXPECT_EQ(Localization::Current().Locale(), 1);
  EXPECT_GT(GameSettings::Instance->MusicMasterVolume(), 0.8f);
  EXPECT_TRUE(GameSettings::Instance->DeselectArmyWhenSendToAnyAction());
}

TEST(Home, ARefusedNicknameIsExplainedAndCanBeCorrected) {
  Rig rig;
  LaunchGame(rig);
  WaitForHome(rig);
  Hand hand(rig);
  for (const char* control : {"PanelMiniPlayerPerfil", "EditNickname", "NicknameField"}) hand.Press(control);
  hand.Type("<b>bold");
  hand.Press("RegisterNickname");
  rig.Run(1);
  // The language has not been changed yet, so the refusal is expected in Spanish. Its panel has to
  // be accepted before the field is used again.
  EXPECT_THAT(hand.TextOf("PanelInformation/Message"), testing::HasSubstr("solo puede tener letras"));
  hand.Press("PanelInformation/Accept");
  hand.Press("NicknameField");

  // In English the refusals are English, and a space is refused as soon as it is typed.
  Localization::Current().SetLocale(1);
  hand.Type(" x");
  EXPECT_EQ(hand.TextOf("NicknameError"), "The name cannot have spaces");
  hand.Press("NicknameField");
  // More presses than the nine characters typed so far, "<b>bold" and " x", so that "Ana" is
  // judged alone and refused for its length.
  for (int letter = 0; letter < 12; ++letter) hand.PressKey(Key::Backspace);
  hand.Type("Ana");
  hand.Press("RegisterNickname");
  EXPECT_EQ(hand.TextOf("NicknameError"), "The name is too short");
}

TEST(Home, AStoredEmpireThatDoesNotExistGivesWayToTheFirstAndRepairForgetsIt) {
  Rig rig;
  Runtime& phone = LaunchGame(rig);
  // Both values are written while the first run is alive, and it is stopped before the launch that
  // must cope with them.
  Prefs().SetInt("SoEmpireIdSelectedToBattle", 9);
  Prefs().SetInt("IconImageSelected", 99);
  rig.Stop(phone);
  LaunchGame(rig);
  EXPECT_TRUE(FindByName("Sceneries")->Child(1).IsActive());

  Hand hand(rig);
  hand.Press("Repair");
  hand.Press("PanelInformationDecision/Accept");
  EXPECT_FALSE(Prefs().Has("IconImageSelected"));
  // Nothing is left of the first launch: the game starts over with the tutorial.
  rig.RunUntil([] { return static_cast<bool>(Scenes().Find("CampaingStageMainTutorial")); });
}

TEST(Home, AStoredLanguageOrOptionOutOfRangeCountsAsUnset) {
  Rig rig;
  // A pointer, since each pass of the loop stops this run and puts the next one in its place.
  Runtime* phone = &LaunchGame(rig);
  const int startLocale = Localization::Current().Locale();
  // Each pair is a stored index and the locale expected from it: 1 is kept, while 7, -5 and -1
  // give the language of the first launch.
  for (const auto& [stored, locale] : {std::pair(1, 1), {7, startLocale}, {-5, startLocale}, {-1, startLocale}}) {
    Prefs().SetInt("IndexLocalizationSelected", stored);
    // A 2 is neither off nor on and must read as false, while the 1 below reads as true. The third
    // option checked is not stored here, so it shows its unset value, true.
    Prefs().SetInt("SelectVillagerMoreNearToBuild", 2);
    Prefs().SetInt("DoubleTouchToAttackEnabled", 1);
    rig.Stop(*phone);
    phone = &LaunchGame(rig);
    WaitForHome(rig);
    EXPECT_EQ(Localization::Current().Locale(), locale) << stored;
    EXPECT_EQ(GameSettings::Instance->IndexLocalizationSelected(), locale) << stored;
    EXPECT_FALSE(GameSettings::Instance->SelectVillagerMoreNearToBuild());
    EXPECT_TRUE(GameSettings::Instance->DoubleTouchToAttackEnabled());
    EXPECT_TRUE(GameSettings::Instance->DeselectVillagersWhenSendToWork());
  }
}

TEST(Home, AnEmpireMissingFromTheRecordShowsNoFigure) {
  Rig rig;
  LaunchGame(rig);
  WaitForHome(rig);
  // Leaves the record with its first empire only, so the second can still be chosen but has no
  // cosmetics to build a figure from.
  PlayerCloudDataManager::Instance->Record()->wrapperPlayerCosmetics.listWrapperEmpireCosmetics.resize(1);
  Hand hand(rig);
  hand.Press("OpenEmpires");
  FindByName("Cards")->Child(1).name = "Second";
  hand.Press("Second/ChooseEmpire");
  rig.RunUntil([] { return FindByName("Sceneries")->Child(2).IsActive(); });
  // Gives a figure time to appear, so that finding none means something.
  rig.Run(1);
  EXPECT_THAT(FindByName("Sceneries")->Child(2).Find("Captain")->Children(), IsEmpty());
  EXPECT_EQ(FindByName("Sceneries")->Child(1).Find("Captain")->Children().size(), 1u);
}

TEST(Home, ADragPansTheSceneryWithinBoundsUnlessItStartsOnAButton) {
  Rig rig;
  LaunchGame(rig);
  WaitForHome(rig);
  Hand hand(rig);
  // This drag starts on a button, so the camera must stay at the origin.
  hand.Drag(hand.PixelOf("OpenSettings"), {600, 400});
  EXPECT_EQ(CameraMovementMainScreen::Instance->Position(), Vec3());
  // Four swipes of 700 pixels push the camera against its limit. It moves against the finger, so
  // swiping right ends at x = -2.5.
  for (int swipe = 0; swipe < 4; ++swipe) hand.Drag({300, 400}, {1000, 400});
  rig.Run(2);
  EXPECT_NEAR(CameraMovementMainScreen::Instance->Position().x, -2.5f, 0.01f);
}

TEST(Home, EveryScreenFitsInBothLanguagesAndOnNarrowAndWideScreens) {
  ForEachScreenShape([](Rig& rig, const InspectScreen& inspect) {
    Hand hand(rig);
    // Runs on for 0.4 after the press, so that the opened screen is inspected and not the moment
    // of the touch.
    const auto open = [&](const std::string& control) {
      hand.Press(control);
      rig.Run(0.4f);
      inspect(control);
    };
    // Has to come before the wait for home, after which the loading screen is gone.
    inspect("loading");
    WaitForHome(rig);
    inspect("home");
    // The buttons along the bottom stand apart, each whole to the eye and to the finger.
    const std::vector<std::string> bottom = {"OpenEmpires", "OpenChests", "OpenFriends", "Play"};
    const auto area = [](const std::string& name) { return FindByName(name)->GetComponent<UiRect>()->ScreenRect(); };
    for (size_t one = 0; one < bottom.size(); ++one) {
      // Starting after `one` compares each pair once: six pairs for four buttons.
      for (size_t other = one + 1; other < bottom.size(); ++other) {
        const Rect overlap = area(bottom[one]).Intersection(area(bottom[other]));
        EXPECT_TRUE(overlap.Empty()) << bottom[one] << " covers " << bottom[other];
      }
    }
    open("OpenFriends");
    hand.Press("PanelFriends/Window/Close");
    open("OpenEmpires");
    hand.Press("LeaveEmpires");
    // Every way to play is seen whole, with nothing to scroll to.
    open("Play");
    const Ref<SceneObject> modes = FindByName("PanelSelectPlayMode/Modes");
    // The part of the list that lies on the screen. A card equals its intersection with this only
    // when it is wholly inside.
    const Rect view = modes->GetComponent<UiRect>()->ScreenRect().Intersection({{}, Vec2(Screen::Current().size)});
    for (const Ref<UiButton>& card : modes->GetComponentsInChildren<UiButton>()) {
      const Rect seen = card->GetComponent<UiRect>()->ScreenRect();
      EXPECT_TRUE(seen.Intersection(view) == seen) << card->GetObject().Path() << " is cut off";
    }
    hand.Press("PanelSelectPlayMode/Back");
    open("OpenSettings");
    hand.Press("CloseSettings");
    open("PanelMiniPlayerPerfil");
    open("EditNickname");
    // The name's dialog covers the profile's close button, so that only its own shows.
    const Ref<UiRect> front = Interface::Current().ElementAt(hand.PixelOf("CloseProfile"));
    EXPECT_TRUE(front && front->GetObject().IsInside(*FindByName("PanelPlayerNicknameChange")));
  });
}

}  // namespace
}  // namespace varnokast
