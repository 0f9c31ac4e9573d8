#pragma once

#include "platform/base/codec.h"
#include "platform/online/client/service_error.h"
#include "platform/scene/coroutine.h"

namespace varnokast {

/// One named argument of a call: `CallArguments({Named("id", id)})`.
template <class T>
Node::Entry Named(std::string name, const T& value) {
  return {std::move(name), ToNode(value)};
}

inline Node CallArguments(std::vector<Node::Entry> entries = {}) { return Node::Map(std::move(entries)); }

[[noreturn]] void FailMalformedReply();

/// Throws a ServiceError for a reply that is missing or of another shape. Unknown fields are skipped.
template <class T>
T ReadReply(const Node& reply) {
  try {
    if (!reply.IsNull()) return ReadAs<T>(reply, {.refuseUnknownFields = false});
  } catch (const DataError&) {
  }
  FailMalformedReply();
}

/// Where a runtime's hosted services are, and the plain calls to them. Every task throws a ServiceError when it fails.
class HostedServices : public Object {
 public:
  enum class State { Uninitialized, Initializing, Initialized };

  /// Gives the services' address. It is asked again after a call has gone unanswered, and may throw.
  std::function<std::string()> locate;
  /// They run on this machine, so that no network stands between them and the game.
  bool onThisMachine = false;

  static HostedServices& Current() { return Runtime::Current().Get<HostedServices>(); }

  State GetState() const { return state; }
  /// Checks that the services run that environment. After a failure the state is `Uninitialized` again.
  Task<> Initialize(std::string environment);
  /// The caller is whoever the `bearer` token names; without one it is anybody.
  Task<Node> Call(std::string path, Node arguments, std::string bearer = {});
  /// Without a trailing slash; empty when it cannot be found.
  const std::string& Address();

 private:
  State state = State::Uninitialized;
  std::string address;
};

}  // namespace varnokast
