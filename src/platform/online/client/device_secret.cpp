/*
 * Derives proofs and keys from one secret per profile, which DeviceSecret loads or creates when it
 * is built. The texts mixed in with the secret decide the result, so changing a word of them
 * changes every proof or key made that way.
 */
#include "platform/online/client/device_secret.h"

#include <filesystem>

#include "platform/base/files.h"
#include "platform/scene/runtime.h"

namespace varnokast {
namespace {

struct DeviceSecret {
  static constexpr size_t kBytes = 32;

  std::string value = RandomHex(kBytes);

  DeviceSecret() {
    const std::string& preferences = Runtime::Current().options.preferencesFile;
    // Without a preferences file the random value stays in memory and is not stored.
    if (preferences.empty()) return;
    const std::string file = std::filesystem::path(preferences).replace_filename("device-secret");
    // One that exists but cannot be read must not be replaced: it is the only key to the account.
    if (!std::filesystem::exists(file)) WriteFileAtomically(file, value);
    // Read back even after a write, so the value used is the one the file holds.
    value = ReadFile(file).value_or("");
    if (value.size() < kBytes) throw std::runtime_error(file + " cannot be read");
  }
};

}  // namespace

std::string DeviceProof(std::string_view purpose) {
  return DigestOfSecret(
      fmt::format("{} {} {}", Runtime::Current().Get<DeviceSecret>().value, purpose, Setting("servicesUrl")));
}

std::string DeviceProofAt(std::string_view purpose, std::string_view servicesId) {
  return DigestOfSecret(
      fmt::format("{} {} at the services {}", Runtime::Current().Get<DeviceSecret>().value, purpose, servicesId));
}

SigningKey DeviceKey(std::string_view servicesId) {
  return {Runtime::Current().Get<DeviceSecret>().value, fmt::format("anonymous sign-in at {}", servicesId)};
}

}  // namespace varnokast
