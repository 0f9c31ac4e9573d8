/*
 * Tests how a campaign stage tells its story: conversations, cinematic mode, the objective panels,
 * and the shipped stories played from their opening to their last objective. Story sets up a
 * battle with a presentation scene and builds conversations whose channels are counted by Heard.
 * Objectives extends it by filling the selected stage with objectives and then raising the start
 * channel, in that order. Typing, borders and rows move with battle time, so the tests advance the
 * battle themselves and check states between steps. Panels, the selected stage and the named
 * channels are reached through shared instances.
 */
#include "game/battle_setup/players/player_objects.h"
#include "game/battle_ui/selection/units_selection.h"
#include "game/battle_ui/sound/so_sound_container.h"
#include "game/buildings/catalogue/so_building_create_cost.h"
#include "game/buildings/entity/building.h"
#include "game/campaign/actors/unit_give_control.h"
#include "game/campaign/cinematics/cinematic_mode.h"
#include "game/campaign/conversations/conversation.h"
#include "game/campaign/conversations/conversation_text_popup.h"
#include "game/campaign/conversations/link_conversation_position.h"
#include "game/campaign/conversations/so_conversation.h"
#include "game/campaign/data/so_campaing_stage.h"
#include "game/campaign/objectives/panel_list_objectives_campaign_stage.h"
#include "game/campaign/objectives/panel_list_objectives_visible_campaign_stage.h"
#include "game/modes/bots/bot_time_line_execute.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/units/catalogue/so_unit_type.h"
#include "game/units/entity/unit.h"
#include "platform/localization/localization.h"
#include "platform/render/camera.h"
#include "platform/ui/interface.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/armies.h"
#include "support/battle.h"
#include "support/hand.h"
#include "support/pictures.h"
#include "support/stage_battle.h"

namespace varnokast {
namespace story_tests {

/// Counts the raises of a channel.
struct Heard : Object {
  // Nothing resets this, so the tests compare totals since the counter was made.
  int times = 0;
  void Hear() { ++times; }
};

// Makes a new channel on each call and subscribes the counter by address. Nothing here takes the
// subscription back, so the counter should stay alive for as long as the channel can be raised.
ScriptableEventEmpty& Channel(Heard& heard) {
  ScriptableEventEmpty& channel = MakeAsset<ScriptableEventEmpty>();
  channel.Subscribe({&heard, &Heard::Hear});
  return channel;
}

/// A stage's presentation on a campaign battle, with anchors where the test puts them.
class Story {
 public:
  // Members are built in the order of their declaration, so the battle has to stand before the
  // hand that is built from it. It is also destroyed after the members below.
  TestBattle battle;
  Hand hand{battle};
  Heard ended;
  Heard firstShown;

  // The scene can be replaced, which is how PlayStory brings up a shipped story's own scene.
  explicit Story(BattleOptions options = {}, const std::string& scene = "campaign/presentation")
      : battle(std::move(options)) {
    Instantiate(Content::Current().Load<SceneObject>(scene));
    // A copy of the board to tune, since the shipped one is shared.
    popup = Instantiate(Content::Current().Load<SceneObject>("campaign/conversations/popup"), {.active = false})
                .GetComponent<ConversationTextPopup>();
    battle.Step();
  }

  // A line refers to the link asset and not to the anchor, so the two meet by sharing that asset.
  // Each anchor gets a new one here. PlayStory overwrites it with a shipped asset, so that shipped
  // lines find the anchors that the test has placed.
  LinkConversationPosition& Anchor(Vec3 place) {
    LinkConversationPosition& anchor = Add<LinkConversationPosition>("Anchor");
    anchor.GetObject().SetPosition(place);
    anchor.refSoLinkConversationPosition = MakeAsset<SOLinkConversationPosition>();
    return anchor;
  }

  // A null anchor gives the line a null link, which is how a speaker without a place is tested.
  // The line is returned by value, so a caller can change its name, colour or sound before handing
  // it to Conversation.
  WrapperMessage Line(const std::string& text, const Ref<LinkConversationPosition>& anchor) const {
    return {.characterSoUnitType = Content::Current().Load<SOUnitType>("units/types/hero"),
            .sOLinkConversationPosition = anchor ? anchor->refSoLinkConversationPosition : nullptr,
            .localizedUnitName = LocalizedText("story.skip"),
            .localizedMessage = LocalizedText(text)};
  }

  // Every conversation made here ends on a new channel that counts into ended, so ended.times is
  // the sum over all of them. Channel is the free function even when this runs on an Objectives,
  // whose own Channel takes a name.
  SOConversation& Conversation(std::vector<WrapperMessage> lines) {
    SOConversation& conversation = MakeAsset<SOConversation>();
    conversation.seConversationEnds = Channel(ended);
    conversation.arrayWrapperMessages = std::move(lines);
    return conversation;
  }

  /// Starts it as a stage does, from a channel.
  void Start(SOConversation& conversation) {
    // The namespace has to be written out, because inside this class the plain name means the
    // method above, which hides the type.
    varnokast::Conversation& starter = Add<varnokast::Conversation>("Starter");
    // The tuned copy serves as the prefab, so a value such as readSpeed has to be set on it before
    // Start to reach the board that is shown.
    starter.prefabConversationTextPopup = popup;
    starter.soConversation = conversation;
    starter.StartConversation();
  }

  // Before a double colon only types and namespaces are looked up, so the name means the component
  // here and not the method. The reference is empty while no conversation runs, and a kept copy
  // turns false once its board is gone.
  Ref<ConversationTextPopup> Showing() const { return *Conversation::actualConversationTextPopup; }
  bool SkipShown() const { return PanelCinematicScreen::Instance->goButtonSkip->IsActive(); }
  // Searches the canvases by object name. Without a match it throws, so a renamed HUD stops the
  // test instead of passing for a hidden one.
  bool HudShown() const {
    for (const Ref<UiCanvas>& canvas : FindAllByType<UiCanvas>()) {
      if (canvas->GetObject().name == "Hud") return canvas->IsEnabled();
    }
    throw std::logic_error("the battle has no HUD");
  }
  bool Paused() const { return BotTimeLineExecute::Instance->TimeLinePaused; }

  // An inactive template for Start. The board on the screen is the one that Showing gives.
  Ref<ConversationTextPopup> popup;
};

/// Out of cinematic mode the letterbox, and the skip button on it, wait beyond the screen's edges.
std::vector<std::string> FaultsBesidesTheLetterbox() {
  // Only paths that contain /BorderBottom/ are dropped. A fault anywhere else, the top border
  // included, is still reported.
  std::vector<std::string> faults = LayoutFaults();
  std::erase_if(faults, [](const std::string& path) { return path.find("/BorderBottom/") != std::string::npos; });
  return faults;
}

TEST(Conversations, TypeEachLineTillATapAndGoOnAtTheNextInCinematicMode) {
  Story story;
  LinkConversationPosition& anchor = story.Anchor({70, 0, 60});
  SOConversation& conversation =
      story.Conversation({story.Line("story.objectives", anchor), story.Line("battle.victory_message", anchor)});
  conversation.arrayWrapperMessages[0].seMessageConversationShowed = Channel(story.firstShown);
  conversation.arrayWrapperMessages[1].automaticPassToNextMessage = true;
  // A tenth of a second a letter, set before Start, makes the typing time below predictable.
  story.popup->readSpeed = 0.1f;
  story.Start(conversation);
  story.battle.Step();
  EXPECT_TRUE(story.SkipShown());
  EXPECT_FALSE(story.HudShown());
  EXPECT_TRUE(story.Paused());

  // A second before the first line, then its opening.
  const Ref<ConversationTextPopup> popup = story.Showing();
  story.battle.RunUntil([&] { return popup->actualAnimationTime >= popup->animationTime; }, 2);
  const double opened = story.battle.Now();
  const int letters = static_cast<int>(LocalizedText("story.objectives").Get().size());
  story.battle.RunUntil([&] { return popup->completeCurrentMessage; }, 5);
  // One wait more than there are letters.
  EXPECT_NEAR(story.battle.Now() - opened, 0.1 * (letters + 1), 0.07);
  EXPECT_EQ(story.firstShown.times, 1);
  EXPECT_EQ(popup->textMessages->visibleCharacters, UiText::kAllCharacters);
  EXPECT_EQ(popup->svActualCameraPositionTarget->Value(), anchor.Position());

  // Shown lines wait for a tap; the second goes on by itself. A tap while typing completes the line at once.
  story.battle.Run(3);
  // Three seconds without a tap leave the index at 1, so the first line has not moved on by
  // itself.
  EXPECT_EQ(popup->currentIndexMessage, 1);
  story.hand.Tap({640, 360});
  // Some letters visible but the line not complete means that the second line is being typed,
  // which is when the next tap has to fall.
  story.battle.RunUntil([&] { return popup->textMessages->visibleCharacters > 2 && !popup->completeCurrentMessage; },
                        3);
  story.hand.Tap({640, 360});
  // At 0.1 seconds a letter, 0.2 seconds are enough for about two more letters, so it is the tap
  // that shows the rest of the line.
  story.battle.RunUntil([&] { return popup->currentIndexMessage == 2; }, 0.2f);
  EXPECT_EQ(popup->textMessages->visibleCharacters, UiText::kAllCharacters);
  // A complete last line is not yet the end: the count is still 0 here and 1 once the board is
  // gone.
  EXPECT_EQ(story.ended.times, 0);
  story.battle.RunUntil([&] { return !popup; }, 3);
  EXPECT_EQ(story.ended.times, 1);
  EXPECT_EQ(story.firstShown.times, 1);
  EXPECT_TRUE(story.HudShown());
  EXPECT_FALSE(story.Paused());
}

// The tap that completes a line or moves on from it is the conversation's alone: the selected soldier on the ground
// beneath stays where he is, in cinematic mode or out of it. Once the conversation is over, the same tap moves him.
TEST(Conversations, TakeTheTapsThatMoveThemOnFromTheMapBeneath) {
  for (const bool cinematic : {false, true}) {
    SCOPED_TRACE(cinematic ? "in cinematic mode" : "out of cinematic mode");
    // Made inside the loop, so each mode starts with a battle, a soldier and a counter of its own.
    Story story;
    const Ref<Unit> soldier = SpawnUnit("swordsman", 0, {80, 80});
    story.battle.Step(3);
    // Without a selected unit a tap on the ground would move nobody, and the check that he stays
    // would prove nothing.
    UnitsSelection::Instance->AddUnitBattleIdAnyBehaviourType(soldier->UnitBattleId());
    const Vec3 start = soldier->Position();
    // The spot is about 7.2 units away, the root of 36 + 16, so staying within 0.1 of the start
    // and arriving within 1.5 of the spot cannot be confused.
    const Vec3 elsewhere = start + Vec3(6, 0, 4);

    LinkConversationPosition& anchor = story.Anchor({80, 0, 84});
    SOConversation& conversation = story.Conversation({story.Line("story.objectives", anchor)});
    conversation.EnableCinematicMode(cinematic);
    story.Start(conversation);
    const Ref<ConversationTextPopup> popup = story.Showing();
    story.battle.RunUntil([&] { return popup->actualAnimationTime >= popup->animationTime; }, 3);
    // The opening animation is over, so this first tap completes the line. The second one below,
    // on the same spot, closes the conversation.
    story.hand.TapWorld(elsewhere);
    story.battle.RunUntil([&] { return popup->completeCurrentMessage; }, 1);
    story.battle.Run(0.5f);
    story.hand.TapWorld(elsewhere);
    story.battle.RunUntil([&] { return !popup; }, 3);
    // Gives an order that had slipped through to the soldier time to show as movement before his
    // position is compared.
    story.battle.Run(2);
    EXPECT_LT(Distance(soldier->Position(), start), 0.1f);

    story.battle.Run(1);
    story.hand.TapWorld(elsewhere);
    // Without this part the test would also pass if a tap on that spot could never move him.
    story.battle.RunUntil([&] { return Distance(soldier->Position(), elsewhere) < 1.5f; }, 6);
  }
}

// Out of cinematic mode the HUD stays beneath the board: a tap on the board is the board's, so it moves the line on
// and presses no button of the HUD that it covers, such as the objectives' row.
TEST(Conversations, TakeTheTapsOnTheirBoardFromTheHudBeneath) {
  Story story;
  LinkConversationPosition& anchor = story.Anchor({80, 0, 84});
  SOConversation& conversation = story.Conversation({story.Line("story.objectives", anchor)});
  conversation.EnableCinematicMode(false);
  story.Start(conversation);
  const Ref<ConversationTextPopup> popup = story.Showing();
  story.battle.RunUntil([&] { return popup->actualAnimationTime >= popup->animationTime; }, 3);
  ASSERT_TRUE(story.HudShown());
  // A second before the line begins, the board is set before the camera.
  story.battle.RunUntil([&] { return popup->textMessages->visibleCharacters > 0; }, 2);

  const Ref<SceneObject> board = popup->GetObject().Find("Board");
  // The rectangle is read only after letters have appeared, since the board's place on the screen
  // is settled by then.
  const Vec2 middle = board->GetComponent<UiRect>()->ScreenRect().Center();
  const Ref<UiRect> front = Interface::Current().ElementAt(middle);
  ASSERT_TRUE(front) << "nothing takes a tap on the board";
  // The front element may be a child of the board, so the test asks whether it lies inside the
  // board and not whether it is the board.
  EXPECT_TRUE(front->GetObject().IsInside(*board)) << front->GetObject().name << " takes the tap on the board";
  story.hand.Tap(middle);
  story.battle.RunUntil([&] { return popup->completeCurrentMessage; }, 1);
}

TEST(Conversations, ASkipEndsThemAtOnceWithoutTheirLinesAndElseOnlyLeavesCinematicMode) {
  Story story;
  LinkConversationPosition& anchor = story.Anchor({70, 0, 60});
  SOConversation& conversation =
      story.Conversation({story.Line("battle.victory_message", anchor), story.Line("battle.over_message", anchor)});
  conversation.arrayWrapperMessages[0].seMessageConversationShowed = Channel(story.firstShown);
  // Set before Start, so that the button is already hidden when the conversation opens.
  conversation.canBeSkiped = false;
  story.Start(conversation);
  story.battle.Step();
  EXPECT_FALSE(story.SkipShown());
  story.battle.RunUntil([&] { return story.Showing()->drawLine; }, 3);

  // Called directly, as the button is hidden. The flag keeps the button away but does not stop
  // this call from ending the conversation.
  Conversation::EndActualConversationInmediatly();
  story.battle.RunUntil([&] { return !story.Showing(); }, 1);
  EXPECT_EQ(story.ended.times, 1);
  // The skip raises the end channel once, but not the channel of the line that it cut off.
  EXPECT_EQ(story.firstShown.times, 0);
  EXPECT_TRUE(story.HudShown());
  EXPECT_FALSE(story.Paused());

  // With none running, the button only takes the borders out.
  PanelCinematicScreen& screen = *PanelCinematicScreen::Instance;
  screen.EnterModeCinematic(true);
  // The extra tenth of a second lets the borders come to rest before their positions are compared
  // exactly.
  story.battle.Run(screen.timeAnimationBorders + 0.1f);
  EXPECT_EQ(screen.rectTransformBorderTop->at.y, 0);
  story.hand.Press("Skip");
  story.battle.Run(screen.timeAnimationBorders + 0.1f);
  // At 0 a border is in view. Taken out, the top one stands at plus kBorderTravel and the bottom
  // one at minus the same distance.
  EXPECT_EQ(screen.rectTransformBorderTop->at.y, PanelCinematicScreen::kBorderTravel);
  EXPECT_EQ(screen.rectTransformBorderBottom->at.y, -PanelCinematicScreen::kBorderTravel);
  // Still 1 from the conversation above: the button raises no end when no conversation is running.
  EXPECT_EQ(story.ended.times, 1);
}

TEST(Conversations, ALineWhoseSpeakerIsMissingIsShownAheadAndTheConversationStillEnds) {
  Story story;
  // Has to exist before the conversation starts in order to catch the message about the missing
  // anchor. The last check of the test makes sure that the message was really logged.
  const AllowLog missing("has no anchor");
  SOConversation& conversation = story.Conversation({story.Line("story.objectives", nullptr)});
  conversation.arrayWrapperMessages[0].automaticPassToNextMessage = true;
  story.Start(conversation);
  const Ref<ConversationTextPopup> popup = story.Showing();
  story.battle.RunUntil([&] { return popup->completeCurrentMessage; }, 5);
  const SceneObject& camera = popup->refCamera->GetObject();
  // Without an anchor the board falls back to a point 12 units ahead of the camera, checked here
  // to within 1.6 units.
  EXPECT_LT(Distance(popup->Position(), camera.Position() + camera.Forward() * 12.0f), 1.6f);
  story.battle.RunUntil([&] { return !popup; }, 4);
  EXPECT_EQ(story.ended.times, 1);
  EXPECT_FALSE(missing.lines.empty());
}

TEST(Conversations, AnAnchorFollowsItsUnitAndOutlivesIt) {
  Story story;
  UnitGiveControl& marker = Add<UnitGiveControl>("Marker");
  LinkConversationPosition& anchor = story.Anchor({0, 0, 0});
  anchor.refUnitGiveControl = marker;
  // The anchor was already enabled when the marker was assigned, so it is switched off and on to
  // be enabled again with the marker in place.
  anchor.SetEnabled(false);
  anchor.SetEnabled(true);

  Unit& unit = *SpawnUnit("swordsman", 0, {60, 60});
  // Passes the unit's id on through the marker, from which the anchor learns whom to follow.
  marker.OnUnitBattleIdCreated.Raise(unit.UnitBattleId());
  unit.RpcSetPositionToMove(Vec2(66, 60));
  story.battle.Run(3);
  const Vec3 last = unit.Position();
  // The unit started at x = 60, so being past 61 shows that it walked and that the anchor kept up
  // with it instead of taking its position once.
  EXPECT_GT(last.x, 61);
  EXPECT_EQ(anchor.Position(), last);

  unit.Despawn();
  story.battle.Step(2);
  // Checked before the position is read: the reference would be false if the anchor had gone with
  // its unit.
  ASSERT_TRUE(Ref<LinkConversationPosition>(anchor));
  EXPECT_EQ(anchor.Position(), last);
  // The anchor is now without a unit, and a conversation still has to run to its end at the last
  // position.
  SOConversation& conversation = story.Conversation({story.Line("story.objectives", anchor)});
  conversation.arrayWrapperMessages[0].automaticPassToNextMessage = true;
  story.Start(conversation);
  story.battle.RunUntil([&] { return story.ended.times == 1; }, 6);
  EXPECT_EQ(story.Showing(), nullptr);
}

TEST(CinematicScreen, FadesInFromBlackUnderTheStageTitleAndStartsWithItsBordersIn) {
  Story story;
  PanelCinematicScreen& screen = *PanelCinematicScreen::Instance;
  // The border animation counts as finished from the start, so the borders are in place without
  // sliding in.
  EXPECT_EQ(screen.actualTimeAnimationBorders, screen.timeAnimationBorders);
  EXPECT_EQ(screen.rectTransformBorderTop->at.y, 0);
  ASSERT_TRUE(screen.imageScreenInCinematic);
  // The name has to be in the selected stage before OnGameReadyToStart, after which the title is
  // expected to show it.
  PlayerDataFromLobby::Instance->soCampaingStageSelected->localizedCampaingStageName =
      LocalizedText("campaign.revazaroriv_1_name");
  screen.OnGameReadyToStart();
  EXPECT_EQ(screen.textStageTitle->Text(), LocalizedText("campaign.revazaroriv_1_name").Get());
  // Image and title are still there after 2.3 seconds and gone after 2.3 + 0.4 = 2.7, so the fade
  // ends between the two.
  story.battle.Run(2.3f);
  EXPECT_TRUE(screen.imageScreenInCinematic);
  EXPECT_TRUE(screen.textStageTitle);
  story.battle.Run(0.4f);
  EXPECT_FALSE(screen.imageScreenInCinematic);
  EXPECT_FALSE(screen.textStageTitle);
}

/// A stage whose objectives are given by their steps.
class Objectives : public Story {
 public:
  // Holds one channel per objective, in the order of the steps given: raising done[2] completes
  // the third objective.
  std::vector<Ref<ScriptableEventEmpty>> done;

  explicit Objectives(std::vector<uint8_t> steps, BattleOptions options = {}, std::vector<std::string> texts = {})
      : Story(std::move(options)) {
    SOCampaingStage& stage = *PlayerDataFromLobby::Instance->soCampaingStageSelected;
    for (const uint8_t step : steps) {
      SOObjectiveCampaingStage& objective = MakeAsset<SOObjectiveCampaingStage>();
      objective.indexToShowVisibility = step;
      // The channel is pushed only further down, so done.size() is still the index of the current
      // objective. With three texts a fourth objective would take 3 % 3 = 0, the first text again.
      objective.localizedObjectiveDescription =
          LocalizedText(texts.empty() ? "battle.victory_message" : texts[done.size() % texts.size()]);
      objective.arraySeThatCompleteObjective = {MakeAsset<ScriptableEventEmpty>(), MakeAsset<ScriptableEventEmpty>()};
      // Only the second of the two channels is kept for the tests, so they also show that one of
      // them is enough to complete an objective.
      done.push_back(objective.arraySeThatCompleteObjective[1]);
      stage.arraySoObjectivesCampaingStage.emplace_back(objective);
    }
    // Raised once the stage has its full list, so that the panels count and show all of its
    // objectives.
    Channel("seStartCampaingStage").ExecuteEvent();
    battle.Step();
  }

  // Loads one of the stages' shared channels by name. Within this class it hides the free function
  // that makes counted channels.
  static ScriptableEventEmpty& Channel(const std::string& name) {
    return Content::Current().Load<ScriptableEventEmpty>("modes/stages/channels/" + name);
  }
  // A finished row leaves an empty reference in its place, so the indices of the other rows keep
  // matching their objectives.
  static const std::vector<Ref<PanelObjectiveVisibleCampaignStage>>& Rows() {
    return PanelListObjectivesVisibleCampaignStage::Instance->listPanelObjectiveVisibleCampaignStageCreated;
  }
  // Reads through the row without a check, so it may only be called while that row exists.
  static float Width(size_t row) { return Rows()[row]->rectTransform->width.value(); }
  // The reference is tested first, because a finished row no longer has an object to ask.
  static bool Shown(size_t row) { return Rows()[row] && Rows()[row]->GetObject().IsActive(); }
};

TEST(ObjectivePanels, TheFullListCountsWhatIsDoneOnceHoweverOftenItIsRaised) {
  Objectives stage({0, 0, 1, 2});
  PanelListObjectivesCampaignStage& list = *PanelListObjectivesCampaignStage::Instance;
  EXPECT_EQ(list.textQuantityObjectiveCompleted->Text(), "0/4");
  // Raised twice on purpose: the count has to go from 0/4 to 1/4 and not to 2/4.
  stage.done[2]->ExecuteEvent();
  stage.done[2]->ExecuteEvent();
  EXPECT_EQ(list.textQuantityObjectiveCompleted->Text(), "1/4");
  EXPECT_TRUE(list.listPanelObjectiveLevelCampaings[2]->goCompleted->IsActiveSelf());
  EXPECT_FALSE(list.listPanelObjectiveLevelCampaings[0]->goCompleted->IsActiveSelf());
}

TEST(ObjectivePanels, TheHudShowsOneStepUnfoldedOnceTheOpeningEndsAndTicksOffWhatIsDone) {
  // Rows 0 and 1 belong to step 0 and rows 2 and 3 to step 1, so only the first two are shown at
  // the start.
  Objectives stage({0, 0, 1, 1});
  stage.battle.Run(0.5f);
  EXPECT_TRUE(Objectives::Shown(0));
  EXPECT_TRUE(Objectives::Shown(1));
  EXPECT_FALSE(Objectives::Shown(2));
  EXPECT_EQ(Objectives::Width(0), PanelObjectiveVisibleCampaignStage::kClosedWidth);

  Objectives::Channel("seInitialStageConversationEnds").ExecuteEvent();
  stage.battle.Run(0.3f);
  EXPECT_FLOAT_EQ(Objectives::Width(0), PanelObjectiveVisibleCampaignStage::kOpenWidth);
  PanelListObjectivesVisibleCampaignStage& hud = *PanelListObjectivesVisibleCampaignStage::Instance;
  // The same button folds and unfolds in turn: this press folds the rows and the next one opens
  // them again.
  hud.ButtonOpenCloseObjetives();
  stage.battle.Run(0.3f);
  EXPECT_FLOAT_EQ(Objectives::Width(1), PanelObjectiveVisibleCampaignStage::kClosedWidth);
  hud.ButtonOpenCloseObjetives();
  stage.battle.Run(0.3f);

  // Unfolded, a done row is ticked at once and goes a little over a second later.
  stage.done[0]->ExecuteEvent();
  stage.battle.Step();
  EXPECT_FLOAT_EQ(Objectives::Width(0), PanelObjectiveVisibleCampaignStage::kCompletedWidth);
  EXPECT_TRUE(Objectives::Rows()[0]->goCompleted->IsActiveSelf());
  // The row is still there after 1.0 second and gone after 1.25, so these two runs bracket the
  // moment of its removal.
  stage.battle.Run(1.0f);
  EXPECT_TRUE(Objectives::Rows()[0]);
  stage.battle.Run(0.25f);
  EXPECT_FALSE(Objectives::Rows()[0]);

  // Folded, it widens first; folding meanwhile leaves it be.
  hud.ButtonOpenCloseObjetives();
  stage.battle.Run(0.3f);
  stage.done[1]->ExecuteEvent();
  // The rows are folded at this point, so the two presses unfold and fold them again while the
  // finished row is widening.
  hud.ButtonOpenCloseObjetives();
  hud.ButtonOpenCloseObjetives();
  stage.battle.Run(0.3f);
  EXPECT_FLOAT_EQ(Objectives::Width(1), PanelObjectiveVisibleCampaignStage::kCompletedWidth);
  // At 0.3 + 1.0 = 1.3 seconds the folded row still exists, when an unfolded one is already gone.
  // The widening adds to its time.
  stage.battle.Run(1.0f);
  EXPECT_TRUE(Objectives::Rows()[1]);
  stage.battle.Run(0.25f);
  EXPECT_FALSE(Objectives::Rows()[1]);

  // One done before its step is ticked off as soon as the step shows it; the rest of the step unfolds.
  stage.done[3]->ExecuteEvent();
  // Row 3 is completed while its step is still hidden, and it already takes no more interaction.
  EXPECT_FALSE(Objectives::Rows()[3]->canInteract);
  Objectives::Channel("seUpdateActualIndexToShowVisibilityCampaignObjectivesToNext").ExecuteEvent();
  // The new step waits a little: row 2 is still hidden after 0.9 seconds and fully open after 0.9
  // + 0.4 = 1.3.
  stage.battle.Run(0.9f);
  EXPECT_FALSE(Objectives::Shown(2));
  stage.battle.Run(0.4f);
  EXPECT_FLOAT_EQ(Objectives::Width(2), PanelObjectiveVisibleCampaignStage::kOpenWidth);
  EXPECT_TRUE(Objectives::Rows()[3]->goCompleted->IsActiveSelf());
  // By 2.8 seconds after the change of step the finished row 3 is gone, while row 2, which nobody
  // completed, stays.
  stage.battle.Run(1.5f);
  EXPECT_FALSE(Objectives::Rows()[3]);
  EXPECT_TRUE(Objectives::Rows()[2]);
}

// The longest lines and objectives that the stages have, as a player sees them.
TEST(StoryPictures, AConversationAndTheObjectivesFitTheScreenInBothLanguages) {
  // All three objectives share step 0, so their rows are on the screen together, each with a text
  // of its own. Graphics are switched on because the test takes pictures.
  Objectives stage(
      {0, 0, 0}, {.graphics = true},
      {"story_revazaroriv.border_gather", "story_revazaroriv.valley_destroy", "story_zovezivuzir.colossus_town"});
  // A young town round the speaker.
  for (const auto& [kind, place] :
       {std::pair{"town_center", Vec3(74, 0, 44)}, {"house", Vec3(52, 0, 46)}, {"barracks", Vec3(84, 0, 58)}}) {
    RaiseBuilding(
        Content::Current().Load<SOBuildingCreateCost>(fmt::format("empires/revazaroriv/buildings/{}/cost", kind)), 0,
        place);
  }
  for (const auto& [kind, place] : {std::pair{"hero", Vec2(64, 56)},
                                    {"swordsman", Vec2(61, 54)},
                                    {"swordsman", Vec2(67, 54)},
                                    {"villager", Vec2(60, 59)},
                                    {"spearman", Vec2(66, 52)},
                                    {"archer", Vec2(63, 51)}}) {
    SpawnUnit(kind, 0, place);
  }
  LinkConversationPosition& anchor = stage.Anchor({64, 0, 56});
  anchor.positionOffsetY = 2;  // over the hero's head, as the stages set it
  for (const int locale : {0, 1}) {
    // Locale 0 is Spanish and 1 is English, as the picture names tell. It is set before the line
    // is built and shown.
    Localization::Current().SetLocale(locale);
    WrapperMessage line = stage.Line("story_revazaroriv.border_1", anchor);
    line.localizedUnitName = LocalizedText("story_revazaroriv.aurelio");
    line.colorCharacterName = Color::Rgb(0xF5D37C);
    line.soundContainer = Content::Current().Load<SOSoundContainer>("sounds/dialogue/revazaroriv");
    stage.Start(stage.Conversation({line}));
    const Ref<ConversationTextPopup> popup = stage.Showing();
    stage.battle.RunUntil([&] { return popup->completeCurrentMessage; }, 12);
    stage.battle.Run(0.5f);
    const Image picture = Screenshot(stage.battle, locale == 0 ? "conversation_es" : "conversation_en");
    EXPECT_THAT(LayoutFaults(), testing::IsEmpty());
    // The speaker stands in the middle of the screen, and the board floats above his head: between the two, 262 to 296
    // pixels from the top of the screen (the picture's rows count from the bottom), the line is seen.
    const auto white = [](Color color) { return std::min({color.r, color.g, color.b}) > 0.85f; };
    // From the bottom, the strip covers rows 720 - 296 = 424 to 720 - 262 = 458, and it is 12
    // pixels wide round the middle column 640. A pixel counts as white when its weakest channel is
    // above 0.85. A share of 0.3 is enough because the line is dashed.
    EXPECT_GT(ShareOf(picture, white, Rect{{634, 720 - 296}, {646, 720 - 262}}), 0.3f)
        << "the dashed line shows between the board and the speaker";
    stage.hand.Tap({640, 360});
    // The board has to be gone before the next pass starts a conversation in the other language.
    stage.battle.RunUntil([&] { return !popup; }, 3);
  }
  // The conversations above end on channels of their own, so the stage's channel is raised by hand
  // to unfold the rows.
  Objectives::Channel("seInitialStageConversationEnds").ExecuteEvent();
  stage.battle.Run(0.5f);
  for (const int locale : {0, 1}) {
    Localization::Current().SetLocale(locale);
    Screenshot(stage.battle, locale == 0 ? "objectives_es" : "objectives_en");
    EXPECT_THAT(FaultsBesidesTheLetterbox(), testing::IsEmpty());
  }
  // The first is done: widened, and ticked.
  stage.done[0]->ExecuteEvent();
  // Long enough for the row to widen, but well short of the second or more after which a finished
  // row is removed.
  stage.battle.Run(0.35f);
  Screenshot(stage.battle, "objectives_done");
  EXPECT_THAT(FaultsBesidesTheLetterbox(), testing::IsEmpty());
}

/// A shipped story, and what its stage's scripting raises, in order.
struct ShippedStory {
  // Written without a slash at the end: assets are loaded from the folder plus "/" and a name, and
  // the scene from the folder plus "_scene".
  std::string folder;
  // Names of link assets in the folder. Each one gets an anchor, so a speaker left out here would
  // have no place to speak from.
  std::vector<std::string> speakers;
  std::vector<std::string> objectives;
  // The order matters, since PlayStory raises them one after another. After the last one, every
  // objective has to be done.
  std::vector<std::string> scripting;
  /// Where the scripting's channels are, when not beside the story.
  std::string channels;
};

// A shipped stage is matched to its entry by folder, so a new stage needs an entry here or
// ListEveryStageOfTheShippedCampaigns fails. The last two entries leave channels empty.
const ShippedStory kShippedStories[] = {
    {"campaign/revazaroriv/story/border",
     {"hero", "villager", "enemy"},
     {"gather", "barracks", "train", "hold", "destroy"},
     {"seFoodAndWoodGathered", "seBarracksBuilt", "seLegionariesTrained", "seWavesHeld", "seEnemyTownCenterDestroyed"},
     "campaign/stages/border"},
    {"campaign/revazaroriv/story/escort",
     {"hero", "merchant", "enemy"},
     {"bring", "alive"},
     {"seAmbush", "seVillagersArrived"},
     "campaign/stages/escort"},
    {"campaign/revazaroriv/story/siege",
     {"hero", "villager"},
     {"tower", "hold"},
     {"seTowerBuilt", "seDawn"},
     "campaign/stages/siege"},
    {"campaign/revazaroriv/story/valley",
     {"hero", "ally"},
     {"zones", "destroy"},
     {"seShrinesHeld", "seEnemyTownCenterDestroyed"},
     "campaign/stages/valley"},
    {"campaign/zovezivuzir/story/waking",
     {"hero", "captain", "enemy"},
     {"army", "destroy"},
     {"seArmyRaised", "seVillageDestroyed"}},
    {"campaign/zovezivuzir/story/colossus",
     {"hero", "colossus"},
     {"defeat", "town_stands"},
     {"seColossusAwake", "seColossusFallen"}},
};

/// Reads, or skips where it can, whatever conversations are running. Gives the number of touches that took.
int FinishConversations(Story& story, bool skip) {
  int turn = 0;
  // The board is asked for again on each turn, so a conversation that follows another is finished
  // as well.
  for (; story.Showing(); ++turn) {
    // At 0.4 seconds a turn this is 40 seconds of battle. The failure is recorded and the loop
    // left, so the caller still runs on.
    if (turn == 100) {
      ADD_FAILURE() << "a conversation does not end";
      break;
    }
    // Where the button cannot be reached, a tap in the middle of the screen moves the line on
    // instead.
    if (skip && story.hand.CanReach("Skip")) {
      story.hand.Press("Skip");
    } else {
      story.hand.Tap({640, 360});
    }
    story.battle.Run(0.4f);
  }
  return turn;
}

void PlayStory(const ShippedStory& shipped, bool skip) {
  SCOPED_TRACE(shipped.folder + (skip ? ", skipped" : ", read"));
  Story story({}, shipped.folder + "_scene");
  Content& content = Content::Current();
  for (size_t index = 0; index < shipped.speakers.size(); ++index) {
    // The anchors stand 8 units apart from x = 50, so three speakers are at 50, 58 and 66.
    story.Anchor({50.0f + 8.0f * index, 0, 60}).refSoLinkConversationPosition =
        content.Load<SOLinkConversationPosition>(shipped.folder + "/" + shipped.speakers[index]);
  }
  SOCampaingStage& stage = *PlayerDataFromLobby::Instance->soCampaingStageSelected;
  for (const std::string& objective : shipped.objectives) {
    // The objectives have to be in the stage before the start channel is raised below, as in
    // Objectives.
    stage.arraySoObjectivesCampaingStage.emplace_back(
        content.Load<SOObjectiveCampaingStage>(shipped.folder + "/" + objective));
  }
  Heard opened;
  Objectives::Channel("seInitialStageConversationEnds").Subscribe({&opened, &Heard::Hear});

  Objectives::Channel("seStartCampaingStage").ExecuteEvent();
  story.battle.Step();
  ASSERT_TRUE(story.Showing());
  EXPECT_FALSE(story.HudShown());
  const int touches = FinishConversations(story, skip);
  // One press has to end the whole opening. A second touch would mean that the button was out of
  // reach or left something running.
  if (skip) EXPECT_EQ(touches, 1);
  EXPECT_EQ(opened.times, 1);
  story.battle.Run(0.5f);
  EXPECT_FLOAT_EQ(Objectives::Width(0), PanelObjectiveVisibleCampaignStage::kOpenWidth);

  for (const std::string& channel : shipped.scripting) {
    // For the border story this gives, for instance, campaign/stages/border/seBarracksBuilt, and
    // for waking, which names no channels, campaign/zovezivuzir/story/waking/seArmyRaised.
    content.Load<ScriptableEventEmpty>((shipped.channels.empty() ? shipped.folder : shipped.channels) + "/" + channel)
        .ExecuteEvent();
    story.battle.Run(0.2f);
    // An event may start a conversation, which is finished before the next event is raised. If
    // there is none, the call returns 0 at once.
    FinishConversations(story, skip);
  }
  // A finished row stays for more than a second, so the last ones get time to go before the rows
  // are checked.
  story.battle.Run(3);
  // The conversations started by the scripting must not raise the end of the opening again.
  EXPECT_EQ(opened.times, 1);
  EXPECT_TRUE(story.HudShown());
  EXPECT_FALSE(story.Paused());
  // The same number stands on both sides: the border story with its five objectives has to read
  // 5/5.
  EXPECT_EQ(PanelListObjectivesCampaignStage::Instance->textQuantityObjectiveCompleted->Text(),
            fmt::format("{0}/{0}", shipped.objectives.size()));
  for (size_t row = 0; row < Objectives::Rows().size(); ++row) EXPECT_FALSE(Objectives::Shown(row)) << row;
  Objectives::Channel("seInitialStageConversationEnds").Unsubscribe({&opened, &Heard::Hear});
}

TEST(ShippedStories, ListEveryStageOfTheShippedCampaigns) {
  Rig rig;
  rig.Start();
  for (const Ref<SOCampaingStage>& stage : ShippedStages()) {
    // The first objective is read next, so an empty list has to stop the test here.
    ASSERT_FALSE(stage->arraySoObjectivesCampaingStage.empty()) << stage->ContentId();
    // A stage's objectives are written in its story.
    const std::string& objective = stage->arraySoObjectivesCampaingStage.front()->ContentId();
    // Cuts at the last slash: campaign/revazaroriv/story/border/gather becomes
    // campaign/revazaroriv/story/border, the form used in kShippedStories.
    const std::string folder = objective.substr(0, objective.rfind('/'));
    EXPECT_TRUE(std::ranges::any_of(kShippedStories, [&](const ShippedStory& story) { return story.folder == folder; }))
        << stage->ContentId() << ", whose story is " << folder << ", is missing from kShippedStories";
  }
}

TEST(ShippedStories, OpenEveryStageAndTickOffItsObjectivesReadOrSkipped) {
  for (const ShippedStory& shipped : kShippedStories) {
    // Each of the six stories is played twice, read and then skipped, and each time PlayStory
    // builds a new Story.
    for (const bool skip : {false, true}) PlayStory(shipped, skip);
  }
}

}  // namespace story_tests
}  // namespace varnokast
