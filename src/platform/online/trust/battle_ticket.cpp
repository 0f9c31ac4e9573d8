#include "platform/online/trust/battle_ticket.h"

#include "platform/base/codec.h"
#include "platform/online/hosting/battle_launch.h"
#include "platform/online/trust/crypto.h"

namespace varnokast {

std::string BattleTicket::SignedBy(const SigningKey& key) const { return key.Sign(ToJson(*this)); }

BattleTicketChecker::BattleTicketChecker(const BattleLaunch& launch)
    : battleId(launch.battleId), ticketKey(launch.ticketKey) {}

std::optional<BattleTicket> BattleTicketChecker::Admit(std::string_view signedTicket, const std::string& playerId,
                                                       double now) {
  const std::optional<std::string> json = OpenSigned(signedTicket, ticketKey);
  std::optional<BattleTicket> ticket = json ? FromJson<BattleTicket>(*json) : std::nullopt;
  if (!ticket || ticket->battleId != battleId || ticket->playerId != playerId || now > ticket->expiresAt) {
    return std::nullopt;
  }
  return usedSerials.insert(ticket->serial).second ? ticket : std::nullopt;
}

}  // namespace varnokast
