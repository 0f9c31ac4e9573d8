// Reads any text as each record that the game and the services keep or are sent, once straight into the typed value and
// once through the tree of nodes. FromJson takes the first and falls back on the second, so both must agree: what the
// straight reader accepts, the tree reads the same, and what it writes reads back as it was.

#include <cstdio>
#include <cstdlib>

#include "game/account/records/battle_results.h"
#include "game/account/records/pending_changes.h"
#include "game/account/records/wrapper_player_cloud_data.h"
#include "game/campaign/data/wrapper_campaing.h"
#include "platform/base/codec.h"
#include "platform/online/protocol/messages.h"
#include "platform/online/trust/battle_ticket.h"

namespace varnokast {
namespace {

[[noreturn]] void Disagree(const char* what, std::string_view text, const std::string& one, const std::string& other) {
  std::fprintf(stderr, "%s for %.*s\n  %s\n  %s\n", what, static_cast<int>(text.size()), text.data(), one.c_str(),
               other.c_str());
  std::abort();
}

template <class T>
void ReadBothWays(std::string_view text) {
  const std::optional<T> direct = direct_json::TryRead<T>(text);
  if (!direct) return;
  const std::optional<T> tree = json_detail::ReadThroughTree<T>(text);
  const std::string written = ToJson(*direct);
  if (!tree) Disagree("only the straight reader takes it", text, written, "");
  if (ToJson(*tree) != written) Disagree("the two readers differ", text, written, ToJson(*tree));
  const std::optional<T> again = FromJson<T>(written);
  if (!again || ToJson(*again) != written)
    Disagree("it does not read back", text, written, again ? ToJson(*again) : "");
}

}  // namespace
}  // namespace varnokast

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnokast;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadBothWays<WrapperPlayerCloudData>(text);
  ReadBothWays<PendingChanges>(text);
  ReadBothWays<WrapperCampaing>(text);
  ReadBothWays<BattleResultsResponse>(text);
  ReadBothWays<SignInReply>(text);
  ReadBothWays<BattleTicket>(text);
  return 0;
}
