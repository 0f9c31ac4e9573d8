#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/online/protocol/messages.h"
#include "services/accounts/identity_provider.h"
#include "services/service_context.h"

namespace varnokast {

/// Signs players in and keeps their names. A name ends in "#" and four digits that make it unique.
class Accounts {
 public:
  Accounts(const ServiceContext& context, std::unique_ptr<IdentityProvider> platform);

  bool Exists(const std::string& playerId) const;
  /// Empty for a player who has none yet.
  std::string NameOf(const std::string& playerId) const;
  /// Those who have signed in, or renewed their sign-in, within the life of an access token since we started.
  size_t SignedInCount() const;

 private:
  std::string Identify(const char* providerName, const IdentityProvider& provider, const std::string& proof,
                       bool createAccount);
  std::string IdentifyByKey(const Node& arguments, bool createAccount);
  SignInReply SignIn(const std::string& playerId);
  std::string Rename(const std::string& playerId, const std::string& name);

  ServiceContext context;
  DeviceSecretProvider anonymous;
  std::unique_ptr<IdentityProvider> platform;
  /// By player, when he last signed in.
  mutable std::unordered_map<std::string, double> signedInAt;
};

}  // namespace varnokast
