#include "services/http/http_server.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <deque>
#include <list>
#include <thread>

#include "platform/base/log.h"
#include "services/http/refusal.h"

namespace varnokast {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;
using Parser = http::request_parser<http::string_body>;

constexpr uint32_t kMaxHeaderBytes = 8 << 10;
constexpr auto kTickInterval = std::chrono::milliseconds(50);
constexpr rlim_t kSpareDescriptors = 64;
/// Enough for a few password hashes at once, each of which takes tens of megabytes.
constexpr size_t kSlowWorkThreads = 2;
/// Read requests and write answers, so that the serving thread only answers them.
constexpr size_t kNetworkThreads = 3;

auto Into(boost::system::error_code& error) { return asio::redirect_error(asio::use_awaitable, error); }

/// How many connections the process can hold, once it has asked for all the descriptors it may have.
size_t ConnectionsAllowedBySystem() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  getrlimit(RLIMIT_NOFILE, &limit);
  return limit.rlim_cur > 2 * kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : limit.rlim_cur / 2;
}

Tcp::endpoint Resolve(asio::io_context& context, const std::string& address) {
  const size_t colon = address.rfind(':');
  if (colon == std::string::npos) throw std::invalid_argument(fmt::format("\"{}\" is not HOST:PORT", address));
  std::string host = address.substr(0, colon);
  std::erase_if(host, [](char letter) { return letter == '[' || letter == ']'; });
  return *Tcp::resolver(context).resolve(host, address.substr(colon + 1), Tcp::resolver::passive).begin();
}

/// Only a proxy on this machine is believed about whom it forwards for: anybody else could name anyone.
std::string SenderOf(const http::request<http::string_body>& request, const asio::ip::address& peer) {
  std::string_view forwarded = request["X-Forwarded-For"];
  if (!peer.is_loopback() || forwarded.empty()) return peer.to_string();
  forwarded.remove_prefix(std::min(forwarded.size(), forwarded.find_last_of(',') + 1));
  while (forwarded.starts_with(' ')) forwarded.remove_prefix(1);
  while (forwarded.ends_with(' ')) forwarded.remove_suffix(1);
  return std::string(forwarded);
}

/// The answer to a request that could not be read, or nothing when the peer simply left.
std::optional<HttpResponse> AnswerUnreadable(boost::system::error_code error) {
  if (error == http::error::body_limit || error == http::error::header_limit) return Refusal::TooLarge().Response();
  const bool malformed = error.category() == make_error_code(http::error::bad_method).category() &&
                         error != http::error::end_of_stream && error != http::error::partial_message;
  if (malformed) return Refusal::BadRequest("the request is not HTTP").Response();
  return std::nullopt;
}

}  // namespace

class HttpServer::Listener {
 public:
  Listener(const std::string& address, Handler handler, HttpLimits limits, Streamer streamer, HttpDurability durability)
      : handler(std::move(handler)),
        streamer(std::move(streamer)),
        limits(limits),
        durability(std::move(durability)),
        acceptor(context, Resolve(context, address)) {
    this->limits.connections = std::min(limits.connections, ConnectionsAllowedBySystem());
    for (size_t count = 0; count < kNetworkThreads; ++count) networks.emplace_back(1);
    signals.add(SIGHUP);
    AwaitSignal();
  }

  std::function<void()> onHangUp;
  int stopSignal = 0;

  std::string Address() const {
    const Tcp::endpoint local = acceptor.local_endpoint();
    return local.address().is_v6() ? fmt::format("[{}]:{}", local.address().to_string(), local.port())
                                   : fmt::format("{}:{}", local.address().to_string(), local.port());
  }

  std::string Url() const {
    const Tcp::endpoint local = acceptor.local_endpoint();
    const asio::ip::address host =
        local.address().is_unspecified() ? asio::ip::address_v4::loopback() : local.address();
    return host.is_v6() ? fmt::format("http://[{}]:{}", host.to_string(), local.port())
                        : fmt::format("http://{}:{}", host.to_string(), local.port());
  }

  void Run(std::function<bool()> keepGoing) {
    const auto rethrow = [](const std::exception_ptr& failure) {
      if (failure) std::rethrow_exception(failure);
    };
    std::vector<std::jthread> readers;
    for (asio::io_context& network : networks) {
      readers.emplace_back([&network, idle = asio::make_work_guard(network)] { network.run(); });
    }
    // Destroyed before the threads, which it lets end, however serving ends.
    const auto stop = [](std::deque<asio::io_context>* stopped) {
      for (asio::io_context& network : *stopped) network.stop();
    };
    const std::unique_ptr<std::deque<asio::io_context>, decltype(stop)> stopper(&networks, stop);
    asio::co_spawn(context, Accept(), rethrow);
    asio::co_spawn(context, Tick(std::move(keepGoing)), rethrow);
    context.run();
  }

 private:
  /// What a network thread uses of a connection, on that thread only.
  struct Link {
    explicit Link(asio::io_context& network) : executor(network.get_executor()), socket(network) {}
    asio::io_context::executor_type executor;  ///< the thread's
    Tcp::socket socket;
    asio::ip::address peer;
    /// When this thread last answered one of its calls by itself: the serving thread, which keeps `quietSince`, never
    /// hears of those.
    std::atomic<SteadyClock::rep> answeredAt = 0;
  };

  /// What the serving thread keeps of a connection.
  struct Connection {
    std::shared_ptr<Link> link;
    SteadyClock::time_point quietSince = SteadyClock::now();
    bool streaming = false;  ///< and so in `streams`
    bool dropped = false;  ///< and so in `dropped`
    std::optional<Tcp::socket> stream;  ///< the socket, once a stream has moved it to the serving thread
  };
  using Connections = std::list<Connection>;

  /// The answers that wait for one commit and flush. Shared with those that wait.
  struct Group {
    /// The timers of the connections that wait, each woken on its network thread. The serving thread's.
    std::vector<std::pair<std::shared_ptr<Link>, asio::steady_timer*>> waiting;
    bool failed = false;  ///< set before they are woken
  };

  /// What the serving thread gives the connection: an answer, a stream to carry, or nothing when it was dropped.
  struct Reply {
    std::optional<HttpResponse> answer;
    bool last = false;  ///< the connection ends after the answer
    std::unique_ptr<ServiceStream> stream;
    std::shared_ptr<Group> group;  ///< whose flush the answer must wait for, since the call wrote
  };

  asio::awaitable<void> Tick(std::function<bool()> keepGoing) {
    asio::steady_timer timer(context);
    while (keepGoing()) {
      // What time alone wrote has no answer to wait for it.
      if (!syncing && durability.uncommitted()) {
        syncing = true;
        CommitAndSync();
      }
      const auto stale = SteadyClock::now() - limits.requestTime;
      while (!open.empty() && open.front().quietSince < stale) {
        if (AnsweredAt(open.front()) >= stale) {
          Requeue();
        } else {
          DropQuietest();
        }
      }
      timer.expires_after(kTickInterval);
      co_await timer.async_wait(asio::use_awaitable);
    }
    context.stop();
  }

  asio::awaitable<void> Accept() {
    asio::steady_timer pause(context);
    while (true) {
      auto link = std::make_shared<Link>(networks[accepted++ % networks.size()]);
      boost::system::error_code error;
      co_await acceptor.async_accept(link->socket, Into(error));
      if (error) {
        pause.expires_after(kTickInterval);
        co_await pause.async_wait(asio::use_awaitable);
        continue;
      }
      // One that has gone already is not served.
      link->peer = link->socket.remote_endpoint(error).address();
      if (error) continue;
      if (open.size() + streams.size() >= limits.connections) {
        for (size_t looked = 0; looked < open.size() && AnsweredAt(open.front()) > open.front().quietSince; ++looked) {
          Requeue();
        }
        DropQuietest();
      }
      link->socket.set_option(Tcp::no_delay(true), error);
      const auto connection = open.insert(open.end(), {.link = link});
      asio::co_spawn(link->executor, Serve(link, connection), [this, connection](const std::exception_ptr& failure) {
        asio::post(context, [this, connection, failed = static_cast<bool>(failure)] {
          if (failed) LogError("A connection ended on an internal error");
          (connection->streaming ? streams : connection->dropped ? dropped : open).erase(connection);
        });
      });
    }
  }

  /// Reads requests and writes their answers on the connection's network thread; what they ask is done on the serving
  /// thread.
  asio::awaitable<void> Serve(std::shared_ptr<Link> link, Connections::iterator connection) {
    Tcp::socket& socket = link->socket;
    boost::beast::flat_buffer buffer;
    boost::system::error_code error;
    for (bool keepAlive = true; keepAlive && !error;) {
      Parser parser;
      parser.header_limit(kMaxHeaderBytes);
      parser.body_limit(kMaxRequestBodyBytes);
      co_await http::async_read(socket, buffer, parser, Into(error));
      Reply reply;
      const http::verb method = parser.get().method();
      if (error) {
        reply.answer = AnswerUnreadable(error);
      } else if (method != http::verb::get && method != http::verb::post) {
        reply.answer = Refusal::BadRequest("only GET and POST are served").Response();
      } else {
        const std::string sender = SenderOf(parser.get(), link->peer);
        asio::steady_timer stored(link->executor, SteadyClock::time_point::max());
        const ServiceRequest request = RequestOf(parser.get(), sender);
        PreparedCall prepared = handler(request);
        if (HttpResponse* answer = std::get_if<HttpResponse>(&prepared)) {
          reply.answer = std::move(*answer);
          link->answeredAt.store(SteadyClock::now().time_since_epoch().count(), std::memory_order_relaxed);
        } else {
          reply = co_await asio::co_spawn(
              context, Respond(connection, request, std::get<ServiceWork>(std::move(prepared)), &stored),
              asio::use_awaitable);
        }
        // The flush wakes the answer here, rather than behind the calls that queue for the serving thread meanwhile.
        if (reply.group) co_await stored.async_wait(Into(error));
        error.clear();
        if (reply.group && reply.group->failed) reply.answer = Failure();
      }
      if (reply.stream) {
        const Tcp::socket::protocol_type protocol = socket.local_endpoint(error).protocol();
        const Tcp::socket::native_handle_type handed = error ? -1 : socket.release(error);
        if (error) co_return;
        co_return co_await asio::co_spawn(context, Stream(connection, protocol, handed, std::move(reply.stream)),
                                          asio::use_awaitable);
      }
      if (!reply.answer || !socket.is_open()) co_return;
      keepAlive = !error && !reply.last && parser.keep_alive();
      co_await Write(socket, std::move(*reply.answer), keepAlive, error);
    }
    // Closing with input unread would reset the connection, and the peer could miss the answer.
    socket.shutdown(Tcp::socket::shutdown_send, error);
    while (!error) co_await socket.async_read_some(buffer.prepare(kMaxHeaderBytes), Into(error));
  }

  /// On the serving thread: the request's answer, or the stream that it opens.
  /// A call that writes is answered once `stored` has expired.
  asio::awaitable<Reply> Respond(Connections::iterator connection, ServiceRequest request, ServiceWork work,
                                 asio::steady_timer* stored) {
    FinishFlushed();
    if (connection->dropped) co_return Reply{};
    if (streamer && request.method == HttpMethod::Get) {
      std::optional<StreamReply> reply = streamer(request);
      if (reply && reply->stream) {
        connection->streaming = true;
        streams.splice(streams.end(), open, connection);
        co_return Reply{.stream = std::move(reply->stream)};
      }
      if (reply) co_return Reply{.answer = std::move(reply->refusal), .last = true};
    }
    auto [answer, wrote] = co_await Answer(std::move(work));
    if (connection->dropped) co_return Reply{};
    connection->quietSince = SteadyClock::now();
    open.splice(open.end(), open, connection);
    Reply reply{.answer = std::move(answer)};
    if (wrote) {
      reply.group = Join();
      reply.group->waiting.emplace_back(connection->link, stored);
    }
    co_return reply;
  }

  static asio::awaitable<void> Write(Tcp::socket& socket, HttpResponse answer, bool keepAlive,
                                     boost::system::error_code& error) {
    http::response<http::string_body> response(static_cast<http::status>(answer.status), 11, std::move(answer.body));
    response.set(http::field::content_type, "application/json");
    response.keep_alive(keepAlive);
    response.prepare_payload();
    co_await http::async_write(socket, response, Into(error));
  }

  /// On the serving thread, which the stream's events come from, with the socket handed over to it: writes what the
  /// stream gives until the peer leaves. The connection is never quiet, so the tick leaves it alone; the stream itself
  /// sends something now and then, and a peer that is gone makes that write fail.
  asio::awaitable<void> Stream(Connections::iterator connection, Tcp::socket::protocol_type protocol,
                               Tcp::socket::native_handle_type handed, std::unique_ptr<ServiceStream> stream) {
    boost::system::error_code error;
    Tcp::socket& socket = connection->stream.emplace(context);
    socket.assign(protocol, handed, error);
    if (error) ::close(handed);
    if (error || connection->dropped) {
      socket.close(error);
      co_return;
    }
    // Shared with the callbacks, which may run after this coroutine has ended.
    struct Waiting {
      explicit Waiting(asio::io_context& context) : ready(context) {}
      asio::steady_timer ready;
      bool peerLeft = false;
      char unread = 0;
    };
    const auto waiting = std::make_shared<Waiting>(context);
    stream->onReady = [waiting] { waiting->ready.cancel(); };
    // A peer sends nothing on a stream: whatever it does send, or its leaving, ends it.
    socket.async_read_some(asio::buffer(&waiting->unread, 1), [waiting](boost::system::error_code, size_t) {
      waiting->peerLeft = true;
      waiting->ready.cancel();
    });

    std::string text =
        "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n";
    while (!error && !waiting->peerLeft && connection->streaming) {
      text += stream->Take();
      if (!text.empty()) {
        co_await asio::async_write(socket, asio::buffer(text), Into(error));
        text.clear();
        continue;
      }
      waiting->ready.expires_at(SteadyClock::time_point::max());
      co_await waiting->ready.async_wait(Into(error));
      if (error == asio::error::operation_aborted) error.clear();
    }
    stream->onReady = nullptr;
    socket.close(error);
  }

  static ServiceRequest RequestOf(const Parser::value_type& request, std::string_view sender) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view authorization = request[http::field::authorization];
    return {.method = request.method() == http::verb::get ? HttpMethod::Get : HttpMethod::Post,
            .path = request.target(),
            .bearer = authorization.starts_with(kScheme) ? authorization.substr(kScheme.size()) : "",
            .body = request.body(),
            .lastEventId = request["Last-Event-ID"],
            .sender = sender};
  }

  /// The answer, and whether the call wrote.
  asio::awaitable<std::pair<HttpResponse, bool>> Answer(ServiceWork work) {
    int64_t before = durability.changes();
    ServiceAnswer answer = work();
    bool wrote = durability.changes() != before;
    HttpResponse response;
    if (auto* deferred = std::get_if<DeferredResponse>(&answer)) {
      // The spawned work runs on the pool; this coroutine resumes on the serving thread once it is done.
      const std::optional<std::string> result = co_await asio::co_spawn(
          slowWork,
          [work = std::move(deferred->work)]() -> asio::awaitable<std::optional<std::string>> { co_return work(); },
          asio::use_awaitable);
      before = durability.changes();
      response = deferred->finish(result);
      wrote = wrote || durability.changes() != before;
    } else {
      response = std::get<HttpResponse>(std::move(answer));
    }
    co_return std::pair(std::move(response), wrote);
  }

  static HttpResponse Failure() { return Refusal(500, "ServiceFailure", "the services could not do that").Response(); }

  /// The group that waits for what has been written so far.
  std::shared_ptr<Group> Join() {
    if (!next) next = std::make_shared<Group>();
    // Behind what has arrived by now, so that it joins the same commit.
    if (!std::exchange(syncing, true)) asio::post(context, [this] { CommitAndSync(); });
    return next;
  }

  /// Commits what the waiting answers wrote, and flushes it on a thread of its own while the serving goes on. What is
  /// written meanwhile waits for the next round, so one flush at a time is under way.
  void CommitAndSync() {
    std::shared_ptr<Group> ending = std::exchange(next, nullptr);
    if (!ending && !durability.uncommitted()) {
      syncing = false;
      return;
    }
    if (!ending) ending = std::make_shared<Group>();
    try {
      durability.commit();
    } catch (const std::exception& error) {
      return Finish(ending, error.what());
    }
    if (!lostFlush.empty()) return Finish(ending, lostFlush);
    flushing = std::move(ending);
    asio::post(syncer, [this] {
      try {
        durability.sync();
      } catch (const std::exception& error) {
        flushFailure = error.what();
      }
      flushed.store(true, std::memory_order_release);
      asio::post(context, [this] { FinishFlushed(); });
    });
  }

  /// Ends the group whose flush has returned, if there is one. Every call looks first, so that the next commit need
  /// not wait until the serving thread has worked through all that queued for it during the flush.
  void FinishFlushed() {
    if (!flushed.load(std::memory_order_acquire)) return;
    flushed.store(false, std::memory_order_relaxed);
    Finish(std::exchange(flushing, nullptr), std::exchange(flushFailure, {}));
  }

  void Finish(const std::shared_ptr<Group>& ended, const std::string& failure) {
    if (!failure.empty()) {
      // Once a flush has failed, the system may have dropped what it held of the log, and a later flush that succeeds
      // says nothing of it: no later write can be promised to be on disk until the services start again.
      if (lostFlush.empty()) {
        LogError("Writes could not be put on disk, and their calls fail until the services restart: {}", failure);
      }
      lostFlush = failure;
      ended->failed = true;
    }
    for (auto& [link, stored] : ended->waiting) {
      asio::post(link->executor, [stored] { stored->expires_at(SteadyClock::time_point::min()); });
    }
    CommitAndSync();
  }

  void AwaitSignal() {
    signals.async_wait([this](boost::system::error_code error, int signal) {
      if (error) return;
      if (signal != SIGHUP) {
        stopSignal = signal;
        context.stop();
        return;
      }
      if (onHangUp) onHangUp();
      AwaitSignal();
    });
  }

  /// When its network thread last answered a call of the connection by itself.
  static SteadyClock::time_point AnsweredAt(const Connection& connection) {
    return SteadyClock::time_point(SteadyClock::duration(connection.link->answeredAt.load(std::memory_order_relaxed)));
  }

  /// Moves the quietest connection, which its network thread has answered lately, behind the others.
  void Requeue() {
    Connection& quietest = open.front();
    quietest.quietSince = std::max(quietest.quietSince, AnsweredAt(quietest));
    open.splice(open.end(), open, open.begin());
  }

  /// A stream goes only when no other connection is left to drop.
  void DropQuietest() {
    Connections& from = open.empty() ? streams : open;
    Connection& quietest = from.front();
    // The socket is the network thread's until a stream takes it over; closing one that was handed on does nothing.
    asio::post(quietest.link->executor, [link = quietest.link] {
      boost::system::error_code ignored;
      link->socket.close(ignored);
    });
    boost::system::error_code ignored;
    if (quietest.stream) quietest.stream->close(ignored);
    quietest.streaming = false;
    quietest.dropped = true;
    dropped.splice(dropped.end(), from, from.begin());
  }

  Handler handler;
  Streamer streamer;
  HttpLimits limits;
  HttpDurability durability;
  std::shared_ptr<Group> next;  ///< the answers that wait for writes not committed yet, if any
  bool syncing = false;  ///< whether a commit is under way or coming
  std::shared_ptr<Group> flushing;  ///< whose writes are committed and being flushed, if any
  std::atomic<bool> flushed = false;  ///< set by the flush when it returns, with `flushFailure`
  std::string flushFailure;  ///< why the flush failed, if it did
  std::string lostFlush;  ///< why a flush failed, once one has: every later write fails too
  /// One a network thread, each with connections of its own: a thread that waits for the network is woken once for all
  /// that the serving thread hands it meanwhile. Before the serving one, which holds answers that resume connections.
  std::deque<asio::io_context> networks;
  size_t accepted = 0;
  asio::io_context context{1};
  asio::thread_pool slowWork{kSlowWorkThreads};
  Tcp::acceptor acceptor;
  asio::signal_set signals{context, SIGTERM, SIGINT, SIGUSR2};
  Connections open;  ///< quietest first
  Connections streams;  ///< oldest first
  Connections dropped;  ///< closed, until their coroutines notice
  asio::thread_pool syncer{1};  ///< last, so that it ends first
};

HttpServer::HttpServer(const std::string& address, Handler handler, HttpLimits limits, Streamer streamer,
                       HttpDurability durability)
    : listener(std::make_unique<Listener>(address, std::move(handler), limits, std::move(streamer),
                                          std::move(durability))) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const { return listener->Url(); }

std::string HttpServer::Address() const { return listener->Address(); }

void HttpServer::Run(std::function<bool()> keepGoing) {
  listener->onHangUp = onHangUp;
  listener->Run(std::move(keepGoing));
}

int HttpServer::StopSignal() const { return listener->stopSignal; }

}  // namespace varnokast
