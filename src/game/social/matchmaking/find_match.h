#pragma once

#include "game/battle_setup/play_modes/battle_mode.h"
#include "platform/localization/localization.h"
#include "platform/online/protocol/messages.h"
#include "platform/scene/component.h"

namespace varnokast {

class UiText;

struct PlayerInQueue {
  std::string playerIdLogin;
  uint8_t empireId = 0;
};

/// Takes the player from the home screen to a battle server: puts a ticket on a queue, polls it, and joins what it
/// finds.
class FindMatch : public Component {
 public:
  static inline Published<FindMatch> Instance;

  std::string queueNameBattle1vs1 = "QueueBattle1vs1";
  std::string queueNameBattle2vs2 = "QueueBattle2vs2";
  std::string queueNameBattlePvpAll = "QueueBattlePvpAll";
  std::string queueNameBattleRoyal = "QueueBattleRoyal";
  std::string queueNameBattleCustom = "QueueBattleCustom";
  float intervalTimeToSearchMatch = 2;  ///< seconds between polls
  Ref<UiText> textTimeSearchMatch;
  LocalizedText localizedStringQueueNoAvailable;
  LocalizedText localizedStringThisPlayerIsInPartyAndCantPlayThisMode;
  /// Told when the services turn a search away because this player began too many of them just now.
  LocalizedText localizedStringSearchesTooOften;

  // Each tells whether the search has begun.
  Task<bool> StartQueueBattle1vs1();
  Task<bool> StartQueueBattle2vs2();
  Task<bool> StartQueueBattlePvpAll();
  Task<bool> StartQueueBattleRoyal();
  /// The lobby's host searches for all of its players, with no search panel and no countdown. Whether the ticket was
  /// taken.
  Task<bool> StartQueueBattleCustom(std::vector<PlayerInQueue> players);
  /// The party owner's partner waits along, without a ticket of his own.
  void JoinSearchMatchBattle2vs2();
  /// At the partner: the owner's search has ended without a battle, so his countdown stops too.
  void PartnerSearchEnded();

  // A stop takes effect at the next poll that finds the ticket still in progress.
  void ThisPlayerStopSearchMatch();
  void FriendPlayerInPartyStopSearchMatch();

  void MatchFound(const std::string& address, uint16_t port);
  void JoinToServer(const std::string& address, uint16_t port);

 private:
  void OnCreate() override { Instance = this; }

  Task<bool> StartSearch(BattleMode mode, std::string queueName, bool refusedToParty);
  Task<bool> StartQueue(std::string queueName, std::vector<PlayerInQueue> players);
  Sequence CouWaitForMatchFind(std::string ticketId);
  Task<> PoolMatchmakerTicket(std::string ticketId);
  Task<> EndSearch(std::string ticketId, bool tellParty);
  Task<> HandOverToLobby(std::string address, uint16_t port);
  Sequence CouCountTimeSearchMatch();
  bool Holds(const std::string& ticketId) const;

  std::optional<MatchTicket> refCreateTicketResponse;
  bool matchServerFounded = false;
  bool stopSearchMatch = false;
  bool ticketHolder = false;  ///< this phone's ticket is the search, not a partner's

  AUTHORED(FindMatch, Component,
           (queueNameBattle1vs1, queueNameBattle2vs2, queueNameBattlePvpAll, queueNameBattleRoyal,
            queueNameBattleCustom, intervalTimeToSearchMatch, textTimeSearchMatch, localizedStringQueueNoAvailable,
            localizedStringThisPlayerIsInPartyAndCantPlayThisMode, localizedStringSearchesTooOften))
};

}  // namespace varnokast
