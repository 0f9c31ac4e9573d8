// Two friends form a party and play two against two on one team, against two others, one of whom goes home before
// his mate gives up: phones of the rig that reach the real services and the battle server that they launch over the
// network, as a game does.

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "game/account/records/battle_results.h"
#include "game/battle_setup/start_gate/waiting_start_game.h"
#include "game/core/panels/message_panels.h"
#include "game/progression/rewards/panel_rewards_from_battle.h"
#include "game/social/friends/friends_lists.h"
#include "game/social/party/friends_party.h"
#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "platform/localization/localized_text.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/hosted_services.h"
#include "platform/online/hosting/battle_launch.h"
#include "platform/online/hosting/services_folder.h"
#include "platform/online/web/curl_transport.h"
#include "platform/online/web/web.h"
#include "services/storage/database.h"
#include "support/hand.h"
#include "support/home_screen.h"
#include "support/pictures.h"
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
    if (std::string_view(profile) == "cleo") AddGraphics();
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

  // The other two give up, one after the other. Cleo leaves as soon as she is beaten, while Dario plays on: she is told
  // that what she earns is paid when the battle ends, not shown a reward of nothing.
  const Phone& cleo = phones[2];
  On(*cleo.runtime);
  Hand(rig).Press("Surrender");
  Hand(rig).Press("PanelConfirmation/Accept");
  Hand(rig).Press("PanelBattleLoserOnline/Leave");
  WaitForHome(rig);
  rig.RunUntil([] { return PanelInformation::Instance->IsOpen() || PanelRewardsFromBattle::Instance->IsOpen(); }, 10);
  rig.Run(1);
  Screenshot(rig, "home-after-an-early-defeat");
  EXPECT_EQ(Hand(rig).TextOf("PanelInformation/Message"), LocalizedText("rewards.paid_when_battle_ends").Get());
  EXPECT_FALSE(PanelRewardsFromBattle::Instance->IsOpen());
  Hand(rig).Press("PanelInformation/Accept");
  On(*phones[3].runtime);
  Hand(rig).Press("Surrender");
  Hand(rig).Press("PanelConfirmation/Accept");
  for (const Phone& phone : phones) {
    if (&phone == &cleo) continue;
    On(*phone.runtime);
    Hand(rig).Press(phone.runtime == ana.runtime || phone.runtime == ben.runtime ? "PanelBattleWinnerOnline/Leave"
                                                                                 : "PanelBattleLoserOnline/Leave");
  }
  // And so she is, as a loser: the team's result pays her, rated and with her share of coins and experience.
  const auto reply = Database(folder.Path() + "/services.sqlite").Text("SELECT reply FROM battle_results", {});
  ASSERT_TRUE(reply) << log();
  const std::vector<PlayerDataResponse> losers = FromJson<BattleResultsResponse>(*reply).value().losingPlayerData;
  const auto paid = std::ranges::find(losers, cleo.id, &PlayerDataResponse::playerId);
  ASSERT_NE(paid, losers.end());
  EXPECT_GT(paid->experienceGet, 0);
  EXPECT_GT(paid->softCurrencyGet, 0);
  EXPECT_LT(paid->eloGet, 0);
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
