#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace varnokast {

/// Answers the probes of a cluster scheduler over HTTP on a TCP port of every interface: GET /health is 200 for as long
/// as somebody calls `Answer`, and GET /ready is 200 once that call says ready, and 503 before. A battle server calls
/// it every frame, so one that stalls stops answering and is found unhealthy.
class Probes {
 public:
  /// Throws a std::system_error when the port cannot be used.
  explicit Probes(uint16_t port);
  ~Probes();
  Probes(const Probes&) = delete;

  /// Takes the probes that have come and answers those whose request is in. Never waits.
  void Answer(bool ready);

 private:
  struct Asker {
    int socket = -1;
    std::string request;
    int framesLeft = 0;
  };

  int listener = -1;
  std::vector<Asker> askers;
};

}  // namespace varnokast
