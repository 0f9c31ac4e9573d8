#pragma once

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/base/codec.h"
#include "services/accounts/tokens.h"
#include "services/http/exchange.h"
#include "services/http/refusal.h"
#include "services/storage/database.h"

namespace varnokast {

/// How the services read what callers send: strictly, so that a value of the wrong kind is refused, not taken for
/// another.
constexpr Reading kArgumentsReading{.textOnlyQuoted = true};

/// All of a call's arguments as one record. Throws a DataError, which makes the call a bad request.
template <class T>
T Arguments(const Node& arguments) {
  return ReadAs<T>(arguments, kArgumentsReading);
}

/// A call's named argument. One that is missing or misshapen makes the call a bad request.
template <class T>
T Argument(const Node& arguments, std::string_view name) {
  const Node& value = arguments.Required(name);
  try {
    return ReadAs<T>(value, kArgumentsReading);
  } catch (const DataError& error) {
    throw Refusal::BadRequest(std::string(name) + ": " + error.what());
  }
}

/// What a handler returns when its reply needs slow work first. `work` runs away from the serving thread and may
/// touch only what it captured; `finish` runs on the serving thread with its result, and must check again whatever
/// may have changed meanwhile. An empty `work` is skipped.
template <class Reply>
struct AfterSlowWork {
  std::function<std::string()> work;
  std::function<Reply(const std::string& result)> finish;
};

/// Finds a request's handler and tells it who is calling. A handler returns its reply, any value that ToJson writes (a
/// record, a text, a number, a truth value or a Node), or throws a Refusal; the router writes the reply.
class Router {
 public:
  Router(const Tokens& tokens, Database& database) : tokens(tokens), database(database) {}

  template <class Handler>
  void ForAnyone(const std::string& path, Handler handler) {
    AddForAnyone(path, [handler = std::move(handler)](const Node& arguments) { return ToJson(handler(arguments)); });
  }
  /// As ForAnyone, for a handler that is also told who sent the call, as ServiceRequest::sender says.
  template <class Handler>
  void ForSenders(const std::string& path, Handler handler) {
    AddForSenders(path, [handler = std::move(handler)](std::string_view sender, const Node& arguments) {
      return ToJson(handler(sender, arguments));
    });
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

  /// As ForPlayers, for a handler that gives its reply written already, as JSON.
  void ForPlayersWritten(const std::string& path,
                         std::function<std::string(const std::string& playerId, const Node& arguments)> reply) {
    AddForPlayers(path, std::move(reply));
  }
  /// As ForPlayersWritten, for a call that `atOnce` may answer on the thread that reads it, without waiting for the
  /// serving thread; where it gives nothing, `reply` answers there. `atOnce` must be safe on any thread.
  void ForPlayersWritten(const std::string& path,
                         std::function<std::string(const std::string& playerId, const Node& arguments)> reply,
                         std::function<std::optional<std::string>(const std::string& playerId)> atOnce);

  /// A stream that a signed-in player opens with a GET. `open` is given the player and the request.
  void ForPlayerStreams(
      const std::string& path,
      std::function<std::unique_ptr<ServiceStream>(const std::string& playerId, const ServiceRequest& request)> open);

  /// For a handler that returns an AfterSlowWork.
  template <class Handler>
  void ForPlayersAfterSlowWork(const std::string& path, Handler handler) {
    AddForPlayersAfterSlowWork(
        path, [handler = std::move(handler)](const std::string& playerId, const Node& arguments) {
          auto slow = handler(playerId, arguments);
          return SlowReply{std::move(slow.work), [finish = std::move(slow.finish)](const std::string& result) {
                             return ToJson(finish(result));
                           }};
        });
  }

  /// Never throws. Does any slow work on the calling thread.
  HttpResponse Handle(const ServiceRequest& request) const;
  /// Never throws: the answer, or the work that it waits for.
  ServiceAnswer Begin(const ServiceRequest& request) const;
  /// As Begin, in two steps: this one checks the caller's token and reads the arguments, and may run on any thread
  /// once every route has been added; it gives the answer, where that thread can, or what runs the handler, on the
  /// serving thread, while the request lasts.
  PreparedCall Prepare(const ServiceRequest& request) const;
  /// Nothing when the path is no stream's, so that the request is handled as any other. Never throws.
  std::optional<StreamReply> OpenStream(const ServiceRequest& request) const;

 private:
  struct SlowReply {
    std::function<std::string()> work;
    std::function<std::string(const std::string& result)> finish;
  };
  /// A reply's JSON, or the slow work that it waits for.
  using Prepared = std::variant<std::string, SlowReply>;
  /// The handler of a call whose caller has been checked, with its arguments.
  using Checked = std::function<Prepared()>;
  /// What a route makes of a request on the thread that reads it: the reply's JSON, or the handler that gives it.
  using Routed = std::variant<std::string, Checked>;

  ServiceAnswer Begin(const std::string& path, const Checked& checked) const;

  /// Each takes the handler's writing of its reply.
  void AddForAnyone(const std::string& path, std::function<std::string(const Node& arguments)> reply);
  void AddForSenders(const std::string& path,
                     std::function<std::string(std::string_view sender, const Node& arguments)> reply);
  void AddForPlayers(const std::string& path,
                     std::function<std::string(const std::string& playerId, const Node& arguments)> reply);
  void AddForBattleServers(const std::string& path,
                           std::function<std::string(const BattleCredential& battle, const Node& arguments)> reply);
  void AddForPlayersAfterSlowWork(const std::string& path,
                                  std::function<SlowReply(const std::string& playerId, const Node& arguments)> reply);

  const Tokens& tokens;
  Database& database;
  /// Finds a path without copying it.
  struct PathHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  std::unordered_map<std::string, std::function<Routed(const ServiceRequest&)>, PathHash, std::equal_to<>> routes;
  std::unordered_map<std::string, std::function<std::unique_ptr<ServiceStream>(const ServiceRequest&)>, PathHash,
                     std::equal_to<>>
      streams;
};

}  // namespace varnokast
