/*
 * Makes battle tickets as signed JSON and checks them for a battle server. Both public checks go
 * through Read, which needs only the public key from the launch; Admit alone records a serial,
 * after which Read refuses that ticket.
 */
#include "platform/online/trust/battle_ticket.h"

#include "platform/base/codec.h"
#include "platform/online/hosting/battle_launch.h"
#include "platform/online/trust/crypto.h"

namespace varnokast {

std::string BattleTicket::SignedBy(const SigningKey& key) const { return key.Sign(ToJson(*this)); }

BattleTicketChecker::BattleTicketChecker(const BattleLaunch& launch)
    : battleId(launch.battleId), ticketKey(launch.ticketKey) {}

std::optional<BattleTicket> BattleTicketChecker::Read(std::string_view signedTicket, double now) const {
  const std::optional<std::string> json = OpenSigned(signedTicket, ticketKey);
  std::optional<BattleTicket> ticket = json ? FromJson<BattleTicket>(*json) : std::nullopt;
  // A ticket still counts at exactly `expiresAt`.
  if (!ticket || ticket->battleId != battleId || now > ticket->expiresAt || usedSerials.contains(ticket->serial)) {
    return std::nullopt;
  }
  return ticket;
}

std::optional<BattleTicket> BattleTicketChecker::Admit(std::string_view signedTicket, const std::string& playerId,
                                                       double now) {
  std::optional<BattleTicket> ticket = Read(signedTicket, now);
  // Checked before the serial is recorded, so a ticket shown under another login stays usable by
  // its owner.
  if (!ticket || ticket->playerId != playerId) return std::nullopt;
  usedSerials.insert(ticket->serial);
  return ticket;
}

bool BattleTicketChecker::MayPresent(std::string_view signedTicket, double now) const {
  return Read(signedTicket, now).has_value();
}

}  // namespace varnokast
