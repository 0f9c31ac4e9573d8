/*
 * Turns a device secret of 32 to 256 bytes into its digest, which serves as the identity; other
 * lengths give none.
 */
#include "services/accounts/identity_provider.h"

#include "platform/online/trust/crypto.h"

namespace varnokast {

std::optional<std::string> DeviceSecretProvider::Identify(const std::string& proof) const {
  constexpr size_t kShortestSecret = 32;
  constexpr size_t kLongestSecret = 256;
  if (proof.size() < kShortestSecret || proof.size() > kLongestSecret) return std::nullopt;
  return DigestOfSecret(proof);
}

}  // namespace varnokast
