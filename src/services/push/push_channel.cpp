#include "services/push/push_channel.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/base/log.h"
#include "platform/online/protocol/paths.h"

namespace varnokast {
namespace {

/// Ids go on from the wall clock at a start, so those of a restarted process are higher than any it gave before.
constexpr double kIdsPerSecond = 1e6;

std::optional<uint64_t> ReadEventId(std::string_view text) {
  uint64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

/// One event as the stream carries it. A line break in the data would end the field early, so each line is a field.
std::string Frame(uint64_t id, std::string_view kind, std::string_view data) {
  std::string text = fmt::format("id: {}\nevent: {}\n", id, kind);
  for (size_t start = 0; start <= data.size();) {
    const size_t end = std::min(data.find('\n', start), data.size());
    text.append("data: ").append(data.substr(start, end - start)).append("\n");
    start = end + 1;
  }
  return text.append("\n");
}

}  // namespace

class PushChannel::Stream : public ServiceStream {
 public:
  Stream(PushChannel& channel, std::string playerId, uint64_t seen)
      : channel(channel), playerId(std::move(playerId)), seen(seen) {}
  ~Stream() override { channel.Close(*this); }

  std::string Take() override {
    std::string text = std::move(waiting);
    waiting.clear();
    for (const Event& event : channel.mailboxes.at(playerId).events) {
      if (event.id <= seen) continue;
      text += event.text;
      seen = event.id;
    }
    if (!text.empty()) lastWrite = channel.context.now();
    return text;
  }

  void Add(std::string_view text) {
    waiting += text;
    if (onReady) onReady();
  }

  PushChannel& channel;
  const std::string playerId;
  uint64_t seen;
  double lastWrite = 0;
  std::string waiting;  ///< what is not an event: the keep-alive, or a call to fetch everything again
};

PushChannel::PushChannel(const ServiceContext& context)
    : context(context), lastId(static_cast<uint64_t>(context.now() * kIdsPerSecond)) {
  context.router.ForPlayerStreams(paths::kPushStream,
                                  [this](const std::string& playerId, const ServiceRequest& request) {
                                    return Open(playerId, request.lastEventId);
                                  });
}

PushChannel::~PushChannel() = default;

void PushChannel::Publish(const std::string& playerId, std::string_view kind, const std::string& data) {
  Mailbox& mailbox = mailboxes[playerId];
  if (!mailbox.lostBefore) mailbox.lostBefore = lastId;
  mailbox.events.push_back({++lastId, context.now(), Frame(lastId, kind, data)});
  const size_t kept = std::max<size_t>(context.configuration.push.keptEvents, 1);
  while (mailbox.events.size() > kept) {
    mailbox.lostBefore = mailbox.events.front().id;
    mailbox.events.pop_front();
  }
  for (Stream* stream : mailbox.streams) {
    if (stream->onReady) stream->onReady();
  }
}

bool PushChannel::IsConnected(const std::string& playerId) const {
  const auto mailbox = mailboxes.find(playerId);
  return mailbox != mailboxes.end() && mailbox->second.connected;
}

size_t PushChannel::OpenStreams() const {
  size_t count = 0;
  for (const auto& [playerId, mailbox] : mailboxes) count += mailbox.streams.size();
  return count;
}

std::unique_ptr<ServiceStream> PushChannel::Open(const std::string& playerId, std::string_view lastEventId) {
  Mailbox& mailbox = mailboxes[playerId];
  if (!mailbox.lostBefore) mailbox.lostBefore = lastId;
  const std::optional<uint64_t> seen = ReadEventId(lastEventId);
  // A new game wants only what comes from now on; one that comes back, what it missed, if that is still here.
  auto stream = std::make_unique<Stream>(*this, playerId, seen.value_or(lastId));
  stream->lastWrite = context.now();
  const bool missed = seen && (*seen < mailbox.lostBefore || *seen > lastId);
  stream->seen = std::min(stream->seen, lastId);
  // Tells the game at once that the stream stands, and where it stands, so that even a game that has had no event yet
  // resumes from here.
  stream->Add(fmt::format("id: {}\n: open\n\n", stream->seen));
  if (missed) stream->Add("event: resync\ndata: {}\n\n");
  mailbox.streams.push_back(stream.get());
  if (!std::exchange(mailbox.connected, true)) Tell(playerId, true);
  if (lastEventId.empty()) TellNewGame(playerId);
  return stream;
}

void PushChannel::Close(Stream& stream) {
  Mailbox& mailbox = mailboxes.at(stream.playerId);
  std::erase(mailbox.streams, &stream);
  if (mailbox.streams.empty()) mailbox.closedAt = context.now();
}

void PushChannel::Tick() {
  const double now = context.now();
  const PushConfiguration& configuration = context.configuration.push;
  std::vector<std::string> gone;
  for (auto mailbox = mailboxes.begin(); mailbox != mailboxes.end();) {
    auto& [playerId, box] = *mailbox;
    while (!box.events.empty() && box.events.front().at < now - configuration.keptSeconds) {
      box.lostBefore = box.events.front().id;
      box.events.pop_front();
    }
    for (Stream* stream : box.streams) {
      if (stream->lastWrite < now - configuration.keepAliveSeconds) stream->Add(":\n\n");
    }
    if (box.connected && box.streams.empty() && box.closedAt <= now - configuration.offlineAfterSeconds) {
      box.connected = false;
      gone.push_back(playerId);
    }
    if (!box.connected && box.streams.empty() && box.events.empty()) {
      mailbox = mailboxes.erase(mailbox);
    } else {
      ++mailbox;
    }
  }
  for (const std::string& playerId : gone) Tell(playerId, false);
}

void PushChannel::TellNewGame(const std::string& playerId) {
  for (const auto& listener : newGameListeners) {
    try {
      listener(playerId);
    } catch (const std::exception& error) {
      LogError("A listener to {}'s new game failed: {}", playerId, error.what());
    }
  }
}

void PushChannel::Tell(const std::string& playerId, bool connected) {
  for (const ConnectionListener& listener : connectionListeners) {
    try {
      listener(playerId, connected);
    } catch (const std::exception& error) {
      LogError("A listener to {}'s connection failed: {}", playerId, error.what());
    }
  }
}

}  // namespace varnokast
