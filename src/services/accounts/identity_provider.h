#pragma once

#include <optional>
#include <string>

namespace varnokast {

/// Turns what a game shows at sign-in into a lasting identity. A phone platform's own sign-in would implement this by
/// redeeming its access code with that platform.
class IdentityProvider {
 public:
  virtual ~IdentityProvider() = default;

  /// Nothing when the proof is no good. The result is stored, so it must not reveal the proof.
  virtual std::optional<std::string> Identify(const std::string& proof) const = 0;
};

/// The proof is a long random secret that the device keeps.
class DeviceSecretProvider : public IdentityProvider {
 public:
  std::optional<std::string> Identify(const std::string& proof) const override;
};

}  // namespace varnokast
