#pragma once

#include <deque>
#include <unordered_map>

#include "services/service_context.h"

namespace varnokast {

/// What the services push to a signed-in player's game, on one Server-Sent Events stream. Each event has an id that
/// is higher than any before it, also across restarts, so a game that connects again with the last id it saw gets
/// what it missed. Events are kept in memory for a few minutes: one that the game never came back for is lost.
class PushChannel {
 public:
  using ConnectionListener = std::function<void(const std::string& playerId, bool connected)>;

  explicit PushChannel(const ServiceContext& context);
  ~PushChannel();

  /// `data` is one JSON value. Hands the event at once to every stream of the player that is open.
  void Publish(const std::string& playerId, std::string_view kind, const std::string& data);
  /// A stream is open, or was closed too recently to count as gone: a game that reconnects after a blip never does.
  bool IsConnected(const std::string& playerId) const;
  /// Told once when a player's first stream opens, and once when he has been without one for long enough.
  void OnConnectionChanged(ConnectionListener listener) { connectionListeners.push_back(std::move(listener)); }
  /// Told when a game opens a stream that resumes from no event at all: a game that has just been started, and so
  /// holds nothing of what the player's game before it held, even if that one was closed only a moment ago.
  void OnNewGame(std::function<void(const std::string& playerId)> listener) {
    newGameListeners.push_back(std::move(listener));
  }

  /// Sends each stream its keep-alive, lets go of old events and finds the games that are gone.
  void Tick();
  size_t OpenStreams() const;

 private:
  class Stream;
  struct Event {
    uint64_t id = 0;
    double at = 0;
    std::string text;  ///< framed for the stream
  };
  struct Mailbox {
    std::deque<Event> events;  ///< oldest first
    std::vector<Stream*> streams;
    uint64_t lostBefore = 0;  ///< a game that saw no later id than this may have missed events
    double closedAt = 0;
    bool connected = false;
  };

  std::unique_ptr<ServiceStream> Open(const std::string& playerId, std::string_view lastEventId);
  void Close(Stream& stream);
  void Tell(const std::string& playerId, bool connected);
  void TellNewGame(const std::string& playerId);

  ServiceContext context;
  uint64_t lastId;
  std::unordered_map<std::string, Mailbox> mailboxes;
  std::vector<ConnectionListener> connectionListeners;
  std::vector<std::function<void(const std::string& playerId)>> newGameListeners;
};

}  // namespace varnokast
