// A real battle server whose table strangers flood, from loopback addresses of their own, with connections that never
// greet, that half open, and with garbage, still admits the two players whom the real services matched, and starts.

#include <gmock/gmock.h>

#include "support/flood.h"
#include "support/home_screen.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

TEST(FloodedBattle, StillAdmitsItsPlayersAndStarts) {
  const TemporaryFolder folder;
  ServicesProcess services(folder.Path());
  const Flood flood(folder.Path() + "/services.log");

  Rig rig;
  PlayDuelOnline(rig, services.Url());
  EXPECT_GT(flood.Connected(), 16);
}

}  // namespace
}  // namespace varnokast
