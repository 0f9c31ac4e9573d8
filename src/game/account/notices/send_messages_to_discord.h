#pragma once

#include "platform/scene/component.h"

namespace varnokast {

/// Posts short public notices to the chat channel's webhook, and never learns whether they arrived. The webhook's
/// address is a setting that holds a secret: never log or show it.
class SendMessagesToDiscord : public Component {
 public:
  static inline Published<SendMessagesToDiscord> Instance;

  void SendMessageToDiscordSomeOneSearchBattle1vs1() { AnnounceSearch("** esta buscando batalla 1 vs 1."); }
  void SendMessageToDiscordSomeOneSearchBattle2vs2() { AnnounceSearch("** esta buscando batalla 2 vs 2."); }
  void SendMessageToDiscordSomeOneSearchBattle4vsAll() { AnnounceSearch("** esta buscando batalla 4 vs all."); }
  void SendMessageToDiscordSomeOneSearchBattleRoyal() { AnnounceSearch("** esta buscando batalla royal."); }
  void SendMessageToDiscordBattle1vs1Result(const std::string& winner, const std::string& loser);

 private:
  void OnCreate() override { Instance = this; }
  void AnnounceSearch(std::string_view afterName);

  AUTHORED(SendMessagesToDiscord, Component, ())
};

}  // namespace varnokast
