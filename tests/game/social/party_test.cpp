#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/core/panels/message_panels.h"
#include "game/shell/loading/panel_loading.h"
#include "game/shell/records/player_data_from_lobby.h"
#include "game/social/friends/friend_rows.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/friends/panel_friends.h"
#include "game/social/matchmaking/find_match.h"
#include "game/social/matchmaking/panel_search_match.h"
#include "game/social/party/container_players_party.h"
#include "game/social/party/friend_messages.h"
#include "game/social/party/friends_messages.h"
#include "game/social/party/friends_party.h"
#include "platform/base/codec.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "platform/online/protocol/paths.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui_rect.h"
#include "support/expect_log.h"
#include "support/friends.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Players at home who are friends, and form parties through the friends screen.
class Party : public testing::Test {
 protected:
  using Player = HomePlayer;

  Player Home(const std::string& profile) { return AtHome(rig, profile); }

  /// Taps a button of the row that shows that player, in the current runtime's friends screen.
  template <class Row = ButtonFriend>
  void PressRow(const Player& player, std::string_view button) {
    Ref<Row> row;
    rig.RunUntil([&] {
      for (const Ref<Row>& shown : Shown<Row>()) {
        if (shown->refMember.id == player.id) row = shown;
      }
      return static_cast<bool>(row);
    });
    Hand(rig).Tap(*row->GetObject().Find(button)->template GetComponent<UiRect>());
  }

  /// Waits for the notice that the current runtime shows, and closes it.
  std::string Notice() {
    rig.RunUntil([] { return PanelInformation::Instance->IsOpen(); });
    const std::string text = Hand(rig).TextOf("PanelInformation/Message");
    Hand(rig).Press("PanelInformation/Accept");
    rig.RunUntil([] { return !PanelInformation::Instance->GetObject().IsActive(); });
    return text;
  }

  /// By touch: `from` opens his friends, invites `to`, who accepts.
  void FormParty(const Player& from, const Player& to) {
    On(*from.runtime);
    Hand(rig).Press("OpenFriends");
    rig.RunUntil([] { return PanelFriends::Instance->IsOpen(); });
    PressRow(to, "InviteToParty");
    EXPECT_EQ(Notice(), "Invitacion a party envida.");
    Hand(rig).Press("PanelFriends/Window/Close");
    On(*to.runtime);
    Hand(rig).Press("PanelInformationDecision/Accept");
    rig.RunUntil([&] { return On(*from.runtime), FriendsParty::Instance->PartyOf2PlayerIsReady(); }, 3);
    EXPECT_EQ(Notice(), to.name + " se ha unido a tu grupo.");
  }

  static std::vector<std::string> PartyOf(const Player& player) {
    On(*player.runtime);
    return FriendsParty::Instance->GetAllPlayersIdsOfParty();
  }

  /// A message as the services carry it from `from`, whatever it says.
  void Send(const Player& from, const Player& to, MessageType kind, std::string payload = {}) {
    On(*from.runtime);
    Await(rig, FriendsService::Current().Message(to.id, {static_cast<uint8_t>(kind), std::move(payload)}));
  }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
};

TEST_F(Party, AnInvitationAcceptedByTouchMakesAPartyWhoseOwnerAloneSearches) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  MakeFriends(rig, ana, ben);
  FormParty(ana, ben);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id, ben.id));
  EXPECT_THAT(PartyOf(ben), ElementsAre(ben.id, ana.id));
  On(*ana.runtime);
  EXPECT_TRUE(FriendsParty::Instance->PartyOwner);
  EXPECT_EQ(Hand(rig).TextOf("PartyBar/Mate/Name"), ben.name);
  // The modes that a party of two cannot play are covered while it lasts.
  const std::vector<std::string> blockers = {"Battle1vs1/PartyBlocker", "BattlePvpAll/PartyBlocker",
                                             "BattleRoyal/PartyBlocker"};
  const auto covered = [&] {
    On(*ana.runtime);
    return std::ranges::count_if(blockers, [](const std::string& path) { return FindByName(path)->IsActive(); });
  };
  Hand(rig).Press("Play");
  rig.Step(2);
  EXPECT_EQ(covered(), 3);
  EXPECT_FALSE(FindByName("Battle2vs2/PartyBlocker")->IsActive());
  On(*ben.runtime);
  EXPECT_FALSE(FriendsParty::Instance->PartyOwner);
  Hand(rig).Press("Play");
  EXPECT_EQ(Notice(), "Solo el líder del grupo puede buscar batalla.");
  // The microphone's switch shows which way it is.
  for (const bool muted : {true, false}) {
    Hand(rig).Press("PartyBar/PartyButtons/MuteMicrophone");
    const ContainerPlayersParty& bar = *ContainerPlayersParty::Instance;
    EXPECT_EQ(bar.IsMuted(), muted);
    EXPECT_EQ(bar.microphoneMute->IsActive(), muted);
    EXPECT_EQ(bar.microphoneUnmute->IsActive(), !muted);
  }

  // A third who invites one of them is told that he is taken.
  const Player cleo = Home("cleo");
  MakeFriends(rig, cleo, ben);
  On(*cleo.runtime);
  Hand(rig).Press("OpenFriends");
  PressRow(ben, "InviteToParty");
  // His answer comes so soon that it may take the place of the notice that the invitation went.
  rig.RunUntil([&] { return Hand(rig).TextOf("PanelInformation/Message") == "Ese jugador ya está en un grupo."; }, 3);

  // Leaving is told to the other, and each is alone again.
  On(*ben.runtime);
  Hand(rig).Press("PartyBar/PartyButtons/LeaveParty");
  rig.RunUntil([&] { return PartyOf(ana).size() == 1; }, 3);
  EXPECT_THAT(PartyOf(ben), ElementsAre(ben.id));
  rig.Step(2);
  EXPECT_EQ(covered(), 0);
}

TEST_F(Party, MessagesFromWhoMayNotSendThemChangeNothing) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  const Player eve = Home("eve");
  MakeFriends(rig, ana, ben);
  MakeFriends(rig, eve, ben);
  MakeFriends(rig, eve, ana);
  FormParty(ana, ben);

  const AllowLog dropped("was dropped");
  const std::string found = ToJson(MessageBattleForPartyFound{"far.test", 7800});
  const std::string self = ToJson(MessageRequestPlayerData{ana.id, ana.name});
  struct Forgery {
    const Player* from;
    const Player* to;
    MessageType kind;
    std::string payload;
  };
  // While Ana's party searches, nobody but the right member ends, turns or hands on its search, and answers to an
  // invitation that nobody sent show nothing.
  On(*ana.runtime);
  Hand(rig).Press("Play");
  Hand(rig).Press("Battle2vs2");
  rig.RunUntil([&] { return On(*ben.runtime), PanelSearchMatch::Instance->IsOpen(); }, 3);
  On(*ana.runtime);
  const std::string searching = Hand(rig).TextOf("PanelSearchMatch/Status");
  const std::vector<Forgery> duringSearch = {
      {&eve, &ben, MessageType::StopSearchMatchInPartyConfirmed, ""},
      {&eve, &ben, MessageType::BattleForPartyFound, found},
      {&eve, &ben, MessageType::InvitedToParty, ToJson(MessageRequestPlayerData{eve.id, eve.name})},
      {&eve, &ana, MessageType::StopSearchMatchInParty, ""},
      {&ben, &ana, MessageType::BattleForPartyFound, found},
      {&eve, &ana, MessageType::InvitePartyDecline, ToJson(MessageRequestPlayerData{eve.id, eve.name})},
      {&eve, &ana, MessageType::PlayerInvitedIsAlreadyInParty, ""},
  };
  for (const Forgery& forgery : duringSearch) Send(*forgery.from, *forgery.to, forgery.kind, forgery.payload);
  rig.Step(3);
  On(*ben.runtime);
  EXPECT_TRUE(PanelSearchMatch::Instance->IsOpen());
  EXPECT_FALSE(PanelInformationDecision::Instance->GetObject().IsActive());
  On(*ana.runtime);
  EXPECT_TRUE(PanelSearchMatch::Instance->IsOpen());
  EXPECT_EQ(Hand(rig).TextOf("PanelSearchMatch/Status"), searching);
  EXPECT_FALSE(PanelInformation::Instance->GetObject().IsActive());
  for (const Player* player : {&ana, &ben}) {
    On(*player->runtime);
    EXPECT_EQ(PlayerDataFromLobby::Instance->port, 0);
  }
  On(*ana.runtime);
  Hand(rig).Press("StopSearch");
  for (const Player* player : {&ana, &ben}) {
    rig.RunUntil([&] { return On(*player->runtime), !PanelSearchMatch::Instance->GetObject().IsActive(); }, 5);
  }

  // And while nobody searches.
  const std::vector<Forgery> forgeries = {
      // Only the owner starts, hands on or ends the search, and Eve is no member; nor is Ben the owner.
      {&eve, &ben, MessageType::StartSearchMatch2vs2, ""},
      {&eve, &ben, MessageType::BattleForPartyFound, found},
      {&eve, &ben, MessageType::StopSearchMatchInPartyConfirmed, ""},
      {&ben, &ana, MessageType::StartSearchMatch2vs2, ""},
      {&ben, &ana, MessageType::BattleForPartyFound, found},
      // Only the mate stops a search or leaves.
      {&eve, &ana, MessageType::StopSearchMatchInParty, ""},
      {&eve, &ana, MessageType::PlayerLeaveParty, self},
      // Only one who was invited accepts, and the party is full anyway; nor does a repeated acceptance count.
      {&eve, &ana, MessageType::InvitePartyAcceptedByFriend, self},
      {&ben, &ana, MessageType::InvitePartyAcceptedByFriend, self},
      // A payload that cannot be read, a battle that is no server, and kinds that do not exist.
      {&ana, &ben, MessageType::BattleForPartyFound, "{\"ip\": 3"},
      {&ana, &ben, MessageType::BattleForPartyFound, ToJson(MessageBattleForPartyFound{"far.test", 70000})},
      {&ana, &ben, MessageType::PlayerLeaveParty, "[]"},
      {&ana, &ben, MessageType{0}, ""},
      {&ana, &ben, MessageType{14}, ""},
  };
  for (const Forgery& forgery : forgeries) Send(*forgery.from, *forgery.to, forgery.kind, forgery.payload);
  rig.Step(3);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id, ben.id));
  EXPECT_THAT(PartyOf(ben), ElementsAre(ben.id, ana.id));
  for (const Player* player : {&ana, &ben}) {
    On(*player->runtime);
    EXPECT_FALSE(PanelSearchMatch::Instance->GetObject().IsActive());
    EXPECT_EQ(PlayerDataFromLobby::Instance->port, 0);
  }
  On(*ana.runtime);
  EXPECT_TRUE(FriendsParty::Instance->PartyOwner);

  // Who is no friend cannot write at all, and a blocked friend is not heard.
  const Player zed = Home("zed");
  On(*zed.runtime);
  const Task<> stranger = FriendsService::Current().Message(ben.id, {3, ""});
  rig.RunUntil([&] { return stranger.Done(); });
  EXPECT_THROW(stranger.Result(), ServiceError);
  On(*ben.runtime);
  Await(rig, FriendsService::Current().AddBlock(ana.id));
  Send(ana, ben, MessageType::StartSearchMatch2vs2);
  rig.Step(3);
  On(*ben.runtime);
  EXPECT_FALSE(PanelSearchMatch::Instance->GetObject().IsActive());
}

/// An answer counts once, and only while the invitation stands; a late acceptance is undone where it was made.
TEST_F(Party, AnInvitationIsGoodUntilItIsAnsweredWithdrawnOrStale) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  MakeFriends(rig, ana, ben);
  const AllowLog dropped("was dropped");
  const auto invite = [&] {
    On(*ana.runtime);
    Hand(rig).Press("OpenFriends");
    rig.RunUntil([] { return PanelFriends::Instance->IsOpen(); });
    PressRow(ben, "InviteToParty");
    EXPECT_EQ(Notice(), "Invitacion a party envida.");
    Hand(rig).Press("PanelFriends/Window/Close");
    On(*ben.runtime);
    rig.RunUntil([] { return PanelInformationDecision::Instance->IsOpen(); }, 3);
  };
  const std::string self = ToJson(MessageRequestPlayerData{ben.id, ben.name});

  // Declined: the refusal is shown once, and an acceptance after it makes no party.
  invite();
  Hand(rig).Press("PanelInformationDecision/Cancel");
  On(*ana.runtime);
  EXPECT_THAT(Notice(), testing::HasSubstr(ben.name));
  Send(ben, ana, MessageType::InvitePartyDecline, self);
  Send(ben, ana, MessageType::InvitePartyAcceptedByFriend, self);
  rig.Step(3);
  On(*ana.runtime);
  EXPECT_FALSE(PanelInformation::Instance->IsOpen());
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id));

  // Answered after more than two minutes: Ben's game took Ana in, and is told that he is not in her party.
  invite();
  rig.Run(130);
  Hand(rig).Press("PanelInformationDecision/Accept");
  rig.RunUntil([&] { return PartyOf(ben).size() == 1; }, 3);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id));

  // Withdrawn: a friend removed is no longer invited.
  invite();
  On(*ana.runtime);
  EXPECT_TRUE(FriendsMessages::Instance->Invited(ben.id));
  Hand(rig).Press("OpenFriends");
  PressRow(ben, "Remove");
  EXPECT_FALSE(FriendsMessages::Instance->Invited(ben.id));
}

/// Two friends invited at once who both accept: the first makes the party, the second is told that it is full and is
/// alone again.
TEST_F(Party, AFullPartyTurnsASecondAcceptanceAway) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  const Player cleo = Home("cleo");
  MakeFriends(rig, ana, ben);
  MakeFriends(rig, ana, cleo);
  const AllowLog dropped("was dropped");
  On(*ana.runtime);
  Hand(rig).Press("OpenFriends");
  rig.RunUntil([] { return PanelFriends::Instance->IsOpen(); });
  for (const Player* invited : {&ben, &cleo}) {
    PressRow(*invited, "InviteToParty");
    EXPECT_EQ(Notice(), "Invitacion a party envida.");
  }
  Hand(rig).Press("PanelFriends/Window/Close");
  for (const Player* invited : {&ben, &cleo}) {
    On(*invited->runtime);
    rig.RunUntil([] { return PanelInformationDecision::Instance->IsOpen(); }, 3);
    Hand(rig).Press("PanelInformationDecision/Accept");
    rig.RunUntil([&] { return On(*ana.runtime), FriendsParty::Instance->PartyOf2PlayerIsReady(); }, 3);
  }
  rig.RunUntil([&] { return PartyOf(cleo).size() == 1; }, 3);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id, ben.id));
  EXPECT_THAT(PartyOf(ben), ElementsAre(ben.id, ana.id));
  EXPECT_THAT(PartyOf(cleo), ElementsAre(cleo.id));
  On(*ana.runtime);
  EXPECT_EQ(Notice(), ben.name + " se ha unido a tu grupo.");
  rig.Step(3);
  EXPECT_FALSE(PanelInformation::Instance->GetObject().IsActive());
}

/// His play button would stay locked in a party that is over where it was formed.
TEST_F(Party, APartnerWhoIsBlockedOrRemovedIsAloneAgainOnBothSides) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  MakeFriends(rig, ana, ben);
  // Each notice names him by the id of his row.
  const std::map<std::string, std::string> notices = {
      {"Block", "Bloqueaste a " + ben.id + " de la lista de amigos."},
      {"Remove", "Eliminaste a " + ben.id + " de la lista de amigos."},
  };
  for (const char* button : {"Block", "Remove"}) {
    FormParty(ana, ben);
    On(*ana.runtime);
    Hand(rig).Press("OpenFriends");
    PressRow(ben, button);
    EXPECT_EQ(Notice(), notices.at(button));
    EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id)) << button;
    rig.RunUntil([&] { return PartyOf(ben).size() == 1; }, 3);
    On(*ana.runtime);
    if (std::string_view(button) == "Block") {
      // Unblocked from his row of the blocked list, he is a friend again.
      Hand(rig).Press("Tabs/BlockedTab");
      PressRow<ButtonFriendBlocked>(ben, "Unblock");
      EXPECT_EQ(Notice(), "Desbloqueaste a " + ben.id + " de la lista de amigos.");
      rig.RunUntil([&] { return FriendsList::Instance->GetIfThisPlayerIdIsFriend(ben.id); }, 3);
    }
    Hand(rig).Press("PanelFriends/Window/Close");
    rig.RunUntil([] { return !PanelFriends::Instance->GetObject().IsActive(); });
  }
}

TEST_F(Party, APartnerWhoGoesOfflineLeavesThePartyAndStopsItsSearch) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  MakeFriends(rig, ana, ben);
  FormParty(ana, ben);
  On(*ana.runtime);
  Hand(rig).Press("Play");
  Hand(rig).Press("Battle2vs2");
  rig.RunUntil([&] { return On(*ben.runtime), PanelSearchMatch::Instance->IsOpen(); }, 3);

  // Ben's game is gone: once the services count him offline, Ana's party and search end.
  services.reachable = false;
  rig.Run(static_cast<float>(services->configuration.push.offlineAfterSeconds) / 2);
  services.reachable = true;
  On(*ben.runtime);
  Authentication::Current().onSignedOut.Raise();
  rig.RunUntil([&] { return PartyOf(ana).size() == 1; }, 20);
  On(*ana.runtime);
  rig.RunUntil([] { return !PanelSearchMatch::Instance->GetObject().IsActive(); }, 5);
  EXPECT_EQ(PlayerDataFromLobby::Instance->port, 0);
}

/// A game closed and started again at once never counts as offline: its party ends all the same, on the other
/// side and in the services, so that neither a search nor an invitation takes the restarted player for a mate.
TEST_F(Party, AMateWhoseGameIsStartedAnewIsOutOfThePartyOnBothSides) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  MakeFriends(rig, ana, ben);
  FormParty(ana, ben);
  ASSERT_TRUE(services->friends.InPartyWith(ana.id, ben.id));

  const double closedAt = rig.UnixTime();
  rig.Stop(*ben.runtime);
  const Player again = Home("ben");
  ASSERT_EQ(again.id, ben.id);
  rig.RunUntil([&] { return PartyOf(ana).size() == 1; }, 3);
  EXPECT_LT(rig.UnixTime() - closedAt, services->configuration.push.offlineAfterSeconds)
      << "his new game ended the party, before he could count as offline";
  EXPECT_FALSE(services->friends.InPartyWith(ana.id, ben.id));
  EXPECT_FALSE(services->friends.InPartyWith(ben.id, ana.id));
  On(*ana.runtime);
  rig.Step(2);
  EXPECT_FALSE(FindByName("PartyBar/Mate")->IsActive());

  // They can make up again.
  FormParty(ana, again);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id, ben.id));
  EXPECT_TRUE(services->friends.InPartyWith(ana.id, ben.id));
}

/// What a mate does while the player is away in a campaign battle is heard once he is home again: a party that was
/// joined or left then is shown to him, and searched for, as it stands on the mate's side.
TEST_F(Party, AMateWhoJoinsOrLeavesDuringACampaignBattleIsSoWhenThePlayerComesHome) {
  const Player ana = Home("ana");
  const Player ben = Home("ben");
  MakeFriends(rig, ana, ben);
  On(*ana.runtime);
  std::vector<MessageType> heard;
  FriendsService::Current().onMessageReceived.Add(
      [&heard](const FriendMessage& message) { heard.push_back(MessageType{message.message.messageType}); });
  const auto hears = [&](MessageType kind) { return std::ranges::count(heard, kind) > 0; };
  Hand hand(rig);
  const auto playStage = [&] {
    On(*ana.runtime);
    rig.RunUntil([&] {
      On(*ana.runtime);
      return FindByName("Stage1") && FindByName("Nature") && FindByName("Nature")->IsActive();
    });
    rig.Run(2.5f);
    hand.TapWorld(FindByName("Stage1")->Position());
    rig.RunUntil([&] { return On(*ana.runtime), FindByName("PanelStageDescription")->IsActive(); });
    rig.Run(0.5f);
    hand.Press("Tier1");
    rig.RunUntil([&] { return On(*ana.runtime), WaitingStartGame::BattleHasStarted(); }, 60);
    heard.clear();
  };
  const auto leaveStage = [&] {
    On(*ana.runtime);
    ASSERT_FALSE(Scenes().Find("LobbyScene"));
    hand.Press("Skip");
    rig.Run(2);
    hand.Press("PlayerSide/Surrender");
    hand.Press("PanelConfirmation/Accept");
    rig.RunUntil([&] { return On(*ana.runtime), hand.CanReach("PanelBattleLoserCampaing/Leave"); }, 15);
    hand.Press("PanelBattleLoserCampaing/Leave");
    rig.RunUntil([&] {
      On(*ana.runtime);
      return Scenes().Find("LobbyScene") && !PanelLoading::Instance->GetObject().IsActive();
    });
  };

  // Ana invites Ben and goes to play a stage; he accepts while she plays.
  hand.Press("OpenFriends");
  rig.RunUntil([] { return PanelFriends::Instance->IsOpen(); });
  PressRow(ben, "InviteToParty");
  EXPECT_EQ(Notice(), "Invitacion a party envida.");
  Hand(rig).Press("PanelFriends/Window/Close");
  rig.RunUntil([&] { return On(*ana.runtime), !PanelFriends::Instance->GetObject().IsActive(); });
  hand.Press("Play");
  hand.Press("Campaign");
  rig.Run(0.5f);
  FindByName("CampaignCards")->Child(0).name = "FirstCampaign";
  hand.Press("FirstCampaign/OpenScrollMap");
  playStage();
  On(*ben.runtime);
  rig.RunUntil([&] { return On(*ben.runtime), PanelInformationDecision::Instance->IsOpen(); }, 3);
  Hand(rig).Press("PanelInformationDecision/Accept");
  rig.RunUntil([&] { return hears(MessageType::InvitePartyAcceptedByFriend); }, 5);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id)) << "nothing of the party changes in the battle";
  leaveStage();
  rig.RunUntil([&] { return PartyOf(ana).size() == 2; }, 3);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id, ben.id));
  EXPECT_TRUE(FriendsParty::Instance->PartyOwner);
  EXPECT_THAT(PartyOf(ben), ElementsAre(ben.id, ana.id));
  On(*ana.runtime);
  EXPECT_EQ(Notice(), ben.name + " se ha unido a tu grupo.");

  // She plays again, and Ben leaves meanwhile.
  hand.Press("Claim");
  playStage();
  On(*ben.runtime);
  Hand(rig).Press("PartyBar/PartyButtons/LeaveParty");
  rig.RunUntil([&] { return hears(MessageType::PlayerLeaveParty); }, 5);
  EXPECT_THAT(PartyOf(ana), ElementsAre(ana.id, ben.id));
  leaveStage();
  rig.RunUntil([&] { return PartyOf(ana).size() == 1; }, 3);
  EXPECT_THAT(PartyOf(ben), ElementsAre(ben.id));
}

}  // namespace
}  // namespace varnokast
