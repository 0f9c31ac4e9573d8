#pragma once

#include "game/account/records/wrapper_player_cloud_data.h"
#include "platform/online/client/authentication.h"
#include "platform/online/client/cloud.h"
#include "platform/online/protocol/paths.h"
#include "support/rig.h"
#include "support/test_services.h"

namespace varnokast {

/// Games that talk to the services through the real client.
class Online : public testing::Test {
 protected:
  template <class T>
  T Await(Task<T> task) {
    rig.RunUntil([&] { return task.Done(); });
    return task.Result();
  }

  /// The HTTP status with which the call fails.
  template <class T>
  int Refused(Task<T> task) {
    const std::optional<ServiceError> error = FailureOf(std::move(task));
    return error ? error->status : 200;
  }
  /// The reason with which the call fails, or "" when it does not.
  template <class T>
  std::string RefusedFor(Task<T> task) {
    const std::optional<ServiceError> error = FailureOf(std::move(task));
    return error ? error->reason : "";
  }
  template <class T>
  std::optional<ServiceError> FailureOf(Task<T> task) {
    try {
      Await(task);
    } catch (const ServiceError& error) {
      return error;
    }
    return std::nullopt;
  }

  /// `url` is how the player wrote the services' address, which the rig's link to them does not read.
  Runtime& Open(const std::string& name, const std::string& url = {}) {
    Runtime& game = rig.Start(name, {{"servicesUrl", url}});
    services.Attach(game);
    return game;
  }

  Runtime& SignIn(const std::string& name, const std::string& url = {}) {
    Runtime& game = Open(name, url);
    Await(Me().SignInAnonymously(true));
    return game;
  }

  static Authentication& Me() { return Authentication::Current(); }
  WrapperPlayerCloudData Record() {
    return Await(CallCloudModule<WrapperPlayerCloudData>(kVarnokastBackend, "GetPlayerCloudData"));
  }
  static Task<Node> Module(const std::string& function, const std::string& json) {
    return Me().Call(paths::CloudModule(kVarnokastBackend, function), ParseJson(json));
  }

  Rig rig;
  TestServices& services = rig.Shared<TestServices>();
};

}  // namespace varnokast
