/*
 * Maps request paths to calls and streams, and turns what these return or throw into HTTP answers.
 * A call has two halves: its route checks the request and returns a Checked holding its own copies
 * of what it needs, which later runs inside a database transaction. Prepare does the first half
 * and Begin the second, while Handle carries a call through to the end on one thread. Streams go
 * separately through OpenStream. Pending calls refer back into the route table, so its entries
 * must stay in place while any are under way.
 */
#include "services/http/router.h"

#include <unordered_set>

#include "platform/base/log.h"

namespace varnokast {
namespace {

/// Throws unless each map holds each key once: the reader would take one of them, and the caller may have meant the
/// other.
void RequireUniqueKeys(const Node& node) {
  if (node.IsList()) {
    for (const Node& item : node.Items()) RequireUniqueKeys(item);
  } else if (node.IsMap()) {
    // Each map gets its own set, so {"a":1,"b":{"a":2}} passes while {"a":1,"a":2} is refused. The
    // set holds views, so the entries must outlive the loop.
    std::unordered_set<std::string_view> keys;
    for (const Node::Entry& entry : node.Entries()) {
      if (!keys.insert(entry.key).second) throw Refusal::BadRequest("the key \"" + entry.key + "\" is given twice");
      RequireUniqueKeys(entry.value);
    }
  }
}

// An empty body gives a default Node, not an empty map, so handlers can meet both forms when a
// call has no arguments.
Node ArgumentsOf(const ServiceRequest& request) {
  if (request.body.empty()) return {};
  // What most calls send, and what parsing it would give.
  if (request.body == "{}") return Node::Map({});
  if (request.body.starts_with("\xEF\xBB\xBF")) throw Refusal::BadRequest("the arguments start with a byte-order mark");
  Node arguments = ParseJson(request.body);
  if (!arguments.IsMap()) throw Refusal::BadRequest("the arguments must be a JSON object");
  RequireUniqueKeys(arguments);
  return arguments;
}

void RequirePost(const ServiceRequest& request) {
  if (request.method != HttpMethod::Post) throw Refusal(405, "MethodNotAllowed", "this call takes a POST");
}

}  // namespace

// Each route checks the caller and reads the arguments at once, on whatever thread asks, and leaves the handler to the
// serving thread. The handlers are shared, not copied, by the calls that wait for it.

void Router::AddForAnyone(const std::string& path, std::function<std::string(const Node&)> reply) {
  // Neither credential nor method is checked here, so a GET reaches the reply too. Registering a
  // path again replaces its earlier route.
  routes[path] = [reply = std::make_shared<const decltype(reply)>(std::move(reply))](const ServiceRequest& request) {
    return Checked([reply, arguments = ArgumentsOf(request)] { return Prepared((*reply)(arguments)); });
  };
}

void Router::AddForSenders(const std::string& path, std::function<std::string(std::string_view, const Node&)> reply) {
  routes[path] = [reply = std::make_shared<const decltype(reply)>(std::move(reply))](const ServiceRequest& request) {
    // The sender is copied into a string because this runs later, when the request may be gone.
    return Checked([reply, sender = std::string(request.sender), arguments = ArgumentsOf(request)] {
      return Prepared((*reply)(sender, arguments));
    });
  };
}

void Router::AddForPlayers(const std::string& path, std::function<std::string(const std::string&, const Node&)> reply) {
  routes[path] = [this,
                  reply = std::make_shared<const decltype(reply)>(std::move(reply))](const ServiceRequest& request) {
    // The bearer is looked up before the method and arguments are checked, so a failure there is
    // the one the caller sees, whatever else is wrong.
    std::string playerId = tokens.PlayerOf(request.bearer);
    RequirePost(request);
    return Checked([reply, playerId = std::move(playerId), arguments = ArgumentsOf(request)] {
      return Prepared((*reply)(playerId, arguments));
    });
  };
}

void Router::ForPlayersWritten(const std::string& path,
                               std::function<std::string(const std::string&, const Node&)> reply,
                               std::function<std::optional<std::string>(const std::string&)> atOnce) {
  routes[path] =
      [this, reply = std::make_shared<const decltype(reply)>(std::move(reply)),
       atOnce = std::make_shared<const decltype(atOnce)>(std::move(atOnce))](const ServiceRequest& request) -> Routed {
    std::string playerId = tokens.PlayerOf(request.bearer);
    RequirePost(request);
    Node arguments = ArgumentsOf(request);
    // This runs on the asking thread and outside any transaction, so atOnce must not count on
    // either. Arguments are parsed beforehand although atOnce never gets them, so malformed ones
    // are refused whichever way the call is answered. Nothing returned means that the reply runs
    // later, like any other call.
    if (std::optional<std::string> json = (*atOnce)(playerId)) return std::move(*json);
    return Checked([reply, playerId = std::move(playerId), arguments = std::move(arguments)] {
      return Prepared((*reply)(playerId, arguments));
    });
  };
}

void Router::AddForBattleServers(const std::string& path,
                                 std::function<std::string(const BattleCredential&, const Node&)> reply) {
  routes[path] = [this,
                  reply = std::make_shared<const decltype(reply)>(std::move(reply))](const ServiceRequest& request) {
    BattleCredential battle = tokens.BattleOf(request.bearer);
    RequirePost(request);
    return Checked([reply, battle = std::move(battle), arguments = ArgumentsOf(request)] {
      return Prepared((*reply)(battle, arguments));
    });
  };
}

void Router::ForPlayerStreams(
    const std::string& path,
    std::function<std::unique_ptr<ServiceStream>(const std::string&, const ServiceRequest&)> open) {
  // Unlike a call, a stream is opened right here on the asking thread, with no Checked and no
  // transaction around it.
  streams[path] = [this, open](const ServiceRequest& request) {
    if (request.method != HttpMethod::Get) throw Refusal(405, "MethodNotAllowed", "a stream is opened with a GET");
    return open(tokens.PlayerOf(request.bearer), request);
  };
}

std::optional<StreamReply> Router::OpenStream(const ServiceRequest& request) const {
  const auto stream = streams.find(request.path);
  // Nothing tells the server that this is no stream's path, so failures of a known stream must
  // come back as a refusal instead.
  if (stream == streams.end()) return std::nullopt;
  try {
    return StreamReply{.stream = stream->second(request)};
  } catch (const Refusal& refusal) {
    return StreamReply{.refusal = refusal.Response()};
  } catch (const std::exception& error) {
    LogError("{} failed: {}", stream->first, error.what());
    return StreamReply{.refusal = Refusal(500, "ServiceFailure", "the services could not do that").Response()};
  }
}

void Router::AddForPlayersAfterSlowWork(const std::string& path,
                                        std::function<SlowReply(const std::string&, const Node&)> reply) {
  routes[path] = [this,
                  reply = std::make_shared<const decltype(reply)>(std::move(reply))](const ServiceRequest& request) {
    std::string playerId = tokens.PlayerOf(request.bearer);
    RequirePost(request);
    // Only this first step runs in the call's opening transaction; Begin takes the SlowReply apart
    // and runs the rest.
    return Checked([reply, playerId = std::move(playerId), arguments = ArgumentsOf(request)] {
      return Prepared((*reply)(playerId, arguments));
    });
  };
}

namespace {

HttpResponse Failure() { return Refusal(500, "ServiceFailure", "the services could not do that").Response(); }

/// A call keeps all of its writes or, when it fails, none.
template <class Reply>
HttpResponse Answering(Database& database, std::string_view path, Reply reply) {
  try {
    std::string json;
    // Exceptions must pass through Transact before they are caught, or it would take a failed call
    // for a finished one. Refusals and data errors tell the caller their message; other failures
    // go to the log and the caller gets a general 500.
    database.Transact([&] { json = reply(); });
    return {200, std::move(json)};
  } catch (const Refusal& refusal) {
    return refusal.Response();
  } catch (const DataError& error) {
    return Refusal::BadRequest(error.what()).Response();
  } catch (const std::exception& error) {
    LogError("{} failed: {}", path, error.what());
    return Failure();
  }
}

}  // namespace

PreparedCall Router::Prepare(const ServiceRequest& request) const {
  const auto answered = [](HttpResponse response) {
    return ServiceWork([response = std::move(response)] { return ServiceAnswer(response); });
  };
  // Checked before the route runs, so an oversized body is never parsed. A body of exactly the
  // limit is let through.
  if (request.body.size() > kMaxRequestBodyBytes) return answered(Refusal::TooLarge().Response());
  const auto route = routes.find(request.path);
  if (route == routes.end()) return answered(Refusal::NotFound("there is no such call").Response());
  Routed routed;
  try {
    // Whatever the route throws keeps its type when rethrown, so Answering still gives a Refusal
    // its own status and a DataError a 400.
    routed = route->second(request);
  } catch (...) {
    // Refused on the serving thread, as if the handler had refused.
    routed = Checked([failure = std::current_exception()]() -> Prepared { std::rethrow_exception(failure); });
  }
  if (std::string* json = std::get_if<std::string>(&routed)) return HttpResponse{200, std::move(*json)};
  return ServiceWork(
      [this, route, checked = std::get<Checked>(std::move(routed))] { return Begin(route->first, checked); });
}

ServiceAnswer Router::Begin(const ServiceRequest& request) const {
  PreparedCall prepared = Prepare(request);
  if (HttpResponse* answer = std::get_if<HttpResponse>(&prepared)) return std::move(*answer);
  return std::get<ServiceWork>(prepared)();
}

ServiceAnswer Router::Begin(const std::string& path, const Checked& checked) const {
  std::optional<SlowReply> slow;
  // For a slow call the empty string only ends the transaction, and the 200 made from it is
  // dropped below. If the checked call throws, slow stays unset and the failure is the answer.
  HttpResponse response = Answering(database, path, [&] {
    Prepared prepared = checked();
    if (auto* json = std::get_if<std::string>(&prepared)) return std::move(*json);
    slow = std::move(std::get<SlowReply>(prepared));
    return std::string();
  });
  if (!slow) return response;
  // With nothing slow to do, finish follows directly, in a second transaction.
  if (!slow->work) return Answering(database, path, [&] { return slow->finish({}); });

  // The work runs outside any transaction, so data read in the first step may have changed by the
  // time finish runs. Finish gets a transaction of its own, and its failure does not undo the
  // first one. If work throws a standard exception, the empty result makes the answer a 500 and
  // the caller's finish is skipped. Both lambdas refer to the path, and the second to the
  // database, so these must outlive them.
  return DeferredResponse{
      [work = std::move(slow->work), &path]() -> std::optional<std::string> {
        try {
          return work();
        } catch (const std::exception& error) {
          LogError("{} failed: {}", path, error.what());
          return std::nullopt;
        }
      },
      [finish = std::move(slow->finish), &path, &database = database](const std::optional<std::string>& result) {
        if (!result) return Failure();
        return Answering(database, path, [&] { return finish(*result); });
      }};
}

HttpResponse Router::Handle(const ServiceRequest& request) const {
  ServiceAnswer answer = Begin(request);
  // Slow work blocks the calling thread here, since nothing is handed to another one.
  if (auto* deferred = std::get_if<DeferredResponse>(&answer)) return deferred->finish(deferred->work());
  return std::get<HttpResponse>(std::move(answer));
}

}  // namespace varnokast
