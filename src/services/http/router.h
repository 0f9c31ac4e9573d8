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

/// Finds a request's handler and tells it who is calling. A handler returns its reply, any value that ToJson writes (a
/// record, a text, a number, a truth value or a Node), or throws a Refusal; the router writes the reply.
class Router {
 public:
  explicit Router(const Tokens& tokens) : tokens(tokens) {}

  template <class Handler>
  void ForAnyone(const std::string& path, Handler handler) {
    AddForAnyone(path, [handler = std::move(handler)](const Node& arguments) { return ToJson(handler(arguments)); });
  }
  template <class Handler>
  void ForPlayers(const std::string& path, Handler handler) {
    AddForPlayers(path, [handler = std::move(handler)](const std::string& playerId, const Node& arguments) {
      return ToJson(handler(playerId, arguments));
    });
  }
  template <class Handler>
  void ForBattleServers(const std::string& path, Handler handler) {
    AddForBattleServers(path, [handler = std::move(handler)](const BattleCredential& battle, const Node& arguments) {
      return ToJson(handler(battle, arguments));
    });
  }

  /// A stream that a signed-in player opens with a GET. `open` is given the player and the request.
  void ForPlayerStreams(
      const std::string& path,
      std::function<std::unique_ptr<ServiceStream>(const std::string& playerId, const ServiceRequest& request)> open);

  /// Never throws.
  HttpResponse Handle(const ServiceRequest& request) const;
  /// Nothing when the path is no stream's, so that the request is handled as any other. Never throws.
  std::optional<StreamReply> OpenStream(const ServiceRequest& request) const;

 private:
  /// Each takes the handler's writing of its reply.
  void AddForAnyone(const std::string& path, std::function<std::string(const Node& arguments)> reply);
  void AddForPlayers(const std::string& path,
                     std::function<std::string(const std::string& playerId, const Node& arguments)> reply);
  void AddForBattleServers(const std::string& path,
                           std::function<std::string(const BattleCredential& battle, const Node& arguments)> reply);

  const Tokens& tokens;
  /// Finds a path without copying it.
  struct PathHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  /// Each gives its reply's JSON.
  std::unordered_map<std::string, std::function<std::string(const ServiceRequest&)>, PathHash, std::equal_to<>> routes;
  std::unordered_map<std::string, std::function<std::unique_ptr<ServiceStream>(const ServiceRequest&)>, PathHash,
                     std::equal_to<>>
      streams;
};

}  // namespace varnokast
