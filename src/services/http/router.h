#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/base/codec.h"
#include "services/accounts/tokens.h"
#include "services/http/exchange.h"
#include "services/http/refusal.h"

namespace varnokast {

/// A call's named argument. One that is missing or misshapen makes the call a bad request.
template <class T>
T Argument(const Node& arguments, std::string_view name) {
  const Node& value = arguments.Required(name);
  try {
    return ReadAs<T>(value);
  } catch (const DataError& error) {
    throw Refusal::BadRequest(std::string(name) + ": " + error.what());
  }
}

/// Finds a request's handler and tells it who is calling. A handler returns its reply or throws a Refusal.
class Router {
 public:
  explicit Router(const Tokens& tokens) : tokens(tokens) {}

  void ForAnyone(const std::string& path, std::function<Node(const Node& arguments)> handler);
  void ForPlayers(const std::string& path,
                  std::function<Node(const std::string& playerId, const Node& arguments)> handler);
  /// For a handler that writes its reply's JSON itself.
  void ForPlayersWriting(const std::string& path,
                         std::function<std::string(const std::string& playerId, const Node& arguments)> handler);
  void ForBattleServers(const std::string& path,
                        std::function<Node(const BattleCredential& battle, const Node& arguments)> handler);

  /// Never throws.
  HttpResponse Handle(const ServiceRequest& request) const;

 private:
  const Tokens& tokens;
  /// Finds a path without copying it.
  struct PathHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  /// Each gives its reply's JSON.
  std::unordered_map<std::string, std::function<std::string(const ServiceRequest&)>, PathHash, std::equal_to<>> routes;
};

}  // namespace varnokast
