/*
 * Checks what replication promises about order, audience and final state, on a host and with two
 * clients. Tests change a probe on one peer, let the rig run, and then compare the diary or the
 * copies on the other peers. Taking a diary also empties it, so each expectation covers just what
 * happened since the last take. Tests that look at a peer's objects make its runtime current
 * first. The later tests trade exact diaries for many objects, a lossy link or a byte budget.
 */
#include "platform/net/peers.h"

namespace varnokast {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The server's runtime is a client too, so one diary receives the lines of both sides.
class Host : public Peers {
 protected:
  Host() { BecomeHost(); }
};

// The template holds two probes, and each kind of start hook runs on both before the next kind
// begins. The 3 set before the spawn is replaced by 5 in the first probe's server start, and the
// handler hears once, as 0>5, after both server starts. The client side reacts only once frames
// have run.
TEST_F(Host, SpawnRunsEveryStartHookBeforeItReturnsAndEarlyValuesReactOnceASide) {
  Probe& probe = Make("twins");
  probe.health.Set(3);
  probe.healthAtServerStart = 5;
  EXPECT_FALSE(probe.IsServer() || probe.IsClient());
  probe.Spawn(ConnectionOf(server));
  EXPECT_TRUE(probe.IsServer() && probe.IsClient() && probe.IsOwner());
  EXPECT_EQ(Take(server),
            (Diary{"twins network-start", "twins network-start", "twins server-start", "twins server-start",
                   "twins health 0>5 as server", "twins client-start", "twins client-start"}));
  Settle();
  EXPECT_EQ(Take(server), Diary{"twins health 0>5 as client"});
}

// The second Set(7) changes nothing and so leaves no line. The call is made after the change and
// its client side reads 7, so it did not overtake the value.
TEST_F(Host, AChangeFiresAsServerAtOnceAndAsClientLaterButNeverForAnEqualValue) {
  Probe& probe = SpawnQuietly({});
  probe.health.Set(7);
  probe.health.Set(7);
  probe.RpcSay("hello");
  EXPECT_EQ(Take(server), Diary{"probe health 0>7 as server"});
  Settle();
  EXPECT_EQ(Take(server), (Diary{"probe health 0>7 as client", "probe said hello at 7"}));
}

// The order call is for owners only, yet the host may make it on an object that nobody owns. Both
// local calls run at once, and after Settle only the plain server call appears, so neither local
// one has run a second time.
TEST_F(Host, RunLocallyCallsRunOnceWhoeverOwnsTheObject) {
  for (const Connection owner : {ConnectionOf(server), Connection()}) {
    Probe& probe = SpawnQuietly({}, owner);
    probe.RpcOrder({Vec2(1)});
    probe.RpcSayEverywhere("go");
    EXPECT_EQ(Take(server), (Diary{"probe ordered 1", "probe said go at 0"}));
    probe.RpcAsk("why");
    EXPECT_EQ(Take(server), Diary{});
    Settle();
    EXPECT_EQ(Take(server), Diary{"probe asked why by 0"});
  }
}

// The handler despawns the object while Set is still on the stack, so the probe is held by a Ref
// that turns false when it is gone. The call made afterwards leaves no line, while the change to
// -1 still reaches the client side before any stop hook.
TEST_F(Host, ADespawnInsideAHandlerStillTellsTheClientSideFirst) {
  const Ref<Probe> probe = SpawnQuietly({});
  probe->health.Set(-1);
  probe->RpcSay("too late");
  Settle();
  EXPECT_EQ(Take(server), (Diary{"probe health 0>-1 as server", "probe health 0>-1 as client", "probe server-stop",
                                 "probe client-stop slow=0 position=0", "probe network-stop"}));
  EXPECT_FALSE(probe);
}

class TwoClients : public Peers {
 protected:
  // Members are initialised in this order, so ana joins first: her line is number 0 and ben's
  // client id is 1. Tests rely on both.
  Runtime& ana = Join("ana");
  Runtime& ben = Join("ben");

  explicit TwoClients(Carrier carrier = Carrier::Simulated) : Peers({}, carrier) {}
};

// Runs each TEST_P over both carriers. The TEST_F tests on TwoClients stay on the simulated one,
// whose wire some of them disturb or measure.
class EitherCarrier : public testing::WithParamInterface<Carrier>, public TwoClients {
 protected:
  EitherCarrier() : TwoClients(GetParam()) {}
};

// The last argument names each run after its carrier instead of its index.
INSTANTIATE_TEST_SUITE_P(TwoClients, EitherCarrier, testing::Values(Carrier::Simulated, Carrier::Loopback),
                         [](const auto& run) { return run.param == Carrier::Simulated ? "Simulated" : "Loopback"; });

TEST_P(EitherCarrier, ValuesTravelWithTheSpawnAndOwnerValuesOnlyToTheOwner) {
  Probe& probe = Make();
  probe.GetObject().SetPosition({1, 2, 3});
  probe.healthAtServerStart = 5;
  probe.secret.Set("plan");
  probe.queue.Add(9);
  probe.Spawn(ConnectionOf(ana));
  Settle();
  // Health was set in the server's start hook, yet ben hears one change, from 0 straight to 5,
  // after his start hooks.
  EXPECT_EQ(Take(ben), (Diary{"probe network-start", "probe client-start", "probe health 0>5 as client"}));
  EXPECT_THAT(Take(ana), Contains("probe secret plan").Times(1));
  EXPECT_EQ(CopyOn(ben).Position(), Vec3(1, 2, 3));
  EXPECT_EQ(CopyOn(ben).queue.Get(), std::vector<uint16_t>{9});

  On(server);
  probe.secret.Set("change");
  Settle();
  EXPECT_EQ(CopyOn(ben).secret.Get(), "");
  EXPECT_EQ(CopyOn(ana).secret.Get(), "change");
}

// Ana's own change fires her handler and stays with her. Ben does not own the probe, so his Set
// has no effect and his copy still reads 0, as does the server's.
TEST_P(EitherCarrier, AnOwnerMayOverwriteItsOwnCopyAndNothingIsSent) {
  Probe& probe = SpawnQuietly({&ana, &ben}, ConnectionOf(ana));
  CopyOn(ana).health.Set(4);
  CopyOn(ben).health.Set(4);
  Settle();
  EXPECT_EQ(Take(ana), Diary{"probe health 0>4 as client"});
  EXPECT_EQ(CopyOn(ben).health.Get(), 0);
  EXPECT_EQ(probe.health.Get(), 0);
}

TEST_P(EitherCarrier, CallsReachWhomTheyShouldBehindTheValuesChangedBeforeThem) {
  Probe& probe = SpawnQuietly({&ana, &ben}, ConnectionOf(ana));
  probe.health.Set(1);
  probe.RpcSay("all");
  probe.RpcWhisper(ConnectionOf(ben), "ben");
  probe.health.Set(2);
  CopyOn(ana).RpcOrder({Vec2(1)});
  CopyOn(ben).RpcOrder({Vec2(1), Vec2(2)});
  CopyOn(ben).RpcAsk("why");
  Settle();
  // Her order comes first because it ran locally, before any frame. The say reads 1 although
  // health was already 2 on the server when frames began to run, so values and calls arrive in the
  // order they were made.
  EXPECT_EQ(Take(ana), (Diary{"probe ordered 1", "probe health 0>1 as client", "probe said all at 1",
                              "probe health 1>2 as client"}));
  EXPECT_EQ(Take(ben), (Diary{"probe ordered 2", "probe health 0>1 as client", "probe said all at 1",
                              "probe said ben at 1", "probe health 1>2 as client"}));
  // Ben's order with two points ran on his side only, as he is not the owner. His ask has no such
  // limit and arrives under his id, 1.
  EXPECT_EQ(Take(server), (Diary{"probe health 0>1 as server", "probe health 1>2 as server", "probe ordered 1",
                                 "probe asked why by 1"}));
}

TEST_P(EitherCarrier, ARateLimitHoldsAValueBackButNotPastADespawn) {
  Probe& probe = SpawnQuietly({&ana, &ben});
  // Lets the interval of 2 pass first, so that the change to 1 goes out at once and the change to
  // 2 is the one held back.
  rig.Run(2);
  probe.slow.Set(1);
  Settle();
  probe.slow.Set(2);
  Settle();
  EXPECT_EQ(CopyOn(ana).slow.Get(), 1);

  // Made before the despawn but delivered after it, so the server has no object left to run it on.
  // It must drop the call without dropping ana, who is still started at the end.
  CopyOn(ana).RpcAsk("crossing");
  On(server);
  probe.position.Set(8);
  probe.RpcSay("bye");
  probe.Despawn();
  Settle();
  // The held back 2 and the unreliable 8 both arrive before the stop hook reads them, and so does
  // the call.
  EXPECT_EQ(Take(ben), (Diary{"probe said bye at 0", "probe client-stop slow=2 position=8", "probe network-stop"}));
  EXPECT_THAT(Take(server), Not(Contains(HasSubstr("crossing"))));
  On(ana);
  EXPECT_TRUE(NetworkClient::Current().IsStarted());
  EXPECT_FALSE(FindByType<Probe>());
}

TEST_P(EitherCarrier, ALateJoinerGetsScenesObjectsAndKeptCallsInTheServersOrder) {
  On(server);
  NetworkServer::Current().LoadGlobalScenes({"One", "Two"}, "Two");
  Settle();
  // The object named later is in scene One but does not spawn with it, so it has no lines until it
  // is spawned by hand below.
  EXPECT_EQ(Take(server), (Diary{"one network-start", "two network-start", "one server-start", "two server-start"}));
  Probe& one = *FindByName("one")->GetComponent<Probe>();
  one.RpcPost("old");
  one.RpcPost("first");
  one.RpcSay("forgotten");
  Probe& probe = Make();
  probe.Spawn();
  probe.RpcPost("second");
  probe.names.Set(2, "b");
  probe.names.Set(1, "a");
  probe.timer.Start(30);
  FindByName("later")->GetComponent<Probe>()->Spawn();
  FindByName("two")->GetComponent<Probe>()->Despawn();

  Runtime& late = Join("late");
  // Objects come in the order in which the server spawned them, each followed by its own kept
  // call. Of the two posts on the first object only the latest is replayed, and the plain say is
  // not replayed at all. The object two was despawned before the join and leaves no trace.
  EXPECT_EQ(Take(late),
            (Diary{"one network-start", "one client-start", "one said first at 0", "probe network-start",
                   "probe client-start", "probe said second at 0", "later network-start", "later client-start"}));
  EXPECT_FALSE(FindByName("two"));
  EXPECT_EQ(Scenes().Active().Name(), "Two");
  const Probe& copy = *FindByName("probe")->GetComponent<Probe>();
  EXPECT_EQ(copy.names.Get(), probe.names.Get());
  EXPECT_EQ(copy.timer.Remaining(), 30);
}

TEST_P(EitherCarrier, RemovingABehaviourOnOnePeerShiftsNoIds) {
  Probe& first = Make("twins");
  first.Spawn();
  Settle();
  // Ana loses the first of the two probes on her side only. What is sent for it must then be
  // ignored, and the second probe must keep its id, or the 1 or the 2 would land on the wrong one.
  DestroyImmediate(CopyOn(ana));
  Take(ana);
  On(server);
  first.health.Set(1);
  first.RpcSay("first");
  Probe& second = *first.GetObject().GetComponents<Probe>().at(1);
  second.health.Set(2);
  second.RpcSay("second");
  Settle();
  EXPECT_EQ(Take(ana), (Diary{"twins health 0>2 as client", "twins said second at 2"}));
}

TEST_F(TwoClients, ALeavingClientLosesItsObjectsUnlessTheServerTakesThemInTime) {
  const Connection leaver = ConnectionOf(ana);
  const Ref<Probe> kept = SpawnQuietly({&ana}, leaver);
  const Ref<Probe> lost = SpawnQuietly({&ana}, leaver);
  // Giving the object up inside this handler is in time to save it; the other one still belongs to
  // the leaver and is destroyed.
  NetworkServer::Current().onPreDestroyClientObjects.Add(
      {kept, [kept](Connection) { kept->GetNetworkObject().SetOwner({}); }});

  // With both directions cut neither side hears that the other is gone, so only the time-out can
  // end the connection. It has not struck after Run(14) but has after two more.
  wire.LineAt(0).deafServer = wire.LineAt(0).deafClient = true;
  rig.Run(14);
  EXPECT_TRUE(lost);
  rig.Run(2);
  EXPECT_TRUE(kept && !lost);
  EXPECT_THAT(Take(ana), Contains(HasSubstr("client-stop")).Times(2));
  EXPECT_EQ(NetworkServer::Current().Clients(), std::vector{ConnectionOf(ben)});
  // A connection that has left can no longer become an owner, so the new object has none.
  EXPECT_FALSE(SpawnQuietly({}, leaver).Owner());
}

TEST_F(TwoClients, EverybodyEndsWithTheServersStateOverABadLink) {
  wire.conditions = {.loss = 0.1f, .delay = 0.15f, .jitter = 0.05f};
  std::vector<Ref<Probe>> probes = SpawnMany(30);

  std::vector<int> newestSeen(probes.size());
  // A fixed seed makes the same objects change in the same frames on every run.
  Random random(3);
  for (int frame = 1; frame <= 150; ++frame) {
    for (int index = 0; index < 30; ++index) {
      Probe& probe = *probes[index];
      // Objects come to rest one after another: index 0 after frame 5, index 29 after frame 150. A
      // lost last position is followed by no newer one that would cover for it, so it has to be
      // sent again.
      const int restsAt = 5 * (index + 1);
      if (frame <= restsAt) probe.position.Set(frame);
      if (frame == restsAt) probe.flag.Set(true);
      // Roughly one object in ten goes on to the changes below in each frame.
      if (random.Value() > 0.1f) continue;
      probe.slow.Set(frame);
      probe.names.Set(frame % 3, std::to_string(frame));
      // Keeps the queue at three items or fewer while mixing additions with removals from the
      // middle.
      probe.queue.Get().size() > 2 ? probe.queue.RemoveAt(1) : probe.queue.Add(frame);
    }
    rig.Step();
    // Ana's runtime is current only until the end of this round, so the next frame's changes are
    // made on the server again.
    const Runtime::Scope scope(ana);
    for (size_t index = 0; const Ref<Probe>& copy : FindAllByType<Probe>()) {
      // The exchange stores the new position and yields the one seen before, so a late packet that
      // took a copy back to an older value would fail here.
      ASSERT_GE(copy->position.Get(), std::exchange(newestSeen[index++], copy->position.Get()));
    }
  }

  // Leaves time for lost values to be repeated and for the interval of 2 on the slow value to
  // pass.
  rig.Run(4);
  for (Runtime* client : {&ana, &ben}) {
    On(*client);
    const std::vector<Ref<Probe>> copies = FindAllByType<Probe>();
    ASSERT_EQ(copies.size(), probes.size());
    const auto state = [](const Probe& probe) {
      return std::tuple(probe.position.Get(), probe.flag.Get(), probe.slow.Get(), probe.queue.Get(), probe.names.Get());
    };
    // Copies are paired with the server's objects by index alone, so both lists must be in spawn
    // order.
    for (size_t index = 0; index < copies.size(); ++index)
      EXPECT_TRUE(state(*copies[index]) == state(*probes[index])) << index;
  }
}

TEST_F(TwoClients, ValuesKeepComingForObjectsWhoseNeighboursInTheQueueAreDespawned) {
  std::vector<Ref<Probe>> probes = SpawnMany(24);
  // Of the 24 probes, 0, 3, 6 and so on up to 21 go, and 23 as well: nine leave and fifteen stay.
  Settle();
  // Every third one goes, the first and the last among them, while its latest value still waits to be sent; the others
  // change on, then rest.
  const auto goes = [&](size_t index) { return index % 3 == 0 || index + 1 == probes.size(); };
  for (int frame = 1; frame <= 20; ++frame) {
    On(server);
    for (size_t index = 0; index < probes.size(); ++index) {
      if (probes[index] && (frame <= 10 || !goes(index)))
        probes[index]->position.Set(frame * 100 + static_cast<int>(index));
    }
    if (frame == 10) {
      for (size_t index = 0; index < probes.size(); ++index)
        if (goes(index)) probes[index]->GetNetworkObject().Despawn();
    }
    rig.Step();
  }
  rig.Run(1);

  // The last change is made in frame 20, so probe 1 must end at 2001 and probe 22 at 2022.
  std::vector<int32_t> expected;
  for (size_t index = 0; index < probes.size(); ++index) {
    if (!goes(index)) expected.push_back(2000 + static_cast<int>(index));
  }
  for (Runtime* client : {&ana, &ben}) {
    On(*client);
    std::vector<int32_t> seen;
    for (const Ref<Probe>& copy : FindAllByType<Probe>()) seen.push_back(copy->position.Get());
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(TwoClients, FourHundredMovingUnitsFitTheBandwidthAndRestingOnesCostNothing) {
  std::vector<Ref<Probe>> probes = SpawnMany(400);
  Settle();
  const auto bytesInTwoSeconds = [&](int step) {
    const size_t before = wire.LineAt(0).bytesToClient;
    for (int frame = 0; frame < 60; ++frame) {
      // The OR keeps the number large while it counts up: from 0, a step of 1 gives 0x50005001,
      // then 0x50005002. A step of 0 sets the same value again, which is no change.
      for (const Ref<Probe>& probe : probes) probe->position.Set(0x50005000 | (probe->position.Get() + step));
      rig.Step();
    }
    return wire.LineAt(0).bytesToClient - before;
  };
  // 98304 bytes for 400 units over 60 frames is about four bytes per unit and frame.
  EXPECT_LE(bytesInTwoSeconds(1), 2 * 48 * 1024u);
  // Under that budget a copy may trail the server, but by three steps at most.
  EXPECT_NEAR(CopyOn(ana).position.Get(), probes.front()->position.Get(), 3);
  On(server);
  // Lets the last moves drain, or they would be counted as the cost of resting.
  rig.Run(1);
  EXPECT_LE(bytesInTwoSeconds(0), 200u);
}

}  // namespace
}  // namespace varnokast
