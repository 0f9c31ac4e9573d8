#pragma once

#include <deque>
#include <map>

#include "platform/net/replication/link.h"

namespace varnokast::net {

/// The admitted clients of a server. Each is told about every object.
class Audience {
 public:
  struct Observer {
    Link* link = nullptr;
    /// Set for a host's own client, which takes its messages from here rather than from the link.
    std::deque<Message>* hostInbox = nullptr;

    bool IsHost() const { return hostInbox; }
    void Send(const Message& message) const { IsHost() ? hostInbox->push_back(message) : link->Send(message); }
  };

  void Add(Connection connection, Observer observer) { observers[connection] = observer; }
  void Remove(Connection connection) { observers.erase(connection); }

  /// Null for a connection that is not admitted.
  const Observer* Find(Connection connection) const {
    const auto found = observers.find(connection);
    return found == observers.end() ? nullptr : &found->second;
  }

  void Send(const Message& message, bool alsoToHost = true) const {
    for (const auto& [connection, observer] : observers) {
      if (alsoToHost || !observer.IsHost()) observer.Send(message);
    }
  }

  auto begin() const { return observers.begin(); }
  auto end() const { return observers.end(); }

 private:
  std::map<Connection, Observer> observers;
};

}  // namespace varnokast::net
