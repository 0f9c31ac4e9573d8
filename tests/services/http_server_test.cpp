#include "services/http/http_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/expect_log.h"
#include "support/services_process.h"

namespace varnokast {
namespace {

using namespace std::chrono_literals;

/// A disk whose flushes return only when the test lets them, and fail when it says so.
struct SlowDisk {
  std::mutex mutex;
  std::condition_variable changed;
  int allowed = 0;  ///< flushes that may return
  int begun = 0;
  int commits = 0;
  bool failing = false;

  void Allow(int count) {
    {
      const std::lock_guard lock(mutex);
      allowed += count;
    }
    changed.notify_all();
  }

  void AwaitBegun(int count) {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 20s, [&] { return begun >= count; })) << "flush " << count << " never began";
  }

  void Sync() {
    std::unique_lock lock(mutex);
    const int number = ++begun;
    changed.notify_all();
    changed.wait(lock, [&] { return allowed >= number; });
    if (failing) throw std::runtime_error("the disk is gone");
  }
};

/// One keep-alive connection to the server.
class Caller {
 public:
  explicit Caller(const std::string& url) : socket(ConnectToLoopback(url)) {
    const timeval patience{.tv_sec = 20};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~Caller() { close(socket); }

  void Send(const char* path) const {
    const std::string request = fmt::format("POST {} HTTP/1.1\r\nContent-Length: 0\r\n\r\n", path);
    ASSERT_EQ(write(socket, request.data(), request.size()), std::ssize(request));
  }

  /// Whether an answer has come within a moment. Only its absence is waited for, so a slow machine can only let a
  /// fault through, never fail a sound server.
  bool Answered() const {
    pollfd waiting{.fd = socket, .events = POLLIN};
    return poll(&waiting, 1, 100) > 0;
  }

  /// The status of the next answer.
  int Status() const {
    std::string answer;
    std::array<char, 512> chunk;
    while (!answer.ends_with("}")) {
      const ssize_t count = read(socket, chunk.data(), chunk.size());
      if (count <= 0) return 0;
      answer.append(chunk.data(), count);
    }
    return std::stoi(answer.substr(answer.find(' ') + 1, 3));
  }

 private:
  int socket;
};

// A call that wrote is answered only once a flush that began after its commit has returned, and what is written while
// one flush is under way is committed together and waits for the next; calls that only read are answered meanwhile.
// A flush that fails fails the calls that waited for it, and every write after it.
TEST(DurableAnswers, WaitForTheirFlushInGroupsWhileReadsGoOn) {
  SlowDisk disk;
  std::atomic<int64_t> changes = 0;
  std::atomic<int64_t> committed = 0;
  std::atomic<bool> serving = true;
  HttpServer server("127.0.0.1:0",
                    [&](const ServiceRequest& request) -> PreparedCall {
                      const bool writes = request.path == "/write";
                      return ServiceWork([&changes, writes]() -> ServiceAnswer {
                        if (writes) ++changes;
                        return HttpResponse{200, "{}"};
                      });
                    },
                    {}, {},
                    {.changes = [&] { return changes.load(); },
                     .uncommitted = [&] { return committed != changes; },
                     .commit =
                         [&] {
                           committed = changes.load();
                           const std::lock_guard lock(disk.mutex);
                           ++disk.commits;
                         },
                     .sync = [&] { disk.Sync(); }});
  std::jthread thread([&] {
    // The serving thread tells of the failed flush.
    const AllowLog failure("could not be put on disk");
    server.Run([&] { return serving.load(); });
  });
  const auto stop = [&](std::atomic<bool>* flag) {
    disk.Allow(100);
    *flag = false;
  };
  const std::unique_ptr<std::atomic<bool>, decltype(stop)> stopper(&serving, stop);

  const Caller first(server.Url());
  first.Send("/write");
  disk.AwaitBegun(1);
  std::vector<std::unique_ptr<Caller>> later;
  for (int count = 0; count < 3; ++count) {
    later.push_back(std::make_unique<Caller>(server.Url()));
    later.back()->Send("/write");
  }
  for (const auto deadline = std::chrono::steady_clock::now() + 20s; changes < 4;) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the writes were never made";
    std::this_thread::sleep_for(1ms);
  }
  const Caller reader(server.Url());
  reader.Send("/read");
  EXPECT_EQ(reader.Status(), 200);
  EXPECT_FALSE(first.Answered());

  disk.Allow(1);
  EXPECT_EQ(first.Status(), 200);
  disk.AwaitBegun(2);
  for (const auto& caller : later) EXPECT_FALSE(caller->Answered());
  disk.Allow(1);
  for (const auto& caller : later) EXPECT_EQ(caller->Status(), 200);
  {
    const std::lock_guard lock(disk.mutex);
    EXPECT_EQ(disk.commits, 2);
    disk.failing = true;
  }

  first.Send("/write");
  disk.AwaitBegun(3);
  EXPECT_FALSE(first.Answered());
  disk.Allow(1);
  EXPECT_EQ(first.Status(), 500);

  // The disk seems sound again, yet what the failed flush held may be gone: later writes are refused as well.
  {
    const std::lock_guard lock(disk.mutex);
    disk.failing = false;
  }
  first.Send("/write");
  EXPECT_EQ(first.Status(), 500);
  reader.Send("/read");
  EXPECT_EQ(reader.Status(), 200);
}

}  // namespace
}  // namespace varnokast
