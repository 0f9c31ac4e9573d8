#pragma once

#include "platform/net/connection.h"
#include "platform/net/replication/handler.h"
#include "platform/net/wire/wire_format.h"
#include "platform/scene/component.h"

namespace varnokast {

/// Decides which clients a server admits. Standing in the scene plugs it in, on servers and clients alike. A server
/// that never had one admits everybody.
///
///     void OnInitialize() override {
///       HandleBroadcast(&Doorman::OnCredentials);
///       NetworkClient::Current().onConnectionState.Add({this, &Doorman::BroadcastWhenStarted});
///     }
///     void OnCredentials(Connection sender, const Credentials& credentials);
class Authenticator : public Component {
 public:
  /// Raise it on the server: true admits the client, false disconnects it. One that gets neither in time is dropped.
  Event<Connection, bool> OnAuthenticationResult;

 protected:
  /// Once, in place of the creation hook.
  virtual void OnInitialize() {}
  /// Asked of the ticket that a client greets with, before anything else of it is read: false sends it away at once.
  virtual bool MayPresent(std::string_view /*ticket*/) const { return true; }

  /// Names the method that takes the clients' broadcasts, admitted or not, and so the record that they carry.
  template <class Self, class T>
  void HandleBroadcast(void (Self::*method)(Connection, const T&)) {
    receive = [this, handler = net::Handler<Connection, T>(method)](WireReader& reader, Connection sender) {
      const T record = reader.Read<T>();
      reader.ExpectEnd();
      handler(*this, sender, record);
    };
  }

 private:
  friend class NetworkServer;

  void OnCreate() final;

  std::function<void(WireReader&, Connection)> receive = [](WireReader&, Connection) {};

  AUTHORED(Authenticator, Component, ())
};

}  // namespace varnokast
