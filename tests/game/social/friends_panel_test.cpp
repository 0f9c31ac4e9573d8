/*
 * Drives the friends panel by touch in Ana's running game while other accounts act on it through
 * runtimes of their own, all over the same test services. Whatever is read through Current() or
 * Instance belongs to the runtime last started or selected with On, so the helpers change the
 * runtime as a side effect and the tests select Ana's again before they look at her screen. What
 * one account does reaches another as the rig's time runs, hence the steps and waits in between.
 * The last test needs no game and checks how a name is shortened for display.
 */
#include "game/core/panels/message_panels.h"
#include "game/social/friends/friend_rows.h"
#include "game/social/friends/panel_friends.h"
#include "game/social/friends/panel_notify_new_connections.h"
#include "game/social/friends/shown_name.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/friends_service.h"
#include "platform/online/client/push_events.h"
#include "platform/online/protocol/paths.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/ui_text_field.h"
#include "platform/ui/controls/ui_toggle.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/expect_log.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// Ana's game at home, and other players who are only accounts, each with his own runtime.
class FriendsPanel : public testing::Test {
 protected:
  // Requests are sent to the name and rows show it, while blocks and lists of members go by the
  // id, so both are kept.
  struct Player {
    Runtime* runtime = nullptr;
    std::string id;
    std::string name;
  };

  template <class T>
  T Await(Task<T> task) {
    // The result is read once the task is done, and nothing but the rig's time moves in the
    // meantime. A task that waits for a touch would never finish here.
    rig.RunUntil([&] { return task.Done(); });
    return task.Result();
  }

  void SetUp() override {
    ana.runtime = &LaunchGame(rig, "ana");
    // Home is awaited before the id and the name are read, as both come from the signed-in player.
    WaitForHome(rig);
    ana.id = Authentication::Current().PlayerId();
    ana.name = Authentication::Current().PlayerName();
  }

  /// Online while his stream is open; without one he counts as offline.
  Player Account(const std::string& name, bool online) {
    Player player{&rig.Start(name)};
    services.Attach(*player.runtime);
    Authentication& me = Authentication::Current();
    Await(me.SignInAnonymously(true));
    player.id = me.PlayerId();
    // The name kept is the one the call returns, not the one asked for. Requests and expected rows
    // use it later, so they still match if the service changes it.
    player.name = Await(me.UpdatePlayerName(name));
    if (online) {
      PushEvents::Current().Start();
      rig.RunUntil([] { return PushEvents::Current().IsOpen(); });
    }
    return player;
  }

  // Leaves that player's runtime selected, so a look at Ana's screen afterwards needs On first.
  FriendsService& As(const Player& player) {
    On(*player.runtime);
    return FriendsService::Current();
  }

  // There is no separate step of accepting: the second request, from the other side, answers the
  // first. The other player's runtime stays selected at the end.
  void MakeFriends(const Player& other) {
    Await(As(ana).AddFriendByName(other.name));
    Await(As(other).AddFriendByName(ana.name));
  }

  void OpenFriends() {
    On(*ana.runtime);
    Hand(rig).Press("OpenFriends");
    rig.RunUntil([] { return PanelFriends::Instance->IsOpen(); });
    Settle();
  }

  /// Rows come one a frame; these lists are short.
  void Settle() { rig.Step(30); }

  // Reads the rows shown in the selected runtime, in the order Shown gives them, so most callers
  // compare without regard to order.
  template <class Row>
  static std::vector<std::string> RowsOf() {
    std::vector<std::string> names;
    for (const Ref<Row>& row : Shown<Row>()) names.push_back(row->refMember.profileName);
    return names;
  }

  /// The rows of the requests' tab, from the top down, as "in" or "out" and the name.
  static std::vector<std::string> RequestRows() {
    std::vector<std::string> rows;
    // Walks the container itself rather than what is shown, so the list can be read while another
    // tab covers it. A child with neither component is passed over.
    for (const SceneObject* child : PanelFriends::Instance->transformContainerFriendRequest->Children()) {
      if (const Ref<ButtonIncomingFriendRequest> incoming = child->GetComponent<ButtonIncomingFriendRequest>()) {
        rows.push_back("in " + incoming->refMember.profileName);
      } else if (const Ref<ButtonOutgoingFriendRequest> outgoing = child->GetComponent<ButtonOutgoingFriendRequest>()) {
        rows.push_back("out " + outgoing->refMember.profileName);
      }
    }
    return rows;
  }

  std::string Notice() {
    rig.RunUntil([] { return PanelInformation::Instance->IsOpen(); });
    const std::string text = Hand(rig).TextOf("PanelInformation/Message");
    // The text is read before the panel is dismissed, and the wait below lasts until the panel's
    // object is inactive. Otherwise the next call could take this notice, still closing, for its
    // own.
    Hand(rig).Press("PanelInformation/Accept");
    rig.RunUntil([] { return !PanelInformation::Instance->GetObject().IsActive(); });
    return text;
  }

  Rig rig;
  // Drawn from the rig, so it must be declared after it: members are initialized in the order of
  // their declaration.
  TestServices& services = rig.Shared<TestServices>();
  Player ana;
};

TEST_F(FriendsPanel, ShowsEachListInItsOwnTabWithTheFriendsTabFirst) {
  const Player ben = Account("Benjamin", true);
  const Player cleo = Account("Cleopatra", false);
  const Player dora = Account("Dorotea", true);
  const Player eli = Account("Eliseo", true);
  const Player fay = Account("Fayna", true);
  const Player gus = Account("Gustavo", true);
  MakeFriends(ben);
  MakeFriends(cleo);
  Await(As(ana).AddBlock(dora.id));
  Await(As(eli).AddFriendByName(ana.name));
  Await(As(ana).AddFriendByName(fay.name));
  Await(As(gus).AddFriendByName(ana.name));
  rig.Step(3);
  // The home screen's friends button tells of the requests, too.
  On(*ana.runtime);
  EXPECT_TRUE(FindByName("OpenFriends/Badge")->IsActive());

  OpenFriends();
  ASSERT_THAT(RowsOf<ButtonFriend>(), UnorderedElementsAre(ben.name, cleo.name));
  // Each friend's presence picks its icon, the sixth for one who is offline.
  for (const Ref<ButtonFriend>& row : Shown<ButtonFriend>()) {
    const size_t icon = row->refMember.id == ben.id ? 1 : 5;
    EXPECT_EQ(row->imageConectionStatus->sprite, row->arraySpritesConnectionStatus[icon]) << row->refMember.profileName;
  }
  // Two requests came that the player has not looked at.
  EXPECT_EQ(Hand(rig).TextOf("RequestsTab/Badge/Count"), "2");

  Hand(rig).Press("Tabs/RequestsTab");
  Settle();
  EXPECT_THAT(RequestRows(), UnorderedElementsAre("in " + eli.name, "in " + gus.name, "out " + fay.name));
  EXPECT_EQ(RequestRows().back(), "out " + fay.name) << "the requests received come first";
  // Opening the tab counts as having looked at the requests, which puts out both the tab's badge
  // and the home screen's.
  EXPECT_FALSE(Hand(rig).CanReach("RequestsTab/Badge"));
  EXPECT_FALSE(FindByName("OpenFriends/Badge")->IsActive());
  Hand(rig).Press("Tabs/BlockedTab");
  Settle();
  EXPECT_THAT(RowsOf<ButtonFriendBlocked>(), ElementsAre(dora.name));
  EXPECT_TRUE(RowsOf<ButtonFriend>().empty());

  // A request that comes while its tab is hidden leaves that list as it was, and lights the badge.
  const Player hal = Account("Hilario", true);
  Await(As(hal).AddFriendByName(ana.name));
  rig.Step(3);
  On(*ana.runtime);
  Settle();
  EXPECT_EQ(RequestRows().size(), 3u);
  // The list will hold three requests received, but Eliseo's and Gustavo's were looked at before,
  // so Hilario's alone is counted.
  EXPECT_EQ(Hand(rig).TextOf("RequestsTab/Badge/Count"), "1");

  // Opened again, the panel shows the friends, whatever tab was shown last.
  Hand(rig).Press("PanelFriends/Window/Close");
  rig.RunUntil([] { return !PanelFriends::Instance->GetObject().IsActive(); });
  OpenFriends();
  EXPECT_TRUE(PanelFriends::Instance->toggleFriendList->IsOn());
  EXPECT_THAT(RowsOf<ButtonFriend>(), UnorderedElementsAre(ben.name, cleo.name));
  Hand(rig).Press("Tabs/RequestsTab");
  Settle();
  EXPECT_THAT(RequestRows(),
              UnorderedElementsAre("in " + eli.name, "in " + gus.name, "in " + hal.name, "out " + fay.name));
  EXPECT_EQ(RequestRows().back(), "out " + fay.name);
}

TEST_F(FriendsPanel, ASecondRefreshStopsTheFirstOnesFillSoThatNoRowAppearsTwice) {
  std::vector<std::string> names;
  for (const char* name : {"Benjamin", "Cleopatra", "Dorotea", "Eliseo", "Fayna", "Gustavo"}) {
    const Player friendly = Account(name, true);
    MakeFriends(friendly);
    names.push_back(friendly.name);
  }
  OpenFriends();
  ASSERT_THAT(RowsOf<ButtonFriend>(), UnorderedElementsAreArray(names));
  // The first fill has put two rows when the second begins.
  PanelFriends::Instance->RefreshAll();
  // At one row a frame, two steps leave four of the six friends still to come. A first fill left
  // running would add those four beside the six of the second.
  rig.Step(2);
  PanelFriends::Instance->RefreshAll();
  Settle();
  EXPECT_THAT(RowsOf<ButtonFriend>(), UnorderedElementsAreArray(names));
}

TEST_F(FriendsPanel, AddsAFriendByANameOfAtLeastFourCharacters) {
  const Player ben = Account("Benjamin", true);
  OpenFriends();
  const AllowLog refused("SendFriendRequestUsingPlayerName Failed");
  const auto add = [&](const std::string& typed) {
    // The field is emptied first, or the typed name would be added to what the last attempt left
    // in it.
    PanelFriends::Instance->inputFieldNickname->SetText("");
    Hand(rig).Press("FriendsPane/Add/Nickname");
    Hand(rig).Type(typed);
    Hand(rig).Press("FriendsPane/Add/AddFriend");
    return Notice();
  };
  EXPECT_EQ(add("Ben"), "El nombre es demasiado corto.");
  // The short name is turned down in the game itself, before any request goes out.
  EXPECT_EQ(services.CallsTo(paths::kAddFriend), 0);
  EXPECT_THAT(add("Nadie#0000"), HasSubstr("SendFriendRequestUsingPlayerName Failed"));
  EXPECT_EQ(add(ben.name), "Solicitud de amistad enviada a " + ben.name + ".");
  Hand(rig).Press("Tabs/RequestsTab");
  Settle();
  EXPECT_THAT(RequestRows(), ElementsAre("out " + ben.name));
}

/// Each friend who comes online is announced by a notice of his own, below those still shown, for two seconds.
TEST_F(FriendsPanel, FriendsWhoComeOnlineAreAnnouncedEachForTwoSeconds) {
  std::vector<Player> friends;
  for (const char* name : {"Benjamin", "Cleopatra", "Dorotea"}) {
    friends.push_back(Account(name, false));
    MakeFriends(friends.back());
  }
  rig.Step(3);
  const auto announced = [&] {
    On(*ana.runtime);
    std::vector<std::pair<std::string, float>> notices;  ///< name and height on the screen
    for (const Ref<PanelFriendConnectedNotification>& notice : Shown<PanelFriendConnectedNotification>()) {
      // A notice on its way out can still be on the screen, but its time is over, so it is not
      // counted.
      if (notice->IsClosing()) continue;
      notices.emplace_back(notice->textPlayerName->Text(), notice->GetComponent<UiRect>()->ScreenRect().Center().y);
    }
    return notices;
  };
  // The three come half a second apart, so after the loop their notices are about 1.5, 1.0 and 0.5
  // seconds old. The 0.8 seconds added below make that 2.3, 1.8 and 1.3, and Benjamin's alone is
  // past two seconds.
  for (const Player& comer : friends) {
    On(*comer.runtime);
    PushEvents::Current().Start();
    rig.Run(0.5f);
  }
  const std::vector<std::pair<std::string, float>> all = announced();
  ASSERT_EQ(all.size(), 3u);
  for (size_t index = 0; index < all.size(); ++index) {
    EXPECT_EQ(all[index].first, friends[index].name);
    if (index > 0)
      EXPECT_NE(all[index].second, all[index - 1].second) << "notices are stacked, not laid over each other";
  }
  // Benjamin's has had its two seconds; the others not yet.
  rig.Run(0.8f);
  std::vector<std::string> left;
  for (const auto& [name, height] : announced()) left.push_back(name);
  EXPECT_THAT(left, ElementsAre(friends[1].name, friends[2].name));
  rig.Run(1.5f);
  EXPECT_TRUE(announced().empty());
  rig.Run(1);
  On(*ana.runtime);
  // Closed notices must also leave the container, not merely stop being shown, so that they take
  // no room from later ones.
  EXPECT_TRUE(PanelNotifyNewConnections::Instance->transformContainerFriendsConnected->Children().empty());

  // One who goes offline is not announced.
  On(*friends[0].runtime);
  Authentication::Current().onSignedOut.Raise();
  const auto offline = [&] {
    for (const Member& member : As(ana).Lists().friends) {
      if (member.id == friends[0].id) return member.presence.availability == Availability::Offline;
    }
    return false;
  };
  // The services count a player offline after a delay, so the wait allows twice that. Ana's list
  // must show him offline before the lack of a notice proves anything.
  rig.RunUntil(offline, static_cast<float>(services->configuration.push.offlineAfterSeconds) * 2);
  EXPECT_TRUE(announced().empty());
}

TEST(ShownName, DropsMarkupAndCutsBetweenCharacters) {
  struct Case {
    std::string name;
    // Counts bytes, not characters. "Peña" has five, as "ñ" takes two: a limit of 3 falls inside
    // "ñ" and gives "Pe", while 4 gives "Peñ".
    size_t longest;
    std::string shown;
  };
  // Just the angle brackets are dropped. The words between them stay, so a tag turns into plain
  // text and can no longer style the label.
  const std::vector<Case> cases = {
      {"Ana#1234", 40, "Ana#1234"},
      {"<color=red>Ana</color>", 40, "color=redAna/color"},
      {"Abcdef", 4, "Abcd"},
      // A cut inside "ñ" or inside a four-byte character keeps the whole of the one before.
      {"Peña", 3, "Pe"},
      {"Peña", 4, "Peñ"},
      {"ab\xF0\x9F\x98\x80", 5, "ab"},
      {"ab\xF0\x9F\x98\x80", 6, "ab\xF0\x9F\x98\x80"},
  };
  for (const Case& tried : cases) EXPECT_EQ(ShownName(tried.name, tried.longest), tried.shown) << tried.name;
}

}  // namespace
}  // namespace varnokast
