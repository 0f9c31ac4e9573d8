/*
 * Keeps one event stream open while a player is signed in and hands its events to the listeners of
 * their kind. Signing in starts the loop in Run, which opens the stream and waits for its end;
 * meanwhile Receive cuts the bytes into lines and Dispatch raises each finished event. Every start
 * and stop raises `generation`, and a loop whose number is no longer current must return without
 * touching the shared members. `lastEventId` outlives each stream, so that the next one can resume
 * from it.
 */
#include "platform/online/client/push_events.h"

#include "platform/base/codec.h"
#include "platform/base/log.h"
#include "platform/online/client/authentication.h"
#include "platform/online/protocol/paths.h"
#include "platform/online/web/web.h"

namespace varnokast {
namespace {

// The pauses run 250, 500, 1000, 2000 and then 4000 milliseconds for as long as no stream opens.
constexpr int kFirstRetryMilliseconds = 250;
constexpr int kLongestRetryMilliseconds = 4000;
/// Longer than anything the services push; a stream that sends more without a line break is not theirs.
constexpr size_t kLongestLine = 256 << 10;

}  // namespace

PushEvents::PushEvents() {
  Authentication& authentication = Authentication::Current();
  authentication.onSignedIn.Add({this, &PushEvents::Start});
  authentication.onSignedOut.Add({this, &PushEvents::Stop});
}

PushEvents::~PushEvents() {
  if (stream) Web::Current().Close(stream);
}

// Also serves as a restart: Stop retires any loop that runs, and the new one gets a number of its
// own.
void PushEvents::Start() {
  if (!Authentication::Current().IsSignedIn()) return;
  Stop();
  Run(++generation);
}

void PushEvents::Stop() {
  // Raised before the promise is resolved, so that the waiting loop finds itself outdated when it
  // resumes.
  ++generation;
  if (stream) Web::Current().Close(std::exchange(stream, 0));
  // Without this the old loop would wait on a stream that has been closed. The member is emptied
  // before the promise resolves.
  if (ending) std::exchange(ending, std::nullopt)->Resolve();
  if (std::exchange(open, false)) onClosed.Raise();
}

/// Opens the stream and, whenever it ends, opens it again after a pause that grows while the services stay away.
Task<> PushEvents::Run(uint64_t loop) {
  std::string refused;
  int pause = kFirstRetryMilliseconds;
  while (loop == generation) {
    const std::string token = co_await Authentication::Current().AccessToken(refused);
    // The player may have signed out, or another loop begun, during the wait for the token.
    if (loop != generation || token.empty()) co_return;
    const Promise<HttpResponse> ended;
    ending = ended;
    // Half a line or half an event from the last stream must not run into the first bytes of this
    // one.
    unread.clear();
    pending = {};
    stream = Web::Current().Open(
        {.method = HttpMethod::Get,
         .url = HostedServices::Current().Address() + paths::kPushStream,
         .bearer = token,
         .lastEventId = lastEventId},
        [this](std::string_view bytes) { Receive(bytes); },
        [ended](HttpResponse response) { ended.Resolve(std::move(response)); });
    // A stream that could not even be opened counts as one that ended at once, and takes the same
    // way to the retry.
    if (!stream) ended.Resolve();
    const HttpResponse response = co_await ended.GetTask();
    // By now `stream` and `ending` may belong to a newer loop, so they are left alone.
    if (loop != generation) co_return;
    stream = 0;
    ending.reset();
    const bool wasOpen = std::exchange(open, false);
    if (wasOpen) {
      onClosed.Raise();
      pause = kFirstRetryMilliseconds;
    }
    // A token answered with 401 is handed to AccessToken on the next round, which follows without
    // a pause.
    refused = response.status == ServiceError::kUnauthorized ? token : std::string();
    if (!refused.empty()) continue;
    if (!wasOpen) LogWarning("The services' event stream could not be opened ({})", response.status);
    co_await Milliseconds(pause);
    pause = std::min(pause * 2, kLongestRetryMilliseconds);
  }
}

void PushEvents::Receive(std::string_view bytes) {
  if (!open) {
    // The services begin every stream with a comment, so this is the stream standing.
    open = true;
    Guarded("a listener to the event stream", nullptr, [&] { onOpened.Raise(); });
  }
  unread.append(bytes);
  size_t start = 0;
  // Bytes come in arbitrary pieces: after "data: a\nda" the first line is handled and "da" stays
  // in `unread` until its end arrives.
  for (size_t end; (end = unread.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string_view line(unread.data() + start, end - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) {
      Dispatch();
      continue;
    }
    if (line.starts_with(':')) continue;
    const size_t colon = line.find(':');
    // A line without a colon is all field name, with an empty value.
    const std::string_view field = line.substr(0, colon);
    std::string_view value = colon == std::string_view::npos ? std::string_view() : line.substr(colon + 1);
    if (value.starts_with(' ')) value.remove_prefix(1);
    if (field == "id") {
      pending.id = value;
    } else if (field == "event") {
      pending.kind = value;
    } else if (field == "data") {
      // Lines of data are joined by a line break: "a" and "b" become "a\nb". The flag also tells
      // an empty data line from none.
      if (std::exchange(pending.hasData, true)) pending.data += '\n';
      pending.data += value;
    }
  }
  unread.erase(0, start);
  if (unread.size() > kLongestLine) {
    LogError("The services' event stream sent a line too long to be read");
    unread.clear();
    Start();
  }
}

void PushEvents::Dispatch() {
  Pending event = std::exchange(pending, {});
  // Noted before the event is judged, so that one without data or listeners still moves the point
  // of resumption.
  if (!event.id.empty()) lastEventId = event.id;
  if (event.kind.empty() || !event.hasData) return;
  if (event.kind == "resync") {
    Guarded("a listener to the event stream", nullptr, [&] { onMissed.Raise(); });
    return;
  }
  // Looked up with find, since indexing would add a channel for every unknown kind.
  const auto channel = channels.find(event.kind);
  if (channel == channels.end()) return;
  Node data;
  try {
    data = ParseJson(event.data);
  } catch (const DataError& error) {
    LogError("An event {} of the services could not be read: {}", event.kind, error.what());
    return;
  }
  Guarded("a listener to the event stream", nullptr, [&] { channel->second.Raise(data); });
}

}  // namespace varnokast
