/*
 * Carries HTTP requests over libcurl's multi interface without waiting for replies. Send and Open
 * wrap each request in a Transfer, hand it to curl and start it at once; Poll then moves all of
 * them along. It first collects what arrived and what ended, and only then runs callbacks, so
 * these may start or close transfers without disturbing a loop over them. Nothing here locks, so
 * calls must not overlap between threads.
 */
#include "platform/online/web/curl_transport.h"

#include <curl/curl.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace varnokast {
namespace {

constexpr long kConnectTimeoutMilliseconds = 5000;
constexpr long kRequestTimeoutMilliseconds = 15000;
constexpr size_t kMaxReplyBytes = 4 << 20;
/// A stream that brings nothing for this long is taken for dead: the services send something every 15 s.
constexpr long kStreamSilenceSeconds = 40;

// One request and what curl needs while it runs. Curl keeps raw pointers to this object, its
// header list and the request's body, so it must stay at one address and outlive the transfer.
struct Transfer {
  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpRequest request;
  std::string reply;
  HttpTransport::Completion done;
  HttpTransport::Receiver receive;  ///< only for a stream
  uint64_t id = 0;

  Transfer(HttpRequest request, HttpTransport::Completion done) : request(std::move(request)), done(std::move(done)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  /// A stream's body is held only until the next poll hands it on.
  static size_t Receive(char* bytes, size_t, size_t count, Transfer* transfer) {
    // Refusing the bytes makes curl end the transfer with an error. The limit bounds a plain
    // request's whole reply, but for a succeeding stream only what gathers between two polls.
    if (transfer->reply.size() + count > kMaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    transfer->reply.append(bytes, count);
    return count;
  }

  bool Succeeding() {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return status >= 200 && status < 300;
  }

  void Configure() {
    if (!request.bearer.empty()) AddHeader("Authorization: Bearer " + request.bearer);
    if (!request.contentType.empty()) AddHeader("Content-Type: " + request.contentType);
    if (!request.lastEventId.empty()) AddHeader("Last-Event-ID: " + request.lastEventId);
    // An empty value removes the header: curl could otherwise announce a large body with "Expect:
    // 100-continue" and wait for leave to send it.
    AddHeader("Expect:");
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMilliseconds);
    if (receive) {
      // A stream has no overall time limit, only this one on silence. With something due every 15
      // s, one missed sending is survived, but two in a row, at 15 s and 30 s, end it at 40 s.
      curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStreamSilenceSeconds);
    } else {
      curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, kRequestTimeoutMilliseconds);
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (request.method == HttpMethod::Post) {
      // Curl does not copy the body but reads it from `request` while sending. The explicit size
      // lets it hold zero bytes.
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
  }

  // A default response stands for no answer. A stream that began with 200 and broke off reports
  // 200 without a body, since its bytes go to the receiver; one refused with a complete 403
  // reports 403 and the body that came with it.
  HttpResponse TakeResponse(CURLcode result) {
    if (result != CURLE_OK && !receive) return {};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // A stream that was cut off ended as streams do; only one that never began failed to be answered.
    if (receive && (status < 200 || status >= 300) && result != CURLE_OK) return {};
    return {static_cast<int>(status), receive && status >= 200 && status < 300 ? std::string() : std::move(reply)};
  }
};

class CurlTransport : public HttpTransport {
 public:
  ~CurlTransport() override {
    // Curl wants each handle taken out of the multi handle before either is cleaned up.
    // Completions of unfinished transfers are dropped uncalled.
    for (const auto& [handle, transfer] : transfers) curl_multi_remove_handle(multi, handle);
    transfers.clear();
    curl_multi_cleanup(multi);
  }

  void Send(HttpRequest request, Completion done) override {
    Start(std::make_unique<Transfer>(std::move(request), std::move(done)));
  }

  uint64_t Open(HttpRequest request, Receiver receive, Completion done) override {
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(done));
    transfer->receive = std::move(receive);
    // Stream ids start at 1, which leaves 0 to plain requests.
    transfer->id = ++lastStream;
    Start(std::move(transfer));
    return lastStream;
  }

  void Close(uint64_t stream) override {
    const auto found = std::ranges::find_if(transfers, [&](const auto& entry) { return entry.second->id == stream; });
    if (found == transfers.end()) return;
    curl_multi_remove_handle(multi, found->first);
    transfers.erase(found);
  }

  void Poll() override {
    if (transfers.empty()) return;
    Perform();
    std::vector<std::pair<uint64_t, std::string>> pieces;
    for (const auto& [handle, transfer] : transfers) {
      // The body of a refused stream stays in `reply`, for its completion rather than its
      // receiver.
      if (transfer->receive && !transfer->reply.empty() && transfer->Succeeding()) {
        pieces.emplace_back(transfer->id, std::exchange(transfer->reply, {}));
      }
    }
    std::vector<std::pair<Completion, HttpResponse>> finished;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      // Read before the handle is removed, which invalidates the message.
      const CURLcode result = message->data.result;
      // The extracted entry keeps the transfer alive until the end of this turn of the loop, when
      // its destructor frees the handle.
      const auto entry = transfers.extract(message->easy_handle);
      Transfer& transfer = *entry.mapped();
      curl_multi_remove_handle(multi, transfer.handle);
      // TakeResponse looks at `receive` to tell streams apart, so this must come before `receive`
      // is moved away.
      finished.emplace_back(std::move(transfer.done), transfer.TakeResponse(result));
      // What a stream brought before it ended still goes first.
      if (transfer.receive) endedStreams.emplace(transfer.id, std::move(transfer.receive));
    }
    for (auto& [id, bytes] : pieces) {
      // A copy, since the receiver may close its own stream.
      if (const Receiver* found = ReceiverOf(id)) {
        const Receiver receive = *found;
        receive(bytes);
      }
    }
    endedStreams.clear();
    for (auto& [done, response] : finished) done(std::move(response));
  }

 private:
  void Start(std::unique_ptr<Transfer> transfer) {
    transfer->Configure();
    CURL* handle = transfer->handle;
    transfers.emplace(handle, std::move(transfer));
    curl_multi_add_handle(multi, handle);
    // Leaving now rather than at the next poll saves a frame on every call.
    Perform();
  }

  /// Null once the stream has been closed, even by a receiver of this same poll.
  const Receiver* ReceiverOf(uint64_t id) const {
    // Streams that ended in this poll have already left `transfers`.
    if (const auto ended = endedStreams.find(id); ended != endedStreams.end()) return &ended->second;
    const auto found = std::ranges::find_if(transfers, [&](const auto& entry) { return entry.second->id == id; });
    return found == transfers.end() ? nullptr : &found->second->receive;
  }

  void Perform() {
    int running = 0;
    curl_multi_perform(multi, &running);
  }

  CURLM* multi = curl_multi_init();
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
  std::unordered_map<uint64_t, Receiver> endedStreams;
  uint64_t lastStream = 0;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace varnokast
