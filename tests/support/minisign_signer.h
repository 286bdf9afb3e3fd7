#pragma once
// A throw-away publisher key for tests: a fresh Ed25519 key pair made with libsodium, and
// signatures in the minisign file format made with it, so tests can play the publisher's server.

#include <string>

namespace tw::test {

class MinisignSigner {
 public:
  MinisignSigner();  // a new key pair with a random key id

  // The public key as the settings hold it (the second line of a minisign .pub file).
  const std::string& PublicKeyBase64() const { return m_publicKeyBase64; }
  // The text of a .minisig file for `content`: prehashed ("ED", BLAKE2b-512) or legacy ("Ed").
  std::string Sign(const std::string& content, bool prehashed = true,
                   const std::string& trustedComment = "timestamp:0\tfile:test") const;

 private:
  unsigned char m_keyId[8];
  unsigned char m_secretKey[64];
  std::string m_publicKeyBase64;
};

}  // namespace tw::test
