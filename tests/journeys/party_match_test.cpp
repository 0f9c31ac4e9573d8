// Two friends form a party and play two against two on one team, against two others: phones of the rig that reach
// the real services and the battle server that they launch over the network, as a game does.

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/party/friends_party.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/hosting/battle_launch.h"
#include "platform/online/hosting/services_folder.h"
#include "platform/online/web/curl_transport.h"
#include "platform/online/web/web.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

struct Phone {
  Runtime* runtime = nullptr;
  std::string id;
  std::string name;
};

TEST(PartyMatch, TwoFriendsInAPartyPlayOnOneTeamAndComeHomeToTheirParty) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  const ServicesFolder files(folder.Path());
  const auto log = [&] { return ReadFile(files.File("services.log")).value_or(""); };

  Rig rig;
  // The battle server keeps real time, so the phones do too.
  const auto started = std::chrono::steady_clock::now();
  rig.onFrame.Add([&](float) { std::this_thread::sleep_until(started + std::chrono::duration<double>(rig.Now())); });
  std::vector<Phone> phones;
  for (const char* profile : {"ana", "ben", "cleo", "dario"}) {
    Phone phone{&LaunchGameOnline(rig, services.Url(), profile)};
    WaitForHome(rig);
    phone.id = Authentication::Current().PlayerId();
    phone.name = Authentication::Current().PlayerName();
    phones.push_back(phone);
  }
  const Phone& ana = phones[0];
  const Phone& ben = phones[1];

  // Ana asks for Ben by his name; Ben accepts; each sees the other online.
  On(*ana.runtime);
  Hand(rig).Press("OpenFriends");
  Hand(rig).Press("Nickname");
  Hand(rig).Type(ben.name);
  Hand(rig).Press("AddFriend");
  Hand(rig).Press("PanelInformation/Accept");
  On(*ben.runtime);
  Hand(rig).Press("OpenFriends");
  Hand(rig).Press("RequestsTab");
  Hand(rig).Press("Incoming/Accept");
  for (const Phone* phone : {&ana, &ben}) {
    const std::string& other = phone == &ana ? ben.id : ana.id;
    rig.RunUntil([&] {
      On(*phone->runtime);
      const std::vector<Member> friends = FriendsList::Instance->GetAllFriends();
      return friends.size() == 1 && friends[0].id == other && friends[0].presence.availability == Availability::Online;
    });
  }

  // Ben invites Ana to his party, and she joins.
  Hand(rig).Press("Tabs/FriendsTab");
  Hand(rig).Press("Friend/InviteToParty");
  Hand(rig).Press("PanelInformation/Accept");
  Hand(rig).Press("PanelFriends/Window/Close");
  On(*ana.runtime);
  Hand(rig).Press("PanelInformationDecision/Accept");
  Hand(rig).Press("PanelFriends/Window/Close");
  rig.RunUntil([&] { return On(*ben.runtime), FriendsParty::Instance->PartyOf2PlayerIsReady(); });
  Hand(rig).Press("PanelInformation/Accept");

  // The other two search alone; then Ben searches for his party.
  for (const Phone* phone : std::initializer_list<const Phone*>{&phones[2], &phones[3], &ben}) {
    On(*phone->runtime);
    Hand(rig).Press("Play");
    Hand(rig).Press("Battle2vs2");
  }
  rig.RunUntil(
      [&] {
        return std::ranges::all_of(
            phones, [](const Phone& phone) { return On(*phone.runtime), WaitingStartGame::BattleHasStarted(); });
      },
      120);

  // Its server was told of two teams of two, with the friends on one of them.
  std::vector<BattleLaunch> launches;
  for (const auto& entry : std::filesystem::directory_iterator(files.File("battle-start-files"))) {
    if (const auto launch = FromJson<BattleLaunch>(ReadFile(entry.path().string()).value_or(""))) {
      launches.push_back(*launch);
    }
  }
  ASSERT_EQ(launches.size(), 1u) << log();
  const BattleLaunch& launch = launches[0];
  ASSERT_EQ(launch.roster.size(), 4u);
  EXPECT_EQ(launch.Find(ana.id)->team, launch.Find(ben.id)->team);
  EXPECT_EQ(launch.Find(phones[2].id)->team, launch.Find(phones[3].id)->team);
  EXPECT_NE(launch.Find(ana.id)->team, launch.Find(phones[2].id)->team);

  // The other two give up, and everybody goes home: the friends to their party.
  for (const Phone* loser : {&phones[2], &phones[3]}) {
    On(*loser->runtime);
    Hand(rig).Press("Surrender");
    Hand(rig).Press("PanelConfirmation/Accept");
  }
  for (const Phone& phone : phones) {
    On(*phone.runtime);
    Hand(rig).Press(phone.runtime == ana.runtime || phone.runtime == ben.runtime ? "PanelBattleWinnerOnline/Leave"
                                                                                 : "PanelBattleLoserOnline/Leave");
  }
  for (const Phone* friendOf : {&ana, &ben}) {
    On(*friendOf->runtime);
    Hand(rig).Press("Claim");
    EXPECT_THAT(FriendsParty::Instance->GetAllPlayersIdsOfParty(), testing::UnorderedElementsAre(ana.id, ben.id));
    rig.RunUntil([] { return FindByName("PartyBar/Mate")->IsActive(); });
  }
  for (const Phone& phone : phones) rig.Stop(*phone.runtime);
  EXPECT_THAT(log(), testing::Not(testing::HasSubstr(" error "))) << log();
}

}  // namespace
}  // namespace varnokast
