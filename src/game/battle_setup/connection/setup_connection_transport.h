#pragma once

#include "platform/net/transport_multiplexer.h"

namespace varnokast {

/// Where a phone that hosts the battle serves itself.
inline constexpr char kLocalBattleAddress[] = "127.0.0.1";
inline constexpr uint16_t kLocalBattlePort = 7770;

/// Chooses UDP for an online battle, and the in-process transport for one that the phone hosts.
class SetupConnectionTransport : public Component {
 public:
  static inline Published<SetupConnectionTransport> Instance;

  Ref<TransportMultiplexer> refMultipass;

  void CloseServer() { refMultipass->StopServer(Kind()); }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { refMultipass->SetClientTransport(Kind()); }
  static TransportKind Kind();

  AUTHORED(SetupConnectionTransport, Component, (refMultipass, CloseServer))
};

}  // namespace varnokast
