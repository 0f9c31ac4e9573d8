#pragma once

#include "game/battle_setup/server/dedicated_server.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Takes its object out of a dedicated server's scene before anything on or beneath it is created. Nothing networked
/// belongs there.
class PhoneOnly : public Component {
 public:
  static constexpr int kCreationOrder = -10'000;

 private:
  void OnCreate() override {
    if (DedicatedServer::Current()) DestroyImmediate(GetObject());
  }

  AUTHORED(PhoneOnly, Component, ())
};

}  // namespace varnokast
