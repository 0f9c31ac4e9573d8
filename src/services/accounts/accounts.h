#pragma once

#include <deque>
#include <memory>
#include <optional>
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
  // Each makes an account for one who has none only when told from where he signs up.
  /// A former proof, of the same provider, finds the account of one whose proof has changed, and gives it the new one.
  std::string Identify(const char* providerName, const IdentityProvider& provider, const std::string& proof,
                       std::optional<std::string_view> signUpFrom, const std::optional<std::string>& formerProof = {});
  std::string IdentifyByKey(const Node& arguments, std::optional<std::string_view> signUpFrom);
  /// Throws a Refusal once that address has made as many accounts as it may for a while.
  void CountSignUp(std::string_view sender);
  SignInReply SignIn(const std::string& playerId);
  std::string Rename(const std::string& playerId, const std::string& name);

  ServiceContext context;
  DeviceSecretProvider anonymous;
  std::unique_ptr<IdentityProvider> platform;
  /// By player, when he last signed in.
  mutable std::unordered_map<std::string, double> signedInAt;
  /// By the address that made them, when the recent accounts were made, oldest first.
  std::unordered_map<std::string, std::deque<double>> signUpsBySender;
};

}  // namespace varnokast
