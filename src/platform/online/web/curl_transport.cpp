#include "platform/online/web/curl_transport.h"

#include <curl/curl.h>

#include <unordered_map>
#include <utility>
#include <vector>

namespace varnokast {
namespace {

constexpr long kConnectTimeoutMilliseconds = 5000;
constexpr long kRequestTimeoutMilliseconds = 15000;
constexpr size_t kMaxReplyBytes = 4 << 20;

struct Transfer {
  CURL* handle = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpRequest request;
  std::string reply;
  HttpTransport::Completion done;

  Transfer(HttpRequest request, HttpTransport::Completion done) : request(std::move(request)), done(std::move(done)) {}
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

  static size_t Receive(char* bytes, size_t, size_t count, Transfer* transfer) {
    if (transfer->reply.size() + count > kMaxReplyBytes) return CURL_WRITEFUNC_ERROR;
    transfer->reply.append(bytes, count);
    return count;
  }

  void Configure() {
    if (!request.bearer.empty()) AddHeader("Authorization: Bearer " + request.bearer);
    if (!request.contentType.empty()) AddHeader("Content-Type: " + request.contentType);
    AddHeader("Expect:");
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,::1,localhost");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMilliseconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, kRequestTimeoutMilliseconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    if (request.method == HttpMethod::Post) {
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
  }

  HttpResponse TakeResponse(CURLcode result) {
    if (result != CURLE_OK) return {};
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(reply)};
  }
};

class CurlTransport : public HttpTransport {
 public:
  ~CurlTransport() override {
    for (const auto& [handle, transfer] : transfers) curl_multi_remove_handle(multi, handle);
    transfers.clear();
    curl_multi_cleanup(multi);
  }

  void Send(HttpRequest request, Completion done) override {
    auto transfer = std::make_unique<Transfer>(std::move(request), std::move(done));
    transfer->Configure();
    CURL* handle = transfer->handle;
    transfers.emplace(handle, std::move(transfer));
    curl_multi_add_handle(multi, handle);
    // Leaving now rather than at the next poll saves a frame on every call.
    Perform();
  }

  void Poll() override {
    if (transfers.empty()) return;
    Perform();
    std::vector<std::pair<Completion, HttpResponse>> finished;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
      const CURLcode result = message->data.result;
      const auto entry = transfers.extract(message->easy_handle);
      Transfer& transfer = *entry.mapped();
      curl_multi_remove_handle(multi, transfer.handle);
      finished.emplace_back(std::move(transfer.done), transfer.TakeResponse(result));
    }
    for (auto& [done, response] : finished) done(std::move(response));
  }

 private:
  void Perform() {
    int running = 0;
    curl_multi_perform(multi, &running);
  }

  CURLM* multi = curl_multi_init();
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeCurlTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace varnokast
