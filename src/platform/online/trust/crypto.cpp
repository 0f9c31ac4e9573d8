/*
 * Turns libsodium's primitives into text that can travel in tokens and tickets. Seal and Sign both
 * put a fixed-size proof before the text and encode the two together; Open and OpenSigned decode,
 * check the proof and give back the text, or null. Keys come from a seed and a purpose through
 * DeriveKey, which also starts the library, so the methods of a key object need not.
 */
#include "platform/online/trust/crypto.h"

#include <sodium.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace varnokast {
namespace {

constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
constexpr size_t kDigestBytes = 32;

void StartSodium() {
  // sodium_init gives 0 the first time, 1 if already started and -1 on failure. The static runs it
  // once, even when threads race here.
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("libsodium could not start");
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Encode(std::string_view bytes) {
  // The length counts a terminating zero, which is popped below: 32 bytes take 44 characters here
  // and leave 43.
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), Bytes(bytes), bytes.size(), kBase64);
  text.pop_back();
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  // Decoded bytes never outnumber the characters, so this is room enough. With no end pointer
  // given, a stray character anywhere fails the whole text.
  std::string bytes(text.size(), '\0');
  size_t size = 0;
  if (sodium_base642bin(Bytes(bytes), bytes.size(), text.data(), text.size(), nullptr, &size, nullptr, kBase64) != 0) {
    return std::nullopt;
  }
  bytes.resize(size);
  return bytes;
}

std::string Digest(std::string_view text) {
  StartSodium();
  std::string digest(kDigestBytes, '\0');
  crypto_generichash(Bytes(digest), digest.size(), Bytes(text), text.size(), nullptr, 0);
  return digest;
}

// Hashing the purpose first gives it a fixed 32 bytes, so that "ab" with "c" and "a" with "bc"
// yield different keys.
std::string DeriveKey(std::string_view seed, std::string_view purpose) { return Digest(Digest(purpose).append(seed)); }

}  // namespace

std::string RandomHex(size_t bytes) {
  StartSodium();
  std::string random(bytes, '\0');
  randombytes_buf(random.data(), bytes);
  std::string hex(2 * bytes + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), Bytes(random), bytes);
  hex.pop_back();
  return hex;
}

std::string HashOfPassword(std::string_view password) {
  StartSodium();
  std::string hash(crypto_pwhash_STRBYTES, '\0');
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("there is not enough memory to hash a password");
  }
  // The unused end of the buffer is zeros, cut off here. The text carries its own salt and cost
  // settings, so PasswordMatches needs nothing else.
  hash.resize(std::strlen(hash.c_str()));
  return hash;
}

bool PasswordMatches(std::string_view hash, std::string_view password) {
  StartSodium();
  const std::string terminated(hash);
  return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

uint32_t RandomBelow(uint32_t bound) {
  StartSodium();
  // Gives 0 to bound - 1 without the bias of a plain remainder; bounds 0 and 1 both give 0.
  return randombytes_uniform(bound);
}

std::string DigestOfSecret(std::string_view secret) { return Encode(Digest(secret)); }

SealingKey::SealingKey(std::string_view seed, std::string_view purpose)
    : key(DeriveKey(seed, purpose)), keyed(sizeof(crypto_auth_hmacsha512256_state), '\0') {
  static_assert(crypto_auth_KEYBYTES == kDigestBytes);
  crypto_auth_hmacsha512256_state state;
  crypto_auth_hmacsha512256_init(&state, Bytes(key), key.size());
  // Kept as bytes and copied in and out, since a string's buffer need not be aligned as the state
  // requires.
  std::memcpy(keyed.data(), &state, sizeof(state));
  sodium_memzero(&state, sizeof(state));
}

std::string SealingKey::Seal(std::string_view text) const {
  std::string seal(crypto_auth_BYTES, '\0');
  crypto_auth(Bytes(seal), Bytes(text), text.size(), Bytes(key));
  return Encode(seal.append(text));
}

std::optional<std::string> SealingKey::Open(std::string_view sealed) const {
  std::optional<std::string> bytes = Decode(sealed);
  // Must precede the subtraction below, which would wrap around for shorter input. Exactly 32
  // bytes can be a sealed empty text.
  if (!bytes || bytes->size() < crypto_auth_BYTES) return std::nullopt;
  // What crypto_auth_verify does, from the kept state.
  crypto_auth_hmacsha512256_state state;
  std::memcpy(&state, keyed.data(), sizeof(state));
  std::array<unsigned char, crypto_auth_BYTES> expected;
  crypto_auth_hmacsha512256_update(&state, Bytes(*bytes) + crypto_auth_BYTES, bytes->size() - crypto_auth_BYTES);
  crypto_auth_hmacsha512256_final(&state, expected.data());
  sodium_memzero(&state, sizeof(state));
  if (crypto_verify_32(Bytes(*bytes), expected.data()) != 0) return std::nullopt;
  bytes->erase(0, crypto_auth_BYTES);
  return bytes;
}

SigningKey::SigningKey(std::string_view seed, std::string_view purpose) : secretKey(crypto_sign_SECRETKEYBYTES, '\0') {
  std::string publicBytes(crypto_sign_PUBLICKEYBYTES, '\0');
  crypto_sign_seed_keypair(Bytes(publicBytes), Bytes(secretKey), Bytes(DeriveKey(seed, purpose)));
  publicKey = Encode(publicBytes);
}

std::string SigningKey::Sign(std::string_view text) const {
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(Bytes(signature), nullptr, Bytes(text), text.size(), Bytes(secretKey));
  return Encode(signature.append(text));
}

std::optional<std::string> OpenSigned(std::string_view signedText, std::string_view publicKey) {
  StartSodium();
  std::optional<std::string> bytes = Decode(signedText);
  std::optional<std::string> key = Decode(publicKey);
  // The key's length is checked too, because the verification reads a fixed number of bytes from
  // it.
  if (!bytes || bytes->size() < crypto_sign_BYTES || !key || key->size() != crypto_sign_PUBLICKEYBYTES) {
    return std::nullopt;
  }
  std::string text = bytes->substr(crypto_sign_BYTES);
  if (crypto_sign_verify_detached(Bytes(*bytes), Bytes(text), text.size(), Bytes(*key)) != 0) return std::nullopt;
  return text;
}

}  // namespace varnokast
