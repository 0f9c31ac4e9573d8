/*
 * Builds the services around one database and one router, then runs whole calls and the periodic
 * work. Handle returns an answer only after the call's writes are committed and flushed; Tick
 * itself neither commits nor flushes.
 */
#include "services/services.h"

#include "platform/base/files.h"
#include "platform/online/protocol/paths.h"
#include "services/configuration/environment.h"

namespace varnokast {

Services::Services(ServicesConfiguration configuration, const std::string& databasePath, WallClock now,
                   BattleLauncher& launcher)
    : configuration(std::move(configuration)),
      database(databasePath),
      tokens(database, now),
      context{this->configuration, database, tokens, router, now},
      content(ProgramFolder() + "/content"),
      battleServers(context, accounts, launcher) {
  ServeEnvironment(context);
  router.ForAnyone(paths::kHealth, [this](const Node&) {
    return ServicesHealth{.battles = battleServers.Count(),
                          .ticketsWaiting = matchmaker.TicketsWaiting(),
                          .playersSignedIn = accounts.SignedInCount()};
  });
  // By now every member service is constructed, so this puts whatever their constructors wrote on
  // disk before the first call.
  database.Commit();
  database.Sync();
}

HttpResponse Services::Handle(const ServiceRequest& request) {
  HttpResponse answer = router.Handle(request);
  database.Commit();
  database.Sync();
  return answer;
}

void Services::Tick() {
  push.Tick();
  battleServers.Tick();
  matchmaker.Tick();
  lobbies.Tick();
}

}  // namespace varnokast
