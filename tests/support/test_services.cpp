/*
 * Carries a runtime's web calls to a `Services` object in the same process. A `Link` keeps
 * requests until the runtime polls it, then passes them to `Answer` or `OpenStream`, which check
 * `reachable`, strip the address, record the path and hand the rest to the services. The services
 * in turn come back through `Launch` when they want a battle server. Their clock is the rig's time
 * plus `skipped`, and they tick on the rig's frames.
 */
#include "support/test_services.h"

#include "platform/online/client/hosted_services.h"
#include "platform/online/web/web.h"
#include "support/rig.h"

namespace varnokast {
namespace {

// Names under `.test` are reserved and belong to no real host. The prefix also tells calls to the
// services from other calls.
constexpr std::string_view kServicesAddress = "http://services.test";

class IdleBattle : public BattleProcess {
  bool HasEnded() override { return false; }
};

}  // namespace

class TestServices::Link : public HttpTransport {
 public:
  explicit Link(TestServices& owner) : owner(owner) {}

  // Only queued, so `done` runs from a later `Poll` and not inside the caller's own `Send`.
  void Send(HttpRequest request, Completion done) override {
    waiting.emplace_back(std::move(request), std::move(done));
  }
  uint64_t Open(HttpRequest request, Receiver receive, Completion done) override {
    streams.push_back({++lastStream, std::move(request), std::move(receive), std::move(done)});
    return lastStream;
  }
  void Close(uint64_t id) override {
    std::erase_if(streams, [&](const Stream& stream) { return stream.id == id; });
  }

  void Poll() override {
    // The queue is emptied before the first completion runs, so a request sent from a completion
    // waits for the next `Poll` instead of changing the list being walked.
    for (const auto& [request, done] : std::exchange(waiting, {})) done(owner.Answer(request));
    // Receivers may open or close streams meanwhile, so the loop goes by a copy of the ids; a
    // stream opened during it starts at the next `Poll`.
    std::vector<uint64_t> ids;
    for (const Stream& stream : streams) ids.push_back(stream.id);
    for (const uint64_t id : ids) Advance(id);
  }

 private:
  // `opened` stays null from `Open` until the first `Advance`.
  struct Stream {
    uint64_t id;
    HttpRequest request;
    Receiver receive;
    Completion done;
    std::unique_ptr<ServiceStream> opened;
  };

  /// Opens, feeds or ends one stream. A receiver may close any of them.
  void Advance(uint64_t id) {
    const auto find = [&] { return std::ranges::find(streams, id, &Stream::id); };
    auto stream = find();
    // An earlier stream's receiver may have closed this one in the same round.
    if (stream == streams.end()) return;
    if (!stream->opened) {
      StreamReply reply = owner.OpenStream(stream->request);
      if (!reply.stream) return End(stream, std::move(reply.refusal));
      stream->opened = std::move(reply.stream);
    }
    // Asked on each poll, so clearing `reachable` also ends streams that are already open, with an
    // empty response.
    if (!owner.reachable) return End(stream, {});
    // Called through a copy, since a receiver that closes its own stream would otherwise destroy
    // the function while it runs.
    if (std::string text = stream->opened->Take(); !text.empty()) Receiver(stream->receive)(text);
  }

  void End(std::vector<Stream>::iterator stream, HttpResponse response) {
    // Taken out and the stream erased before the call, so the completion may open or close streams
    // without upsetting this iterator.
    const Completion done = std::move(stream->done);
    streams.erase(stream);
    done(std::move(response));
  }

  TestServices& owner;
  std::vector<std::pair<HttpRequest, Completion>> waiting;
  std::vector<Stream> streams;
  uint64_t lastStream = 0;
};

// The clock reads `skipped`, which is declared before `services` and so has its value before the
// services are built.
TestServices::TestServices(Rig& rig)
    : services(ServicesConfiguration::Load(), ":memory:", [this, &rig] { return rig.UnixTime() + skipped; }, *this) {
  services.configuration.matchmaking.servicesUrl = kServicesAddress;
  // The rig's battles carry no special event unless a test gives them one: its collectables would draw on the random
  // numbers that set a battle up, and units that touch one take it away.
  std::vector<Node::Entry> remote;
  for (const Node::Entry& entry : services.configuration.remoteConfiguration.Entries()) {
    if (entry.key != "ObjectSpecialEvent") remote.push_back(entry);
  }
  services.configuration.remoteConfiguration = Node::Map(std::move(remote));
  rig.onFrame.Add([this](float) { services.Tick(); });
}

void TestServices::Attach(Runtime& runtime) {
  runtime.Get<Web>().SetTransport(std::make_unique<Link>(*this));
  runtime.Get<HostedServices>().locate = [] { return std::string(kServicesAddress); };
}

// Counts plain calls and streams alike, but none made while unreachable. A query string is part of
// the path: `/join?id=1` doesn't end with `/join`.
int TestServices::CallsTo(std::string_view ending) const {
  return static_cast<int>(
      std::ranges::count_if(paths, [&](const std::string& path) { return path.ends_with(ending); }));
}

std::unique_ptr<BattleProcess> TestServices::Launch(const BattleLaunch& launch) {
  launches.push_back(launch);
  return onLaunch ? onLaunch(launch) : std::make_unique<IdleBattle>();
}

StreamReply TestServices::OpenStream(const HttpRequest& request) {
  if (!reachable || !request.url.starts_with(kServicesAddress)) return {};
  const std::string path = request.url.substr(kServicesAddress.size());
  paths.push_back(path);
  std::optional<StreamReply> reply = services.OpenStream(
      {.method = request.method, .path = path, .bearer = request.bearer, .lastEventId = request.lastEventId});
  // Where the services offer no stream, the request is handled as a plain one, and its answer
  // becomes the refusal that ends the stream.
  if (!reply) return {.refusal = services.Handle({request.method, path, request.bearer, request.body})};
  return std::move(*reply);
}

HttpResponse TestServices::Answer(const HttpRequest& request) {
  // Comes before the internet check below, so that check gets no answer either.
  if (!reachable) return {};
  // The rest of the internet only says that it is there.
  if (request.url == Setting("internetCheckUrl")) return {.status = 200};
  if (!request.url.starts_with(kServicesAddress)) return {};
  const std::string path = request.url.substr(kServicesAddress.size());
  paths.push_back(path);
  const ServiceRequest arrived{request.method, path, request.bearer, request.body};
  // The path is already recorded, so `CallsTo` counts intercepted calls too.
  if (const std::optional<HttpResponse> answer = intercept ? intercept(arrived) : std::nullopt) return *answer;
  return services.Handle(arrived);
}

}  // namespace varnokast
