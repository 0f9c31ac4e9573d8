#pragma once

#include "platform/base/child_process.h"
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

 protected:
  ServicesClient() = default;
  std::string url;

 private:
  std::unique_ptr<HttpTransport> transport = MakeCurlTransport();
};

/// The real `varnokast-services` on a free loopback port, killed with this object.
class ServicesProcess : public ServicesClient {
 public:
  /// Returns once they listen. They are the program of that folder, or of this program's folder, and so are the battle
  /// servers that they launch.
  explicit ServicesProcess(const std::string& dataFolder, const std::string& programs = {});

  ChildProcess& Process() { return *process; }

 private:
  std::unique_ptr<ChildProcess> process;
};

/// A blocking TCP connection to a loopback URL's port. The caller closes it.
int ConnectToLoopback(const std::string& url);

}  // namespace varnokast
