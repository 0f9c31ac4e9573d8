/*
 * Runs on the worker thread until `stop` is set, after which the jthread's destructor waits for it
 * to finish. Each round reads the ports from the log, opens connections from several hosts and
 * sends a random datagram to each port.
 */
#include "support/flood.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <random>
#include <regex>
#include <vector>

#include "platform/base/files.h"

namespace varnokast {

void Flood::Run(const std::string& servicesLog) {
  enet_initialize();
  std::vector<ENetHost*> strangers;
  for (int address = 2; address < 2 + kAddresses; ++address) {
    ENetAddress local{.port = 0};
    enet_address_set_host_ip(&local, fmt::format("127.0.0.{}", address).c_str());
    if (ENetHost* host = enet_host_create(&local, kPeersOfAnAddress, 2, 0, 0)) strangers.push_back(host);
  }
  const int garbage = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  // The fixed seed gives the same sequence of bytes on each run.
  std::mt19937 random(7);
  std::vector<uint16_t> ports;
  while (!stop) {
    const std::string log = ReadFile(servicesLog).value_or("");
    const std::regex launched("launched on port (\\d+)");
    // Filled again from the whole log in each round, so that servers launched later are found too.
    ports.clear();
    for (auto found = std::sregex_iterator(log.begin(), log.end(), launched); found != std::sregex_iterator();
         ++found) {
      ports.push_back(static_cast<uint16_t>(std::stoi((*found)[1])));
    }
    for (ENetHost* host : strangers) {
      // They connect again and again, and never greet.
      for (const uint16_t port : ports) {
        ENetAddress server{.port = port};
        enet_address_set_host_ip(&server, "127.0.0.1");
        // ENet gives null once a host has no free peer, so the attempts beyond its 256 add
        // nothing.
        for (int attempt = 0; attempt < 8; ++attempt) enet_host_connect(host, &server, 2, 0);
      }
      ENetEvent event;
      while (enet_host_service(host, &event, 0) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) ++connected;
        // A received packet belongs to the receiver, who must free it.
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      }
    }
    for (const uint16_t port : ports) {
      std::array<uint8_t, 96> bytes;
      for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
      const sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
      sendto(garbage, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&server), sizeof server);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close(garbage);
  for (ENetHost* host : strangers) enet_host_destroy(host);
}

}  // namespace varnokast
