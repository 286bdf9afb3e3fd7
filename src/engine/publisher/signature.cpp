/*
 * Decides whether a file matches a minisign signature by passing a chain of tests, the first
 * failure of which answers false. VerifyMinisign only loads the signature text; VerifyMinisignText
 * does the work, so a caller with the text in hand joins there. Key and signature are decoded and
 * their key ids compared before the file is opened. The two algorithm letters then choose whether
 * the file's bytes or their hash is the signed message, and the comment line is checked last.
 */
#include "publisher/signature.h"

#include <sodium.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/file_read.h"
#include "platform/text.h"

namespace tw {
namespace {

// Both blobs begin with two algorithm letters and eight key id bytes: 2 + 8 + 32 for the key, 2 +
// 8 + 64 for the signature.
constexpr size_t kAlgSize = 2;
constexpr size_t kKeyIdSize = 8;
constexpr size_t kPublicKeyBlob = kAlgSize + kKeyIdSize + crypto_sign_PUBLICKEYBYTES;  // 42
constexpr size_t kSignatureBlob = kAlgSize + kKeyIdSize + crypto_sign_BYTES;           // 74
constexpr const char* kTrustedPrefix = "trusted comment: ";

// True only when the whole text decodes to exactly `wanted` bytes. With no end pointer given,
// libsodium also refuses text with stray characters left over. After a failure `out` holds nothing
// usable.
bool DecodeBase64(const std::string& text, std::vector<unsigned char>& out, size_t wanted) {
  out.assign(wanted + 1, 0);  // one spare byte makes an over-long blob fail instead of fit
  size_t got = 0;
  if (sodium_base642bin(out.data(), out.size(), text.data(), text.size(), " \t\r", &got, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      got != wanted)
    return false;
  out.resize(got);
  return true;
}

// Empty lines are kept because the caller finds its lines by position; a final newline adds no
// extra one: "a\r\n\nb\n" gives "a", "", "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// BLAKE2b-512 of the file, read in pieces so that a large archive is never held whole.
bool HashFile(const std::string& path,
              std::array<unsigned char, crypto_generichash_BYTES_MAX>& digest) {
  FILE* file = std::fopen(path.c_str(), "rbe");
  if (file == nullptr) return false;
  crypto_generichash_state state;
  crypto_generichash_init(&state, nullptr, 0, digest.size());
  std::vector<unsigned char> buffer(1 << 16);
  size_t n;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0)
    crypto_generichash_update(&state, buffer.data(), n);
  // fread returns 0 both at the end and on a read error, so this test keeps the digest of a
  // half-read file from counting. It must come before fclose.
  bool ok = std::ferror(file) == 0;
  std::fclose(file);
  crypto_generichash_final(&state, digest.data(), digest.size());
  return ok;
}

}  // namespace

bool VerifyMinisignText(const std::string& path, const std::string& signatureText,
                        const std::string& publicKeyBase64) {
  // A negative result is the failure; 1 merely means the library was already set up.
  if (sodium_init() < 0) return false;

  std::vector<unsigned char> key;
  // The key's letters are "Ed" for both signature forms. They are read only once the decode has
  // proved the size.
  if (!DecodeBase64(Trim(publicKeyBase64), key, kPublicKeyBlob) || key[0] != 'E' || key[1] != 'd')
    return false;
  const unsigned char* keyId = key.data() + kAlgSize;
  const unsigned char* publicKey = keyId + kKeyIdSize;

  std::vector<std::string> lines = SplitLines(signatureText);
  if (lines.size() < 4 || !StartsWith(lines[0], "untrusted comment:") ||
      !StartsWith(lines[2], kTrustedPrefix))
    return false;
  std::vector<unsigned char> sig;
  if (!DecodeBase64(lines[1], sig, kSignatureBlob)) return false;
  // A different key id means another key made the signature, so the file need not be read.
  if (std::memcmp(sig.data() + kAlgSize, keyId, kKeyIdSize) != 0) return false;
  const unsigned char* signature = sig.data() + kAlgSize + kKeyIdSize;

  bool prehashed;
  if (sig[0] == 'E' && sig[1] == 'd') {
    prehashed = false;
  } else if (sig[0] == 'E' && sig[1] == 'D') {
    prehashed = true;
  } else {
    return false;
  }

  if (prehashed) {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
    if (!HashFile(path, digest) ||
        crypto_sign_verify_detached(signature, digest.data(), digest.size(), publicKey) != 0)
      return false;
  } else {
    // Here the signature covers the raw bytes, so the whole file has to be in memory at once.
    std::string content;
    if (ReadWholeFile(path, content) != 1 ||
        crypto_sign_verify_detached(signature,
                                    reinterpret_cast<const unsigned char*>(content.data()),
                                    content.size(), publicKey) != 0)
      return false;
  }

  // The trusted comment is covered by its own signature over signature || comment.
  std::vector<unsigned char> global;
  // This blob is the bare 64 signature bytes, without letters or key id.
  if (!DecodeBase64(lines[3], global, crypto_sign_BYTES)) return false;
  std::string comment = lines[2].substr(std::strlen(kTrustedPrefix));
  // Putting the file's signature in front ties the comment to it: a comment taken from another
  // signature file does not verify.
  std::vector<unsigned char> signedPart(signature, signature + crypto_sign_BYTES);
  signedPart.insert(signedPart.end(), comment.begin(), comment.end());
  return crypto_sign_verify_detached(global.data(), signedPart.data(), signedPart.size(),
                                     publicKey) == 0;
}

bool VerifyMinisign(const std::string& path, const std::string& sigPath,
                    const std::string& publicKeyBase64) {
  std::string text;
  return ReadWholeFile(sigPath, text) == 1 && VerifyMinisignText(path, text, publicKeyBase64);
}

}  // namespace tw
