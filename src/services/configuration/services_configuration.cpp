/*
 * Builds the services' settings by reading YAML files in layers into one object: the shipped file
 * first, then an optional second one. Each layer is checked against the merged values as soon as
 * it is read, so a failure is reported at a node of the file just applied. The battle limit is
 * settled last, since it may depend on the machine.
 */
#include "services/configuration/services_configuration.h"

#include "platform/base/codec.h"
#include "platform/base/files.h"
#include "services/configuration/machine_size.h"

namespace varnokast {
namespace {

void ApplyFile(const std::string& path, ServicesConfiguration& configuration) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) throw DataError(path + ": cannot be read");
  const Node file = ParseYaml(*text, path);
  Read(file, configuration);

  const MatchmakingConfiguration& matchmaking = configuration.matchmaking;
  if (!matchmaking.command.empty() && matchmaking.command[0].empty())
    file["matchmaking"].Fail("the command has no program");
  // Equal ports pass, as a range of one; 0 is the field's default, so ports that were never set
  // fail too.
  if (matchmaking.firstPort == 0 || matchmaking.firstPort > matchmaking.lastPort) {
    file["matchmaking"].Fail("the range of ports is empty");
  }
  for (const auto& [name, queue] : matchmaking.queues) {
    if (queue.teamSize < 1 || queue.players < queue.teamSize) file["matchmaking"].Fail(name + " cannot form a team");
  }
  const LeaderboardsConfiguration& leaderboards = configuration.leaderboards;
  if (leaderboards.mostRowsRead == 0) file["leaderboards"].Fail("a read must be allowed at least one row");
  // Equal neighbours pass: 0, 100, 100 is accepted, but 0, 200, 100 is not.
  if (!std::ranges::is_sorted(leaderboards.rankTiers, {}, &RankTierConfiguration::from)) {
    file["leaderboards"].Fail("the rank tiers go from the lowest score up");
  }
}

}  // namespace

ServicesConfiguration ServicesConfiguration::Load(const std::string& path) {
  ServicesConfiguration configuration;
  ApplyFile(ProgramFolder() + "/content/services.yaml", configuration);
  if (!path.empty()) ApplyFile(path, configuration);
  uint16_t& battles = configuration.matchmaking.maxBattles;
  // This waits for both files, so that a 0 in the second can undo a number in the first.
  if (battles == 0) battles = BattlesOfThisMachine();
  return configuration;
}

}  // namespace varnokast
