/*
 * Makes one key pair per object and signs content with it in the minisign text layout. The public
 * key and each signature blob carry the same random key id, by which a verifier can match them.
 * Sign() signs twice: first the content or its hash, then that signature joined with the trusted
 * comment, which ties the comment to the signature.
 */
#include "support/minisign_signer.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace tw::test {
namespace {

std::string Base64(const unsigned char* data, size_t size) {
  // The length macro counts the terminating zero, so the return below can build the string from a
  // C string.
  std::vector<char> out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL));
  sodium_bin2base64(out.data(), out.size(), data, size, sodium_base64_VARIANT_ORIGINAL);
  return std::string(out.data());
}

}  // namespace

MinisignSigner::MinisignSigner() {
  // A repeated sodium_init() returns 1, so later signers in the same process pass this check.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
  crypto_sign_keypair(publicKey, m_secretKey);
  randombytes_buf(m_keyId, sizeof(m_keyId));
  // Tagged Ed whichever way Sign() later signs; 2 + 8 + 32 = 42 bytes before encoding.
  std::vector<unsigned char> blob = {'E', 'd'};
  blob.insert(blob.end(), m_keyId, m_keyId + sizeof(m_keyId));
  blob.insert(blob.end(), publicKey, publicKey + sizeof(publicKey));
  m_publicKeyBase64 = Base64(blob.data(), blob.size());
}

std::string MinisignSigner::Sign(const std::string& content, bool prehashed,
                                 const std::string& trustedComment) const {
  const auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  unsigned char digest[crypto_generichash_BYTES_MAX];
  const unsigned char* message = bytes;
  size_t messageSize = content.size();
  if (prehashed) {
    crypto_generichash(digest, sizeof(digest), bytes, content.size(), nullptr, 0);
    message = digest;
    messageSize = sizeof(digest);
  }
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_detached(signature, nullptr, message, messageSize, m_secretKey);

  std::vector<unsigned char> blob = {'E', static_cast<unsigned char>(prehashed ? 'D' : 'd')};
  blob.insert(blob.end(), m_keyId, m_keyId + sizeof(m_keyId));
  blob.insert(blob.end(), signature, signature + sizeof(signature));

  // With the default comment this covers 64 + 21 = 85 bytes.
  std::vector<unsigned char> global(signature, signature + sizeof(signature));
  global.insert(global.end(), trustedComment.begin(), trustedComment.end());
  unsigned char globalSignature[crypto_sign_BYTES];
  crypto_sign_detached(globalSignature, nullptr, global.data(), global.size(), m_secretKey);

  return "untrusted comment: signature from a test key\n" + Base64(blob.data(), blob.size()) +
         "\ntrusted comment: " + trustedComment + "\n" +
         Base64(globalSignature, sizeof(globalSignature)) + "\n";
}

}  // namespace tw::test
