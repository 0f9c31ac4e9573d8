#include "support/test_services.h"

#include "platform/online/client/hosted_services.h"
#include "platform/online/web/web.h"
#include "support/rig.h"

namespace varnokast {
namespace {

constexpr std::string_view kServicesAddress = "http://services.test";

class IdleBattle : public BattleProcess {
  bool HasEnded() override { return false; }
};

}  // namespace

class TestServices::Link : public HttpTransport {
 public:
  explicit Link(TestServices& owner) : owner(owner) {}

  void Send(HttpRequest request, Completion done) override {
    waiting.emplace_back(std::move(request), std::move(done));
  }
  void Poll() override {
    for (const auto& [request, done] : std::exchange(waiting, {})) done(owner.Answer(request));
  }

 private:
  TestServices& owner;
  std::vector<std::pair<HttpRequest, Completion>> waiting;
};

TestServices::TestServices(Rig& rig)
    : services(ServicesConfiguration::Load(), ":memory:", [this, &rig] { return rig.UnixTime() + skipped; }, *this) {
  services.configuration.matchmaking.servicesUrl = kServicesAddress;
  rig.onFrame.Add([this](float) { services.Tick(); });
}

void TestServices::Attach(Runtime& runtime) {
  runtime.Get<Web>().SetTransport(std::make_unique<Link>(*this));
  runtime.Get<HostedServices>().locate = [] { return std::string(kServicesAddress); };
}

int TestServices::CallsTo(std::string_view ending) const {
  return static_cast<int>(
      std::ranges::count_if(paths, [&](const std::string& path) { return path.ends_with(ending); }));
}

std::unique_ptr<BattleProcess> TestServices::Launch(const BattleLaunch& launch) {
  launches.push_back(launch);
  return onLaunch ? onLaunch(launch) : std::make_unique<IdleBattle>();
}

HttpResponse TestServices::Answer(const HttpRequest& request) {
  if (!reachable) return {};
  // The rest of the internet only says that it is there.
  if (request.url == Setting("internetCheckUrl")) return {.status = 200};
  if (!request.url.starts_with(kServicesAddress)) return {};
  const std::string path = request.url.substr(kServicesAddress.size());
  paths.push_back(path);
  const ServiceRequest arrived{request.method, path, request.bearer, request.body};
  if (const std::optional<HttpResponse> answer = intercept ? intercept(arrived) : std::nullopt) return *answer;
  return services.Handle(arrived);
}

}  // namespace varnokast
