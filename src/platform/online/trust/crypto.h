#pragma once

// The few primitives that tokens and tickets are made of. Keys, digests and sealed texts are URL-safe text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnokast {

/// `bytes` unpredictable bytes, as hexadecimal.
std::string RandomHex(size_t bytes);

/// An unpredictable number below `bound`.
uint32_t RandomBelow(uint32_t bound);

/// What a server keeps of a long random secret. Not for passwords: it is quick to compute.
std::string DigestOfSecret(std::string_view secret);

/// What a server keeps of a password that people choose: a slow, salted hash, so that a stolen copy is costly to try
/// guesses against. It takes a good fraction of a second and tens of megabytes: never compute it on a serving thread.
std::string HashOfPassword(std::string_view password);
/// Whether `password` is the one that gave `hash`. As slow as the hash.
bool PasswordMatches(std::string_view hash, std::string_view password);

/// Seals texts that only its holder needs to check. Quick enough for every request.
class SealingKey {
 public:
  /// The same `seed` and `purpose` give the same key; what is sealed for one purpose opens for no other.
  SealingKey(std::string_view seed, std::string_view purpose);

  /// The result proves where `text` came from; it does not hide it.
  std::string Seal(std::string_view text) const;
  std::optional<std::string> Open(std::string_view sealed) const;

 private:
  std::string key;
  /// The keyed hash's state before any text, which each seal would otherwise compute anew.
  std::string keyed;
};

/// Signs texts that others check with the public key.
class SigningKey {
 public:
  SigningKey(std::string_view seed, std::string_view purpose);

  std::string Sign(std::string_view text) const;
  const std::string& PublicKey() const { return publicKey; }

 private:
  std::string secretKey;
  std::string publicKey;
};

/// The text inside `signedText`, if the owner of `publicKey` signed it.
std::optional<std::string> OpenSigned(std::string_view signedText, std::string_view publicKey);

}  // namespace varnokast
