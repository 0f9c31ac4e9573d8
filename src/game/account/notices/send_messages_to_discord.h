#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Posts short public notices to the chat channel's webhook, and never learns whether they arrived. The webhook's
/// address is a setting that holds a secret: never log or show it.
class SendMessagesToDiscord : public Component {
 public:
  static inline Published<SendMessagesToDiscord> Instance;

  // Each starts its notice on this component, so that a post lasts no longer than the notifier.
  void SendMessageToDiscordSomeOneSearchBattle1vs1() { StartSequence(SendBotMessageSearchBattle1vs1()); }
  void SendMessageToDiscordSomeOneSearchBattle2vs2() { StartSequence(SendBotMessageSearchBattle2vs2()); }
  void SendMessageToDiscordSomeOneSearchBattle4vsAll() { StartSequence(SendBotMessageSearchBattle4vs4()); }
  void SendMessageToDiscordSomeOneSearchBattleRoyal() { StartSequence(SendBotMessageSearchBattleRoyal()); }
  void SendMessageToDiscordBattle1vs1Result(const std::string& winner, const std::string& loser) {
    StartSequence(SendBotMessageBattle1vs1Result(winner, loser));
  }

  // The notices themselves, for a caller that starts them on the notifier.
  Sequence SendBotMessageSearchBattle1vs1() { return CouAnnounceSearch("** esta buscando batalla 1 vs 1."); }
  Sequence SendBotMessageSearchBattle2vs2() { return CouAnnounceSearch("** esta buscando batalla 2 vs 2."); }
  Sequence SendBotMessageSearchBattle4vs4() { return CouAnnounceSearch("** esta buscando batalla 4 vs all."); }
  Sequence SendBotMessageSearchBattleRoyal() { return CouAnnounceSearch("** esta buscando batalla royal."); }
  Sequence SendBotMessageBattle1vs1Result(std::string winner, std::string loser);

 private:
  void OnCreate() override { Instance = this; }
  Sequence CouAnnounceSearch(std::string afterName);

  AUTHORED(SendMessagesToDiscord, Component, ())
};

}  // namespace varnokast
