/*
 * Ties the client, the server and the transports of one runtime to its frame: what has arrived is
 * handled in the NetworkIn phase, and what is waiting goes out in NetworkOut. Shutdown and the
 * replacing of scenes lead to the same stop. Endpoints that are closed but still draining wait in
 * a list that the sending phase works off.
 */
#include "platform/net/network.h"

#include "platform/content/content.h"
#include "platform/net/transport/in_process_transport.h"
#include "platform/net/transport/udp_transport.h"
#include "platform/scene/scenes.h"

namespace varnokast {

Network::Network() : transports{std::make_unique<InProcessTransport>(), std::make_unique<UdpTransport>()} {
  Runtime& runtime = Runtime::Current();
  runtime.On(Phase::NetworkIn, {this, &Network::Receive});
  runtime.On(Phase::NetworkOut, {this, &Network::Send});
  // Stop hooks need the world around them intact.
  runtime.onShutdown.Add({this, &Network::Stop});
  Scenes().onReplacing.Add({this, &Network::Stop});
}

void Network::ReplaceTransport(TransportKind kind, std::unique_ptr<Transport> transport) {
  transports[ToUnderlying(kind)] = std::move(transport);
}

void Network::Retire(std::unique_ptr<Endpoint> endpoint) {
  if (endpoint->IsDraining()) retired.push_back(std::move(endpoint));
}

uint64_t Network::ContentVersion() { return Content::Current().Library().Version(); }

std::vector<Ref<Scene>> Network::LoadScenes(const std::vector<std::string>& names, const std::string& active) {
  std::vector<Ref<Scene>> added;
  for (const std::string& name : names) {
    if (!Scenes().Find(name)) added.push_back(Scenes().LoadNow(name, LoadMode::Add));
  }
  if (const Ref<Scene> scene = Scenes().Find(active)) Scenes().SetActive(*scene);
  return added;
}

void Network::Receive() {
  server.Receive();
  client.Receive();
}

void Network::Send() {
  client.Flush();
  server.Flush();
  // Nobody else reads a retired endpoint, so its events are drained here, and a peer that connects
  // this late is turned away. It is destroyed in the first frame that finds nothing left to drain.
  std::erase_if(retired, [](const std::unique_ptr<Endpoint>& endpoint) {
    while (const std::optional<TransportEvent> event = endpoint->Poll()) {
      if (event->kind == TransportEvent::Kind::Connected) endpoint->Disconnect(event->peer);
    }
    endpoint->Flush();
    return !endpoint->IsDraining();
  });
}

void Network::Stop() {
  // The server goes first, since its stop still delivers the last values to a host's own client.
  server.Stop();
  client.Stop();
}

}  // namespace varnokast
