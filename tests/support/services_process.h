#pragma once

#include "platform/base/child_process.h"
#include "platform/online/hosting/services_folder.h"
#include "platform/online/web/curl_transport.h"

namespace varnokast {

/// Calls to running services over HTTP, as a game makes them.
class ServicesClient {
 public:
  explicit ServicesClient(std::string url) : url(std::move(url)) {}

  const std::string& Url() const { return url; }
  /// Waits for the answer.
  HttpResponse Post(const std::string& path, std::string body = "{}", std::string bearer = {});
  /// The access token of the anonymous account with that number.
  std::string SignIn(int account = 0);
  /// Makes a lobby that the player of `bearer` sits at alone, which he needs to make a custom battle's ticket of his
  /// own. Throws when it is refused.
  void OpenLobbyAlone(const std::string& bearer);

 protected:
  ServicesClient() = default;
  std::string url;

 private:
  std::unique_ptr<HttpTransport> transport = MakeCurlTransport();
};

/// A stretch of ports for battle servers, and for the services that launch them, that no other holder on this machine
/// has while this one lives: the tests of other checkouts may run at the same time, and battle servers of the same
/// ports would shut each other out.
class BattlePorts {
 public:
  /// As many stretches of 50 ports, one after the other.
  explicit BattlePorts(int stretches = 1);
  BattlePorts(const BattlePorts&) = delete;

  uint16_t First() const { return first; }
  uint16_t Last() const { return static_cast<uint16_t>(first + kCount * locks.size() - 1); }

 private:
  static constexpr uint16_t kLowest = 20000;  ///< clear of the shipped range and of the system's own for clients
  static constexpr uint16_t kCount = 50;
  static constexpr uint16_t kStretches = 200;

  uint16_t first = 0;
  std::vector<std::unique_ptr<FileLock>> locks;
};

/// The real `varnokast-services` on a loopback port, killed with this object. Their battle servers take ports of their
/// own stretch.
class ServicesProcess : public ServicesClient {
 public:
  /// Returns once they listen, at `listen` or else on the first TCP port of their stretch: below the system's range for
  /// the ports of clients, so that services started again there never find a connection of another test on it. They
  /// are the program of that folder, or of this program's folder, and so are the battle servers that they launch.
  /// `configuration` is YAML that overrides entries of the shipped configuration.
  explicit ServicesProcess(const std::string& dataFolder, const std::string& programs = {},
                           const std::string& configuration = {}, const std::string& listen = {},
                           int portStretches = 1);

  ChildProcess& Process() { return *process; }
  const BattlePorts& Ports() const { return ports; }

 private:
  BattlePorts ports;  // let go of after the services have ended
  std::unique_ptr<ChildProcess> process;
};

/// A blocking TCP connection to a loopback URL's port. The caller closes it.
int ConnectToLoopback(const std::string& url);

}  // namespace varnokast
