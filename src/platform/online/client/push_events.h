#pragma once

#include <map>

#include "platform/base/node.h"
#include "platform/online/web/http.h"
#include "platform/scene/coroutine.h"
#include "platform/scene/event.h"

namespace varnokast {

/// What the services push to the signed-in player, from one stream of Server-Sent Events that is open for as long as
/// he is signed in. A stream that drops is opened again with the last event's id, so a blip loses nothing; the
/// services count the player offline only once it has been closed for some seconds.
///
/// Events reach their listeners on the main thread, in the services' order, during the frame's network phase.
class PushEvents : public Object {
 public:
  PushEvents();
  ~PushEvents() override;
  static PushEvents& Current() { return Runtime::Current().Get<PushEvents>(); }

  /// The channel of one kind of event, which is given the event's data. Data that is no JSON is logged and dropped.
  Event<const Node&>& On(const std::string& kind) { return channels[kind]; }
  /// Raised each time the stream stands again.
  Event<> onOpened;
  /// Events may have been lost since the last one that came, so whatever they would have changed is to be fetched
  /// afresh. Raised after onOpened.
  Event<> onMissed;
  Event<> onClosed;

  bool IsOpen() const { return open; }
  /// Starts the stream for a player who is signed in already; a later sign-in starts it by itself.
  void Start();

 private:
  Task<> Run(uint64_t generation);
  void Receive(std::string_view bytes);
  void Dispatch();
  void Stop();

  std::map<std::string, Event<const Node&>, std::less<>> channels;
  uint64_t generation = 0;  ///< of the stream loop: a sign-out ends the one that runs
  uint64_t stream = 0;
  bool open = false;
  std::optional<Promise<HttpResponse>> ending;  ///< of the stream that is open
  std::string lastEventId;
  std::string unread;  ///< of a line not yet whole
  struct Pending {
    std::string id;
    std::string kind;
    std::string data;
    bool hasData = false;
  } pending;
};

}  // namespace varnokast
