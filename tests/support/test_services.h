#pragma once

#include <functional>

#include "services/services.h"

namespace varnokast {

class Rig;
class Runtime;

/// The real hosted services inside the test's process, on the rig's clock. Get them with `rig.Shared<TestServices>()`.
class TestServices : public BattleLauncher {
 public:
  /// While false, calls go unanswered, as they would without internet.
  bool reachable = true;
  /// Sees each request first, and may answer in the services' place.
  std::function<std::optional<HttpResponse>(const ServiceRequest&)> intercept;
  /// Starts a battle server. Without it, one counts as running and never listens by itself.
  std::function<std::unique_ptr<BattleProcess>(const BattleLaunch&)> onLaunch;
  std::vector<BattleLaunch> launches;

  explicit TestServices(Rig& rig);

  /// Points a runtime at these services.
  void Attach(Runtime& runtime);
  /// How often a call whose path ends like this has arrived.
  int CallsTo(std::string_view ending) const;
  /// Moves the services' clock ahead of the rig's.
  void SkipAhead(double seconds) { skipped += seconds; }

  Services& operator*() { return services; }
  Services* operator->() { return &services; }

 private:
  class Link;

  bool PortIsFree(uint16_t) const override { return true; }
  std::unique_ptr<BattleProcess> Launch(const BattleLaunch& launch) override;
  HttpResponse Answer(const HttpRequest& request);
  StreamReply OpenStream(const HttpRequest& request);

  double skipped = 0;
  std::vector<std::string> paths;
  Services services;
};

}  // namespace varnokast
