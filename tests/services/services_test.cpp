/*
 * Checks accounts, tokens, saved records and matchmaking by running the client's calls against
 * test services, and in places by handing raw requests straight to their handler. SignIn and Open
 * start a game and make it the current one, On goes back to an earlier one, and Me, Module and the
 * ticket calls act for whichever is current. Refused gives the status of a call, which is 200 when
 * it was accepted. Tests move the clock with SkipAhead and the frames with rig.Step or rig.Run, so
 * the order of these calls decides who asks and when.
 */
#include "game/account/records/pending_changes.h"
#include "platform/base/codec.h"
#include "platform/online/client/cloud.h"
#include "platform/online/client/device_secret.h"
#include "platform/online/client/lobbies.h"
#include "platform/online/client/matchmaking.h"
#include "platform/online/client/platform_sign_in.h"
#include "platform/online/client/remote_configuration.h"
#include "platform/online/trust/battle_ticket.h"
#include "platform/scene/preferences.h"
#include "services/online.h"
#include "support/expect_log.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {
namespace {

// The services read stored records and write their replies without the tree of nodes.
TEST(PlayerRecordJson, IsReadAndWrittenDirectlyAsThroughTheTree) {
  // The text nests lists in lists and holds empty lists and empty objects, so both readers must
  // also agree on what a field becomes when it is left out.
  const std::string stored =
      R"({"wrapperPlayerProfileConfiguration":{"playerNickname":"Ana#1234",)"
      R"("playerProfileIconIndex":3},"wrapperPlayerCosmetics":{"playerBattleArrivalAnimationIndex":2,)"
      R"("wrapperPlayerCustomizedStandard":{"flagIndex":1,"standardIconIndex":4},"listWrapperEmpireCosmetics":[)"
      R"({"empireCustomColor":"12AB34","indexUnitSelectedAsCaptain":1,"unitCaptainLevelIndex":2,)"
      R"("dictionaryDefault_OwnerNameObjectTypeName_ObjectCloudInventoryId":{"KnightHelmet":"helmet_01"},)"
      R"("dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId":{"KnightHelmet":"helmet_07"}},{}]},)"
      R"("wrapperPlayerBattleStatistics":{"quantityBattlesPlayed":5,"quantityBattlesWin":2,"eloBattle1vs1":1010,)"
      R"("eloBattle2vs2":990,"eloBattle4vsAll":1200,"listWrapperPlayedPlayerBattle":[{"lengthBattleInSeconds":600,)"
      R"("listWinnersPlayers":["p1"],"listWrapperPlayerStatisticsInBattle":[{"playerNickname":"Ana#1234",)"
      R"("selectedEmpireIndex":1,"listQuantityResourceWoodCollected":[10,20],"listQuantityResourceGoldCollected":[5],)"
      R"("listQuantityResourceFoodCollected":[],"listQuantitySOUnitTypeVillagerCreated":["1"],)"
      R"("listQuantitySOUnitTypeHeroCreated":["0"],"listQuantityUnitKilled":["3"]}]}]},)"
      R"("wrapperCurrentQuestsPlayer":{"listWrapperQuestsDaily":[{"questId":7,"currentProgress":2,)"
      R"("assignedDateTime":"2026-12-29T10:00:00Z","expirationTimeInHours":24,"listWrapperQuestGoalTier":[)"
      R"({"goalTier":3,"claimed":true,"listObjectIdsRewardAtTier":["gold_100"]}]}],"listWrapperQuestsSeason":[{}]}})";
  const std::optional<WrapperPlayerCloudData> direct = direct_json::TryRead<WrapperPlayerCloudData>(stored);
  const std::optional<WrapperPlayerCloudData> tree = json_detail::ReadThroughTree<WrapperPlayerCloudData>(stored);
  ASSERT_TRUE(direct && tree);
  // This compares reading and writing together. The next line writes both records through the
  // tree, so a difference there can only come from the reading.
  EXPECT_EQ(ToJson(*direct), WriteJson(ToNode(*tree)));
  EXPECT_EQ(WriteJson(ToNode(*direct)), WriteJson(ToNode(*tree)));
}

TEST_F(Online, AnAccountAndItsNameLastAcrossRunsAndAWipeOfThePreferences) {
  Runtime& first = SignIn("ana");
  const std::string id = Me().PlayerId();
  // A new account already has a name: letters, a hash sign and four digits.
  EXPECT_THAT(Await(Me().FetchPlayerName()), testing::MatchesRegex("[A-Za-z]+#[0-9]{4}"));
  const std::string name = Await(Me().UpdatePlayerName("Doña_Ana"));
  // The player chooses only the part before the hash sign; the services add the rest, which is why
  // the full name is kept for the comparison in the second run.
  EXPECT_THAT(name, testing::StartsWith("Doña_Ana#"));
  EXPECT_EQ(Record().wrapperPlayerCosmetics.listWrapperEmpireCosmetics.size(), 2u);
  // With the preferences gone, the second run can only find the account through something kept
  // elsewhere. Were the identity stored there, it would get a new id.
  Prefs().DeleteAll();
  rig.Stop(first);

  SignIn("ana");
  EXPECT_EQ(Me().PlayerId(), id);
  EXPECT_EQ(Me().PlayerName(), name);

  Open("ben");
  // False asks for an existing account only. Ben has none yet, so he is refused instead of being
  // given one; the platform sign-in below then makes it.
  EXPECT_EQ(Refused(Me().SignInAnonymously(false)), 401);
  Await(Me().SignInWithPlatform(Await(PlatformSignIn::Current().RequestServerSideAccess())));
  EXPECT_NE(Me().PlayerId(), id);
}

TEST_F(Online, APlayerKeepsHisAccountByEveryAddressOfTheServices) {
  // A game from before the services had an id proved itself by the address alone.
  Runtime& before = Open("ana", "http://192.0.2.7:7700");
  // The old form of the request sends a secret, with no key and no signature. It is built by hand
  // here to create the account that the present client must find again.
  const auto earlier = ReadReply<SignInReply>(Await(HostedServices::Current().Call(
      paths::kSignInAnonymously,
      CallArguments({Named("secret", DeviceProof("anonymous")), Named("createAccount", true)}))));
  rig.Stop(before);

  // The loop begins at the address where the account was made, then changes the host name, then
  // the scheme and the path as well. The id must stay the same through all three.
  for (const char* url :
       {"http://192.0.2.7:7700", "http://play.example.org:7700", "https://play.example.org/varnokast"}) {
    Runtime& game = SignIn("ana", url);
    EXPECT_EQ(Me().PlayerId(), earlier.playerId) << url;
    rig.Stop(game);
  }
  SignIn("ben", "https://play.example.org/varnokast");
  EXPECT_NE(Me().PlayerId(), earlier.playerId);
  // Ana signed in four times and Ben once, so a count of two shows that no address gave her a
  // second account.
  EXPECT_EQ(services->accounts.SignedInCount(), 2u);
}

TEST_F(Online, APlayerOfThePlatformKeepsHisAccountByEveryAddressOfTheServices) {
  // Its code, too, once covered the address alone.
  Runtime& before = Open("ana", "http://192.0.2.7:7700");
  // As with the secret above, the proof is made without naming the services, and the account it
  // creates is the one to be found again.
  const auto earlier = ReadReply<SignInReply>(Await(HostedServices::Current().Call(
      paths::kSignInWithPlatform, CallArguments({Named("code", DeviceProof("platform"))}))));
  rig.Stop(before);

  // The proof is requested anew for each game, after Open has made that game current. The game is
  // returned so that the loop can stop it before the next one starts under the same name.
  const auto signInWithPlatform = [&](const std::string& name, const std::string& url) -> Runtime& {
    Runtime& game = Open(name, url);
    Await(Me().SignInWithPlatform(Await(PlatformSignIn::Current().RequestServerSideAccess())));
    return game;
  };
  for (const char* url :
       {"http://192.0.2.7:7700", "http://play.example.org:7700", "https://play.example.org/varnokast"}) {
    Runtime& game = signInWithPlatform("ana", url);
    EXPECT_EQ(Me().PlayerId(), earlier.playerId) << url;
    rig.Stop(game);
  }
  signInWithPlatform("ben", "https://play.example.org/varnokast");
  EXPECT_NE(Me().PlayerId(), earlier.playerId);
}

TEST_F(Online, ASignInMustSignAFreshChallengeOfTheseServices) {
  // Takes the services as an argument because the test needs challenges from two separate ones.
  const auto challenge = [&](Services& at) {
    return FromJson<SignInChallenge>(at.Handle({HttpMethod::Post, paths::kSignInChallenge, "", "{}"}).body).value();
  };
  // The two keys differ in the secret alone, so a refusal of the second cannot come from its
  // purpose.
  const SigningKey key("a device's secret", "anonymous sign-in");
  const SigningKey other("another device's secret", "anonymous sign-in");
  // Gives the bare status, and sends key and signature separately so that a test can pair a key
  // with a signature that is not its own.
  const auto signIn = [&](const std::string& publicKey, const std::string& signature) {
    return services
        ->Handle({HttpMethod::Post, paths::kSignInAnonymously, "",
                  fmt::format(R"({{"key": "{}", "signature": "{}", "createAccount": true}})", publicKey, signature)})
        .status;
  };
  // A second rig gives a second, independent set of services with a servicesId of its own.
  Rig another;
  TestServices& elsewhere = another.Shared<TestServices>();
  const std::string fresh = challenge(*services).challenge;
  // Each of the three refusals breaks one thing: the signer, the services that issued the
  // challenge, or the challenge itself, which nobody issued.
  EXPECT_EQ(signIn(key.PublicKey(), other.Sign(fresh)), 401);
  EXPECT_EQ(signIn(key.PublicKey(), key.Sign(challenge(*elsewhere).challenge)), 401);
  EXPECT_EQ(signIn(key.PublicKey(), key.Sign("a challenge of my own")), 401);
  // The failed attempt with the same challenge has not used it up.
  EXPECT_EQ(signIn(key.PublicKey(), key.Sign(fresh)), 200);
  // The signature that has just got in is refused 61 seconds later, so a recorded sign-in does not
  // stay useful.
  services.SkipAhead(61);
  EXPECT_EQ(signIn(key.PublicKey(), key.Sign(fresh)), 401);
  EXPECT_NE(challenge(*services).servicesId, challenge(*elsewhere).servicesId);
}

TEST_F(Online, OneAddressMakesOnlySoManyAccountsAWhile) {
  // The account number is padded with zeros to a secret of 40 digits, so the same number means the
  // same account whatever the sender.
  const auto signUp = [&](std::string_view sender, int account, bool create = true) {
    const std::string body = fmt::format(R"({{"secret": "{:040}", "createAccount": {}}})", account, create);
    return services
        ->Handle({.method = HttpMethod::Post, .path = paths::kSignInAnonymously, .body = body, .sender = sender})
        .status;
  };
  const int allowed = services->configuration.signUps.perAddress;
  for (int account = 0; account < allowed; ++account) EXPECT_EQ(signUp("203.0.113.9", account), 200);
  // The numbers from 0 to allowed - 1 have used up the allowance, so this one is the first too
  // many.
  EXPECT_EQ(signUp("203.0.113.9", allowed), 429);
  // Those who have an account still sign in, and other addresses and this machine sign up as ever.
  EXPECT_EQ(signUp("203.0.113.9", 0, false), 200);
  // This is the very account that was just refused, so the limit belongs to the sender and not to
  // the secret.
  EXPECT_EQ(signUp("2001:db8::7", allowed), 200);
  // Twice the allowance passes from this machine. Starting at 100 keeps these accounts apart from
  // the earlier ones, since a repeated number would only sign in; that holds while the allowance
  // stays well below 100.
  for (int account = 100; account < 100 + 2 * allowed; ++account) EXPECT_EQ(signUp("127.0.0.1", account), 200);
  services.SkipAhead(services->configuration.signUps.seconds + 1);
  EXPECT_EQ(signUp("203.0.113.9", allowed + 1), 200);
}

TEST_F(Online, TokensRenewUnseenAndOnceForCallsThatFailTogether) {
  SignIn("ana");
  int notices = 0;
  // Added after the sign-in, so the count shows only notices raised later, and renewals must raise
  // none.
  Me().onSignedIn.Add([&] { ++notices; });
  services.SkipAhead(2 * 3600);
  // Left unawaited on purpose: this call and the one in Record are then under way together and
  // both meet the outdated token. Awaiting it first would leave nothing to share, and the single
  // renewal would prove little.
  const Task<std::string> other = Me().FetchPlayerName();
  Record();
  Await(other);
  EXPECT_EQ(services.CallsTo("/renew"), 1);

  // After a whole year the call must still go through without the player being told of a new
  // sign-in.
  services.SkipAhead(365 * 24 * 3600);
  Record();
  EXPECT_EQ(notices, 0);
}

TEST_F(Online, FailuresAndBadRepliesBecomeErrorsInALaterFrame) {
  Open("ana");
  HostedServices& hosted = HostedServices::Current();
  // An unknown environment is an answer from the services, with a status of its own, unlike the
  // silence that is tested next.
  EXPECT_EQ(Refused(hosted.Initialize("staging")), 404);
  services.reachable = false;
  const Task<> attempt = hosted.Initialize("production");
  // The failure must not be there as soon as the call returns, even though nothing can be reached;
  // it arrives while the task is awaited.
  EXPECT_FALSE(attempt.Done());
  EXPECT_EQ(Refused(attempt), ServiceError::kNoAnswer);
  // The state falls back, so the same object can be initialized again below.
  EXPECT_EQ(hosted.GetState(), HostedServices::State::Uninitialized);

  services.reachable = true;
  Await(hosted.Initialize(Setting("servicesEnvironment")));
  Await(RemoteConfiguration::Current().Fetch(Setting("servicesEnvironmentId")));
  // The stored value 1 wins over the default of -1. Asked for as a list, the same value does not
  // fit, and the default {7} comes back instead.
  EXPECT_EQ(RemoteConfiguration::Current().Get("ActualGameVersion", -1), 1);
  EXPECT_EQ(RemoteConfiguration::Current().Get<std::vector<int>>("ActualGameVersion", {7}), std::vector{7});

  // A status of 200 is not enough. A page, a list and an object without its fields must each
  // become a ServiceError, just like the 502, and leave the player signed out.
  for (const HttpResponse& reply : {HttpResponse{200, "<html>"}, {200, "[]"}, {200, "{}"}, {502, "Bad gateway"}}) {
    services.intercept = [&](const ServiceRequest&) { return reply; };
    EXPECT_THROW(Await(Me().SignInAnonymously(true)), ServiceError) << reply.body;
    EXPECT_FALSE(Me().IsSignedIn());
  }
}

TEST_F(Online, OnlyAGenuineCurrentTokenOfTheRightKindGetsIn) {
  SignIn("ana");
  const Tokens& tokens = services->tokens;
  const std::string id = Me().PlayerId();
  // A separate database, so that the Tokens built on it below are not those of the services under
  // test.
  Database elsewhere(":memory:");
  // A token that is malformed, altered, expired or issued elsewhere is 401. One that these
  // services did issue, but for renewal or for a battle, is 403. The last case is an ordinary
  // access token, which shows that the request itself is in order.
  const std::pair<std::string, int> cases[] = {
      {"", 401},
      {"nonsense", 401},
      {"A" + tokens.IssueAccess(id, 60), 401},
      {tokens.IssueAccess(id, -1), 401},
      {Tokens(elsewhere, [] { return 4e9; }).IssueAccess(id, 60), 401},
      {tokens.IssueRenewal(id, 60), 403},
      {tokens.IssueCredential({"battle", "queue", {id}}, 60), 403},
      {tokens.IssueAccess(id, 60), 200},
  };
  const std::string path = paths::CloudModule(kVarnokastBackend, "GetPlayerCloudData");
  for (size_t index = 0; const auto& [token, status] : cases) {
    EXPECT_EQ(services->Handle({HttpMethod::Post, path, token}).status, status) << index++;
  }
}

TEST_F(Online, BadArgumentsAreRefusedAndChangeNothing) {
  SignIn("ana");
  // The whole record is kept as text, so that a change in some field other than the refused one
  // would show as well.
  const std::string before = ToJson(Record());
  const std::string goodColor =
      R"("argWrapperEmpireCustomColorPendingToSave": {"empireId": 0, "colorHexagesimalCode": "12AB34"})";
  // Empires are 0 and 1, so 2 is out of range, and 256 must not be cut down to a byte and pass as
  // 0. The case with a good colour and captain 99 shows that a save is taken whole or not at all.
  // Nicknames of 4 and of 21 characters lie outside the permitted length.
  const std::pair<std::string, std::string> cases[] = {
      {"SavePlayerCloudData",
       R"({"argWrapperEmpireCustomColorPendingToSave": {"empireId": 2, "colorHexagesimalCode": "12AB34"}})"},
      {"SavePlayerCloudData", R"({"argWrapperEmpireCustomColorPendingToSave": {"empireId": 256}})"},
      {"SavePlayerCloudData", R"({"argWrapperEmpireCustomColorPendingToSave": {"colorHexagesimalCode": "red"}})"},
      {"SavePlayerCloudData",
       "{" + goodColor + R"(, "argWrapperEmpireUnitCaptainPendingToSave": {"indexUnitSelectedAsCaptain": 99}})"},
      {"SavePlayerCloudData", R"({"playerId": "somebody else"})"},
      {"SavePlayerCloudData", "[1]"},
      {"SetPlayerNicknameChanged", "{}"},
      {"SetPlayerNicknameChanged", R"({"argPlayerNickname": "<b>bold</b>"})"},
      {"SetPlayerNicknameChanged", R"({"argPlayerNickname": "Four"})"},
      {"SetPlayerNicknameChanged", R"({"argPlayerNickname": "TwentyOneCharactersXX"})"},
  };
  for (const auto& [function, json] : cases) EXPECT_EQ(Refused(Module(function, json)), 400) << json;
  // Refused for its size, with a status different from that of a name with bad contents.
  EXPECT_EQ(Refused(Me().UpdatePlayerName(std::string(100'000, 'x'))), 413);
  EXPECT_EQ(ToJson(Record()), before);

  // The colour that was refused next to a bad captain is accepted alone, so the captain was the
  // reason.
  Await(Module("SavePlayerCloudData", "{" + goodColor + "}"));
  EXPECT_EQ(Record().CosmeticsOf(0)->empireCustomColor, "12AB34");
}

// A slot takes only what the player owns or the slot's own default, of its kind, and no cosmetic is worn twice: a
// default counts as worn in its own slot even where another is chosen there.
TEST_F(Online, ASaveOfCosmeticsTakesOnlyWhatThePlayerCanWear) {
  SignIn("ana");
  // Two helmets of different empires and one building standard are owned; the cases below misuse
  // these or name what is not owned.
  services->inventory.Add(Me().PlayerId(), "HELMET_REVAZARORIV_LAUREL");
  services->inventory.Add(Me().PlayerId(), "HELMET_ZOVEZIVUZIR_THORN_CROWN");
  services->inventory.Add(Me().PlayerId(), "CREST_REVAZARORIV_AQUILA");
  // The slots come as ready pairs of JSON text, which lets a case name several at once. The empire
  // is a uint8_t, which fmt writes as a number and not as a character.
  const auto choose = [](uint8_t empire, const std::string& slots) {
    return fmt::format(R"({{"argWrapperEmpireCosmetics": {{"empireId": {}, )"
                       R"("dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId": {{{}}}}}}})",
                       empire, slots);
  };
  const std::string before = ToJson(Record());
  const std::string refused[] = {
      choose(0, R"("revazarorivarcherHelmet": "HELMET_REVAZARORIV_SUN_CREST")"),  // not owned
      choose(0, R"("revazarorivarcherHelmet": "HELMET_REVAZARORIV_SWORDSMAN")"),  // the swordsman's own
      choose(0, R"("revazarorivarcherHelmet": "HELMET_REVAZARORIV_LAUREL", )"
                R"("revazarorivspearmanHelmet": "HELMET_REVAZARORIV_LAUREL")"),  // twice
      choose(0, R"("revazarorivarcherHelmet": "HELMET_ZOVEZIVUZIR_THORN_CROWN")"),  // the other empire's
      choose(0, R"("revazarorivvillagerHelmet": "HELMET_REVAZARORIV_LAUREL")"),  // no such slot
      choose(0, R"("revazarorivarcherHelmet": "HELMET_OF_NOBODY")"),
      choose(0, R"("revazarorivarcherHelmet": "CREST_REVAZARORIV_AQUILA")"),  // a building's, on a head
      choose(0, R"("revazarorivtowncenterCrest": "HELMET_REVAZARORIV_LAUREL")"),  // a head's, on a building
      choose(0, R"("revazarorivbarracksCrest": "CREST_REVAZARORIV_TOWN_CENTER")"),  // the town centre's own
      choose(2, R"("revazarorivarcherHelmet": "HELMET_REVAZARORIV_LAUREL")"),
      R"({"argWrapperEmpireUnitCaptainPendingToSave": {"empireId": 0, "indexUnitSelectedAsCaptain": 10}})",
      R"({"argWrapperEmpireUnitCaptainPendingToSave": {"empireId": 1, "unitCaptainLevelIndex": 3}})",
      // The hero, first of the list, has a single level.
      R"({"argWrapperEmpireUnitCaptainPendingToSave": {"empireId": 0, "unitCaptainLevelIndex": 1}})",
  };
  for (const std::string& json : refused) EXPECT_EQ(Refused(Module("SavePlayerCloudData", json)), 400) << json;
  EXPECT_EQ(ToJson(Record()), before);

  // Each empire keeps its own last choice; the slot's own default is always there to go back to.
  Await(Module("SavePlayerCloudData", choose(0, R"("revazarorivarcherHelmet": "HELMET_REVAZARORIV_LAUREL")")));
  Await(Module("SavePlayerCloudData", choose(1, R"("zovezivuzirarcherHelmet": "HELMET_ZOVEZIVUZIR_THORN_CROWN")")));
  // Read after both saves, so the choice for empire 1 has not disturbed that of empire 0.
  EXPECT_EQ(Record().CosmeticsOf(0)->dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId,
            (CosmeticsBySlot{{"revazarorivarcherHelmet", "HELMET_REVAZARORIV_LAUREL"}}));
  EXPECT_EQ(Record().CosmeticsOf(1)->dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId,
            (CosmeticsBySlot{{"zovezivuzirarcherHelmet", "HELMET_ZOVEZIVUZIR_THORN_CROWN"}}));
  // The laurel moves from the archer to the spearman in one save. That is allowed because the
  // archer goes back to his own helmet in the same save, so the laurel is worn once in the result.
  Await(Module("SavePlayerCloudData", choose(0, R"("revazarorivspearmanHelmet": "HELMET_REVAZARORIV_LAUREL", )"
                                                R"("revazarorivarcherHelmet": "HELMET_REVAZARORIV_ARCHER")")));
  EXPECT_EQ(Record().CosmeticsOf(0)->dictionary_OwnerNameObjectTypeName_ObjectCloudInventoryId.size(), 2u);
  // A building's slot takes a standard that the player owns, and only one building flies it.
  Await(Module("SavePlayerCloudData", choose(0, R"("revazarorivtowncenterCrest": "CREST_REVAZARORIV_AQUILA")")));
  EXPECT_EQ(*Record().CosmeticsOf(0)->EquippedIn("revazarorivtowncenterCrest"), "CREST_REVAZARORIV_AQUILA");
  EXPECT_EQ(
      Refused(Module("SavePlayerCloudData", choose(0, R"("revazarorivtowncenterCrest": "CREST_REVAZARORIV_AQUILA", )"
                                                      R"("revazarorivtowerCrest": "CREST_REVAZARORIV_AQUILA")"))),
      400);

  // The archers, fifth of the list, have three levels.
  Await(Module("SavePlayerCloudData",
               R"({"argWrapperEmpireUnitCaptainPendingToSave": )"
               R"({"empireId": 0, "indexUnitSelectedAsCaptain": 4, "unitCaptainLevelIndex": 2}})"));
  EXPECT_EQ(Record().CosmeticsOf(0)->indexUnitSelectedAsCaptain, 4);
  EXPECT_EQ(Record().CosmeticsOf(0)->unitCaptainLevelIndex, 2);
}

// What a careless or hostile caller sends, refused before it is read as something that it is not.
TEST_F(Online, ArgumentsAreReadStrictly) {
  SignIn("ana");
  // The bodies go straight to the handler with this token, so they arrive byte for byte as written
  // here.
  const std::string token = services->tokens.IssueAccess(Me().PlayerId(), 60);
  const std::string path = paths::CloudModule(kVarnokastBackend, "SetPlayerNicknameChanged");
  // A number or a boolean is not turned into text, a byte order mark before the object is not
  // skipped, and a key given twice is refused instead of one of the two values being picked.
  const std::string bodies[] = {
      R"({"argPlayerNickname": 123456})",
      R"({"argPlayerNickname": true})",
      "\xEF\xBB\xBF"
      R"({"argPlayerNickname": "Valida"})",
      R"({"argPlayerNickname": "Valida", "argPlayerNickname": "Otra_a"})",
      R"({"argWrapperEmpireCustomColorPendingToSave": {"colorHexagesimalCode": 123456}})",
  };
  for (const std::string& body : bodies)
    EXPECT_EQ(services->Handle({HttpMethod::Post, path, token, body}).status, 400) << body;
  EXPECT_EQ(Record().wrapperPlayerProfileConfiguration.playerNickname, std::nullopt);
  // The same path and token with a plain body are accepted, so the refusals above were about the
  // bodies.
  EXPECT_EQ(services->Handle({HttpMethod::Post, path, token, R"({"argPlayerNickname": "Valida"})"}).status, 200);
}

// A record that cannot be read keeps its player from nothing, and his next save replaces it.
TEST_F(Online, APlayerWhoseRecordIsDamagedIsServedAndCanSave) {
  SignIn("ana");
  Await(Module("SavePlayerCloudData",
               R"({"argWrapperEmpireCustomColorPendingToSave": {"colorHexagesimalCode": "111111"}})"));
  // The stored text is cut off in the middle of a key, so it is no longer JSON.
  services->database.Execute("UPDATE player_records SET record = ? WHERE player_id = ?",
                             {"{\"wrapperPlayer", Me().PlayerId()});
  {
    // The block ends before the last read, because after the save the record can be read again and
    // the message is no longer expected.
    const ExpectLog damage("player_records cannot be read");
    // The damaged record reads like a new one: the colour 111111 is gone, but the call succeeds.
    EXPECT_EQ(Record().CosmeticsOf(0)->empireCustomColor, std::nullopt);
    Await(Module("SavePlayerCloudData",
                 R"({"argWrapperEmpireCustomColorPendingToSave": {"colorHexagesimalCode": "222222"}})"));
  }
  EXPECT_EQ(Record().CosmeticsOf(0)->empireCustomColor, "222222");
}

// A save that is undone leaves the record as it was stored, also for the calls that read it after.
TEST_F(Online, AnUndoneSaveIsNeverServed) {
  SignIn("ana");
  Await(Module("SavePlayerCloudData",
               R"({"argWrapperEmpireCustomColorPendingToSave": {"colorHexagesimalCode": "111111"}})"));
  const std::string id = Me().PlayerId();
  // The exception leaves after Store has run, which undoes the transaction. A copy of the record
  // kept in memory by Store would still say 222222 and must not be served to the read below.
  EXPECT_THROW(services->database.Transact([&] {
    WrapperPlayerCloudData changed = services->records.Load(id);
    changed.CosmeticsOf(0)->empireCustomColor = "222222";
    services->records.Store(id, changed);
    throw std::runtime_error("undone");
  }),
               std::runtime_error);
  EXPECT_EQ(Record().CosmeticsOf(0)->empireCustomColor, "111111");
}

// Adds players who search for a match. Tests name a player later by the place in games, which
// follows the order of the searches.
class Matches : public Online {
 protected:
  // Signs the player in and leaves that game current, so calls made right after a search are this
  // player's. Returns the id of the ticket, and does not wait for a match.
  std::string Search(const std::string& name, const std::string& queue = "QueueBattle1vs1") {
    games.push_back(&SignIn(name));
    return Await(
               CreateMatchTicket({.players = {{Me().PlayerId(), ToNode(WrapperPlayerInQueue{1})}}, .queueName = queue}))
        .id;
  }

  // Only the holder may poll a ticket, so the holder's game is made current first and stays so
  // afterwards. A ticket that no longer exists has no value, and value() then throws.
  MatchStatus StatusOf(size_t game, const std::string& ticket) {
    On(*games[game]);
    return Await(PollMatchTicket(ticket)).value().status;
  }

  std::vector<Runtime*> games;
};

TEST_F(Matches, TwoPlayersGetOneServerAndTicketsThatOnlyTheyCanUseOnce) {
  const std::string ticket = Search("ana");
  const std::string ana = Me().PlayerId();
  Search("stranger", "QueueBattle2vs2");
  const std::string stranger = Me().PlayerId();
  // The stranger searched last and is therefore the one who polls here.
  EXPECT_EQ(Refused(PollMatchTicket(ticket)), 403);
  EXPECT_THAT(services.launches, testing::IsEmpty());
  Search("ben");
  // The pair is complete and a server is launched, but the search goes on until that server
  // reports that it listens.
  EXPECT_EQ(StatusOf(0, ticket), MatchStatus::InProgress);

  const BattleLaunch launch = services.launches.at(0);
  // A further game plays the part of the battle server: it holds the launch's credential in place
  // of a player's account.
  Open("server");
  Me().UseBattleCredential(launch.credential);
  Await(ReportBattleListening());
  // Under the battle credential a record can be read only if its player is in that battle: Ana's
  // is given, the stranger's is not.
  const auto recordOf = [](const std::string& id) {
    return Module("GetWrapperPlayerLoginIdPlayerCloudData",
                  fmt::format(R"({{"argListEmpiresIdSelected": [1], "argListPlayerLoginId": ["{}"]}})", id));
  };
  EXPECT_EQ(Refused(recordOf(ana)), 200);
  EXPECT_EQ(Refused(recordOf(stranger)), 403);

  On(*games[0]);
  const MatchAssignment found = Await(PollMatchTicket(ticket)).value();
  ASSERT_EQ(found.port, launch.port);
  const std::string pass = Await(RequestBattleTicket(found.address, launch.port));
  // The order counts. The wrong player and the late arrival are tried first and must not use the
  // pass up; then Ana gets in once, and the same pass fails the second time.
  BattleTicketChecker doorman(launch);
  EXPECT_FALSE(doorman.Admit(pass, stranger, Time::Unix()));
  EXPECT_FALSE(doorman.Admit(pass, ana, Time::Unix() + 120));
  EXPECT_TRUE(doorman.Admit(pass, ana, Time::Unix()));
  EXPECT_FALSE(doorman.Admit(pass, ana, Time::Unix()));
  // The second to search was the stranger, who knows address and port but still gets no pass.
  On(*games[1]);
  EXPECT_EQ(Refused(RequestBattleTicket(found.address, launch.port)), 403);
}

TEST_F(Matches, ASearchEndsWhenItIsAbandonedWithdrawnOrItsServerNeverListens) {
  const std::string abandoned = Search("gone");
  // Nobody polls during this run, and that is what makes the search count as abandoned.
  rig.Run(9);
  EXPECT_EQ(StatusOf(0, abandoned), MatchStatus::Timeout);

  const std::string patient = Search("ana");
  const std::string withdrawn = Search("ben");
  // Gives the services a step with both tickets in hand before Ben withdraws his.
  rig.Step();
  Await(DeleteMatchTicket(withdrawn));
  EXPECT_FALSE(Await(PollMatchTicket(withdrawn)));
  // The withdrawal also gives up the server, while Ana goes back to waiting without a new ticket.
  EXPECT_EQ(services->battleServers.Count(), 0u);
  EXPECT_EQ(StatusOf(1, patient), MatchStatus::InProgress);

  const ExpectLog failure("never listened");
  // Eva completes a pair with Ana again, but this time no server reports that it listens, so Ana's
  // ticket ends as Failed and not as Timeout.
  Search("eva");
  rig.Run(16);
  EXPECT_EQ(StatusOf(1, patient), MatchStatus::Failed);
}

TEST_F(Matches, APlayerHoldsOneTicketAndAFullHouseWaitsForAFreeServer) {
  services->configuration.matchmaking.maxBattles = 1;
  const std::string replaced = Search("ana");
  // Ana asks again while her first ticket is open. The new one takes its place, and her two
  // tickets are not matched with each other.
  Await(CreateMatchTicket({.players = {{Me().PlayerId()}}, .queueName = "QueueBattle1vs1"}));
  EXPECT_FALSE(Await(PollMatchTicket(replaced)));
  EXPECT_THAT(services.launches, testing::IsEmpty());

  Search("ben");
  std::vector<std::string> waiting;
  for (const char* name : {"cleo", "dan", "eva", "flor"}) waiting.push_back(Search(name, "QueueBattle2vs2"));
  // The third to search was Cleo, who holds the first of the waiting tickets.
  const auto toldToWait = [&] {
    On(*games[2]);
    return Await(PollMatchTicket(waiting[0])).value().waitingForServer;
  };
  rig.Step();
  // Four players are enough for a second battle, but the limit of one holds it back until the
  // first is called off.
  ASSERT_EQ(services.launches.size(), 1u);
  EXPECT_TRUE(toldToWait());
  services->battleServers.CallOff(services.launches[0].battleId);
  rig.Step();
  EXPECT_FALSE(toldToWait());
  std::vector<int> teams;
  for (const RosterEntry& player : services.launches.at(1).roster) teams.push_back(player.team);
  // The roster lists the teams in order, two players in each.
  EXPECT_THAT(teams, testing::ElementsAre(0, 0, 1, 1));
  EXPECT_NE(services.launches[1].port, services.launches[0].port);
}

// Another program may take the port between the services' look and the server's start.
TEST_F(Matches, AServerThatEndsBeforeListeningIsTriedOnOtherPortsTwiceMore) {
  // Stands in for the server process; whether it has ended is settled when it is launched.
  struct Battle : BattleProcess {
    bool ended;
    explicit Battle(bool ended) : ended(ended) {}
    bool HasEnded() override { return ended; }
  };
  size_t failing = 1;
  // The new launch is already in the list here, so with failing at 1 the first server ends at once
  // and the second one runs. The counter is captured by reference, so raising it later makes
  // further launches fail as well.
  services.onLaunch = [&](const BattleLaunch&) {
    return std::make_unique<Battle>(services.launches.size() <= failing);
  };
  const std::string ticket = Search("ana");
  Search("ben");
  {
    const ExpectLog again("launched again");
    rig.Step(4);
  }
  ASSERT_EQ(services.launches.size(), 2u);
  EXPECT_NE(services.launches[1].port, services.launches[0].port);
  Open("server");
  Me().UseBattleCredential(services.launches[1].credential);
  Await(ReportBattleListening());
  On(*games[0]);
  // The player is sent to the second server's port and never learns of the first.
  EXPECT_EQ(Await(PollMatchTicket(ticket)).value().port, services.launches[1].port);

  failing = 100;
  const std::string doomed = Search("cleo");
  Search("dan");
  {
    const ExpectLog failure("never listened");
    rig.Step(6);
  }
  // Two launches from the first battle and three from this one: the first try and two more, after
  // which the search fails.
  EXPECT_EQ(services.launches.size(), 5u);
  EXPECT_EQ(StatusOf(2, doomed), MatchStatus::Failed);
}

TEST_F(Matches, BadTicketsAreRefusedAndLeaveTheOneThatIsHeld) {
  Search("ben", "QueueBattle2vs2");
  const MatchPlayer ben{Me().PlayerId()};
  const std::string held = Search("ana");
  const MatchPlayer ana{Me().PlayerId()};
  // Ana is the one asking in every case. A ticket for Ben alone is 403, since she is not on it;
  // the others are 400 for an unknown queue, an empty, repeated or unknown player, or players and
  // data that the queue does not accept.
  const std::pair<MatchTicketRequest, int> requests[] = {
      {{{ana}, "QueueOfNobody"}, 400},          {{{}, "QueueBattle1vs1"}, 400},
      {{{ana, ben}, "QueueBattle2vs2"}, 400},   {{{{ana.id, ToNode(WrapperPlayerInQueue{2})}}, "QueueBattle1vs1"}, 400},
      {{{ana, ana}, "QueueBattleCustom"}, 400}, {{{ana, {"nobody"}}, "QueueBattleCustom"}, 400},
      {{{ben}, "QueueBattle1vs1"}, 403},        {{{ana, ben}, "QueueBattleCustom"}, 400},
  };
  for (const auto& [request, status] : requests)
    EXPECT_EQ(Refused(CreateMatchTicket(request)), status) << ToJson(request);
  // The ticket that Ana held before the bad requests is still searching.
  EXPECT_EQ(StatusOf(1, held), MatchStatus::InProgress);
  EXPECT_THAT(services.launches, testing::IsEmpty());
}

// One account that starts custom battle after custom battle holds one battle server at a time and is refused once it
// hurries, so that the others still find a free one at once.
TEST_F(Matches, ABurstOfCustomTicketsHoldsOneServerAndLeavesRoomForADuel) {
  services->configuration.matchmaking.maxBattles = 2;
  games.push_back(&SignIn("vandal"));
  const std::string vandal = Me().PlayerId();
  Await(CreateLobby({.name = "Mesa", .maxPlayers = 2}));
  // Reports for the launched servers by credential, without opening another game, so the vandal
  // stays current. Earlier launches are reported again each time.
  const auto listen = [&] {
    for (const BattleLaunch& launch : services.launches) {
      services->Handle({HttpMethod::Post, paths::kBattleListening, launch.credential, R"({"address": ""})"});
    }
  };
  int refused = 0;
  for (int attempt = 0; attempt < 12; ++attempt) {
    // Each attempt follows the last after a single step, so sooner or later the caller is told
    // 429.
    const int status = Refused(
        CreateMatchTicket({.players = {{vandal, ToNode(WrapperPlayerInQueue{0})}}, .queueName = "QueueBattleCustom"}));
    EXPECT_THAT(status, testing::AnyOf(200, 429));
    refused += status == 429;
    rig.Step();
    listen();
    // Checked after every attempt, because one that is accepted must not leave two servers held.
    EXPECT_LE(services->battleServers.Count(), 1u) << attempt;
  }
  EXPECT_GT(refused, 0);

  const size_t before = services.launches.size();
  Search("ana");
  Search("ben");
  rig.Run(1);
  ASSERT_GT(services.launches.size(), before);
  // The vandal's tickets name one player, so a roster of two shows that the newest server is for
  // the duel.
  EXPECT_EQ(services.launches.back().roster.size(), 2u);
}

}  // namespace
}  // namespace varnokast
