/*
 * Checks how a session begins, changes hands and ends, and what handlers may do in the middle of
 * it. The tests put their own actions into a watcher's hooks, so spawns, despawns, stops and
 * exceptions happen while the network code is calling out. The watcher keeps separate notes for
 * its server and client sides, which lets a host's two roles be compared. Probes serve beside it
 * where the order of life cycle hooks matters.
 */
#include "platform/net/peers.h"

namespace varnokast {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

/// Notes what its handlers are told, and lets a test act inside its hooks.
class Watcher : public NetworkBehaviour {
 public:
  Synced<int32_t> drift{this, &Watcher::OnDrift, {.channel = Channel::Unreliable}};
  SyncedList<uint16_t> queue{this, &Watcher::OnQueue, {.readers = Readers::Owner}};
  SyncedMap<uint8_t, uint8_t> counts{this, &Watcher::OnCounts};
  ServerCall<> RpcPoke{this, &Watcher::Poked};
  // Shares its handler with the call above, so onPoked runs on the server for a poke and on the
  // clients for a shout.
  ObserversCall<> RpcShout{this, &Watcher::Poked};

  // An empty function rather than none, so a hook that a test leaves alone can still be called.
  std::function<void()> onServerStart = [] {};
  std::function<void()> onPoked = [] {};
  Diary asServer;
  Diary asClient;
  Connection selfAtClientStart;

 private:
  Diary& Notes(bool server) { return server ? asServer : asClient; }

  void OnServerStart() override { onServerStart(); }
  void OnClientStart() override { selfAtClientStart = NetworkClient::Current().LocalConnection(); }
  void Poked() { onPoked(); }
  void OnDrift(int32_t previous, int32_t next, bool server) {
    Notes(server).push_back(fmt::format("{}>{}", previous, next));
  }
  void OnQueue(SyncChange change, uint16_t item, int index, bool server) {
    Notes(server).push_back(fmt::format("{} {} at {}", EnumName(change), item, index));
  }
  void OnCounts(SyncChange change, uint8_t key, uint8_t value, bool server) {
    Notes(server).push_back(fmt::format("{} {}={}", EnumName(change), key, value));
  }

  AUTHORED(Watcher, NetworkBehaviour, ())
};

class Session : public Peers {
 protected:
  Session()
      : Peers({{"watcher.yaml", "{components: {NetworkObject: {}, Watcher: {}}}"},
               {"scenes/Dormant.yaml", "objects: [{extends: probe, name: dormant, active: false}]"}}) {}

  // The object is returned unspawned, which leaves room to set hooks and early values.
  Watcher& MakeWatcher() {
    On(server);
    return *Instantiate(Content::Current().Load<SceneObject>("watcher")).GetComponent<Watcher>();
  }

  // Leaves that peer's runtime current, so a test must switch back before it acts on the server.
  // The peer must hold a watcher, as the result is dereferenced unchecked.
  static Watcher& WatcherOn(Runtime& peer) {
    On(peer);
    return *FindByType<Watcher>();
  }
};

TEST_F(Session, EachSideOfAHostAndEachClientIsToldEveryStepOfACollectionOnce) {
  BecomeHost();
  Runtime& ana = Join("ana");
  Watcher& watcher = MakeWatcher();
  watcher.queue.Add(7);
  watcher.onServerStart = [&] { watcher.counts.Set(1, 1); };
  watcher.Spawn(ConnectionOf(server));
  watcher.queue.Add(8);
  watcher.queue.RemoveAt(0);
  Settle();
  // The second 0 equals the first and is not told, so three calls give two steps.
  for (const uint8_t count : {0, 0, 1}) watcher.counts.Set(1, count);
  watcher.counts.Remove(1);
  Settle();

  // What was added before the spawn and in the start hook is told as well. A removal reports the
  // item or value that went.
  const Diary all{"Added 7 at 0", "Added 1=1", "Added 8 at 1", "Removed 7 at 0", "Set 1=0", "Set 1=1", "Removed 1=1"};
  EXPECT_EQ(watcher.asServer, all);
  EXPECT_EQ(watcher.asClient, all);
  EXPECT_EQ(watcher.queue.Get(), std::vector<uint16_t>{8});
  // Ana does not own the watcher, so the queue, which only owners read, tells her nothing.
  EXPECT_THAT(WatcherOn(ana).asClient, ElementsAre("Added 1=1", "Set 1=0", "Set 1=1", "Removed 1=1"));
}

TEST_F(Session, AHostsSpawnDoesNotUndoAnUnreliableChangeThatOvertookIt) {
  BecomeHost();
  Watcher& watcher = MakeWatcher();
  server.On(Phase::Input, [&] {
    // The handler runs in each frame's input phase; without this check the later frames would
    // repeat the changes.
    if (watcher.IsSpawned()) return;
    watcher.drift.Set(1);
    watcher.Spawn();
    watcher.drift.Set(2);
  });
  rig.Run(1);
  // The client side may skip the 1 or see both steps, but it must not fall back to 1 after it has
  // seen 2.
  EXPECT_THAT(watcher.asClient, testing::AnyOf(ElementsAre("0>2"), ElementsAre("0>1", "1>2")));
}

TEST_F(Session, AHostsClientSideMayComeLateAndLeaveEarly) {
  Watcher& watcher = MakeWatcher();
  watcher.Spawn();
  Probe& probe = Make();
  probe.Spawn();
  probe.RpcPost("kept");
  Take(server);

  BecomeHost();
  // The server side started earlier and its lines were taken, so becoming a host adds just the
  // client's start and the kept call.
  EXPECT_THAT(Take(server), ElementsAre("probe client-start", "probe said kept at 0"));
  EXPECT_TRUE(watcher.selfAtClientStart);

  NetworkClient::Current().Stop();
  probe.RpcSay("unheard");
  Settle();
  // Only the client side stops: the server keeps the object, and the later call finds no client
  // side to run on.
  EXPECT_THAT(Take(server), ElementsAre(StartsWith("probe client-stop")));
  EXPECT_TRUE(probe.IsServer() && !probe.IsClient());
}

TEST_F(Session, ANewOwnerGetsWhatOnlyOwnersRead) {
  Runtime& ana = Join("ana");
  Runtime& ben = Join("ben");
  Watcher& watcher = MakeWatcher();
  watcher.Spawn(ConnectionOf(ana));
  watcher.queue.Add(1);
  watcher.GetNetworkObject().SetOwner(ConnectionOf(ben));
  watcher.queue.Add(2);
  Settle();
  // Ben is told of the 1 although it was added before he became the owner, so the new owner is
  // given the whole list.
  EXPECT_THAT(WatcherOn(ben).asClient, ElementsAre("Added 1 at 0", "Added 2 at 1"));
  EXPECT_TRUE(WatcherOn(ben).IsOwner());
  // Ana keeps what she had read as the owner, but the 2 added after the change does not reach her.
  EXPECT_THAT(WatcherOn(ana).queue.Get(), ElementsAre(1));
  EXPECT_FALSE(WatcherOn(ana).IsOwner());
}

TEST_F(Session, AStartHookMaySpawnCallAndDespawn) {
  Runtime& ana = Join("ana");
  Watcher& watcher = MakeWatcher();
  // All of this happens before Spawn returns. The child and its call reach ana, while the watcher
  // that despawned itself leaves no copy with her.
  watcher.onServerStart = [&] {
    Probe& child = Make();
    child.Spawn();
    child.RpcSay("born");
    watcher.RpcShout();
    watcher.Despawn();
  };
  watcher.Spawn();
  Settle();
  On(ana);
  EXPECT_THAT(Take(ana), ElementsAre("probe network-start", "probe client-start", "probe said born at 0"));
  EXPECT_TRUE(NetworkClient::Current().IsStarted());
  EXPECT_FALSE(FindByType<Watcher>());
}

TEST_F(Session, AHandlerMayFailOrEndTheConnectionThatItRunsOn) {
  Runtime& ana = Join("ana");
  Runtime& ben = Join("ben");
  Watcher& watcher = MakeWatcher();
  watcher.Spawn();
  Settle();

  const ExpectLog failure("a bad day");
  int pokes = 0;
  watcher.onPoked = [&] {
    // The first poke fails and is logged but the connection holds, the second stops the server,
    // and the third finds nothing to run on, hence two pokes.
    if (++pokes == 1) throw std::runtime_error("a bad day");
    NetworkServer::Current().Stop();
  };
  WatcherOn(ben).onPoked = [] { NetworkClient::Current().Stop(); };
  On(server);
  // Ben's client stops itself in the first shout, so the second one meets a connection that has
  // already ended.
  for (int count = 0; count < 2; ++count) watcher.RpcShout();
  Settle();
  EXPECT_EQ(NetworkServer::Current().Clients(), std::vector{ConnectionOf(ana)});

  for (int count = 0; count < 3; ++count) WatcherOn(ana).RpcPoke();
  Settle();
  EXPECT_EQ(pokes, 2);
  EXPECT_EQ(NetworkClient::Current().StopReason(), "the server has stopped");
}

TEST_F(Session, AnInactiveSceneObjectIsSpawnedWhenTheServerActivatesIt) {
  Runtime& ana = Join("ana");
  On(server);
  NetworkServer::Current().LoadGlobalScenes({"Dormant"}, "Dormant");
  Settle();
  EXPECT_EQ(Take(ana), Diary{});
  // Loading the scene gave ana no lines; activation on the server is what spawns the object, and
  // her copy becomes active too.
  FindByName("dormant")->SetActive(true);
  Settle();
  EXPECT_THAT(Take(ana), Contains("dormant client-start"));
  EXPECT_TRUE(CopyOn(ana).GetObject().IsActive());
}

TEST_F(Session, LeavingTheScenesEndsItWhileSceneObjectsOutliveALostServer) {
  Runtime& ana = Join("ana");
  On(server);
  NetworkServer::Current().LoadGlobalScenes({"Two"}, "Two");
  Settle();
  SpawnQuietly({&ana});
  // Loading a scene directly on the server takes it out of the session's scenes, which stops it.
  Scenes().Load("Start");
  Settle();
  EXPECT_FALSE(NetworkServer::Current().IsStarted());
  EXPECT_THAT(Take(server),
              ElementsAre("probe server-stop", "probe network-stop", "two server-stop", "two network-stop"));
  On(ana);
  // A client destroys what was spawned for it when the server is lost, but keeps what came with
  // its scene, no longer spawned.
  EXPECT_FALSE(FindByName("probe"));
  EXPECT_FALSE(FindByName("two")->GetComponent<Probe>()->IsSpawned());
}

TEST_F(Session, AnIdleLineStaysUpAndASilentOneDoesWithoutATimeOut) {
  Runtime& ana = Join("ana");
  rig.Run(40);
  NetworkClient::Current().remoteTimeout.reset();
  On(server);
  // Each side has a time-out of its own, so both must be off before the line is cut, or either
  // could end the connection.
  NetworkServer::Current().remoteTimeout.reset();
  wire.LineAt(0).deafServer = wire.LineAt(0).deafClient = true;
  rig.Run(40);
  EXPECT_TRUE(ConnectionOf(ana));
  EXPECT_EQ(NetworkServer::Current().Clients().size(), 1u);
}

}  // namespace
}  // namespace varnokast
