/*
 * Holds the links of a chain from a release key to a fetched file. Dearmor turns the armored key
 * into the binary keyring that gpgv reads, and VerifyDetachedSignature has gpgv check the sums
 * file against it. ListedSha256 then picks one file's hash out of those sums, to be held against
 * what FileSha256 computes. A listed hash carries weight only once the signature over the same
 * sums has passed, and keeping that order is the caller's part. The functions share no state;
 * failures come back as false or an empty string.
 */
#include "tools/self_update/release_check.h"

#include <sodium.h>

#include <cctype>
#include <cstdio>
#include <string_view>

#include "platform/file_read.h"
#include "platform/process.h"
#include "platform/translate.h"
#include "tool_release_key.h"

namespace tw {
namespace {

// The 6-bit value of a character of the standard base64 alphabet: 'b' gives 1 + 26 = 27. Dearmor
// deals with '=' and white space before it asks, so -1 there means text that is not base64.
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose writes out what is still buffered, so a full disk may show only here. It stands before
  // `ok` so that the file is closed after a short write too.
  return std::fclose(file) == 0 && ok;
}

}  // namespace

const char* ShippedToolReleaseKey() { return kShippedToolReleaseKeyText; }

bool Dearmor(const std::string& armored, std::string& packets) {
  packets.clear();
  size_t begin = armored.find("-----BEGIN PGP PUBLIC KEY BLOCK-----");
  if (begin == std::string::npos) return false;
  size_t end = armored.find("-----END PGP PUBLIC KEY BLOCK-----", begin);
  if (end == std::string::npos) return false;
  // Armor headers ("Comment: ...") run up to the first empty line; the body follows.
  size_t body = armored.find('\n', begin);
  bool sawBlank = false;
  // `body` stays on the newline in front of the line being examined, so that line starts at body +
  // 1.
  while (body != std::string::npos && body < end) {
    size_t next = armored.find('\n', body + 1);
    std::string line =
        armored.substr(body + 1, (next == std::string::npos ? end : next) - body - 1);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.empty()) {
      sawBlank = true;
      break;
    }
    if (line.find(':') == std::string::npos) break;  // no headers and no blank line
    body = next;
  }
  // With no blank line there were no headers to skip, and the data starts right after the BEGIN
  // line.
  if (!sawBlank) body = armored.find('\n', begin);
  uint32_t bits = 0;
  int count = 0;
  for (size_t i = body + 1; i < end; ++i) {
    char c = armored[i];
    if (c == '=') {
      // Padding, or the line "=XXXX" of the armor checksum: the data ends here.
      break;
    }
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    int value = Base64Value(c);
    if (value < 0) return false;
    // Each character adds 6 bits and a byte leaves as soon as 8 are there. For "TWFu", T (19) and
    // W (22) make 1238 with count 12; count drops to 4, and 1238 >> 4 = 77 is 'M'. The 4 low bits
    // wait for the next character.
    bits = (bits << 6) | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      packets.push_back(static_cast<char>((bits >> count) & 0xFF));
    }
  }
  return !packets.empty();
}

bool VerifyDetachedSignature(const std::string& dataPath, const std::string& signaturePath,
                             const std::string& armoredKey, const std::string& workFolder,
                             std::string& reason) {
  std::string packets;
  if (!Dearmor(armoredKey, packets)) {
    reason = Tx("the release key is not an armored OpenPGP public key");
    return false;
  }
  const std::string keyring = workFolder + "/release-key.gpg";
  if (!WriteFile(keyring, packets)) {
    reason = Tx("cannot write the release key for gpgv");
    return false;
  }
  if (FindOnPath("gpgv").empty()) {
    reason = Tx("gpgv is not installed");
    return false;
  }
  // --homedir on our own folder keeps the user's trustedkeys out of the check.
  ChildProcess child;
  if (!child.Start({"gpgv", "--homedir", workFolder, "--keyring", keyring, "--status-fd", "1",
                    signaturePath, dataPath},
                   workFolder, true)) {
    reason = Tx("gpgv cannot be started");
    return false;
  }
  std::string output;
  char buffer[4096];
  // Reads to the end even once the cap is reached: a child whose pipe is no longer drained would
  // block, and Wait with it.
  for (long n; (n = child.ReadOutput(buffer, sizeof(buffer))) > 0;)
    if (output.size() < 256 * 1024) output.append(buffer, static_cast<size_t>(n));
  child.CloseOutput();
  child.CloseInput();
  const int status = child.Wait();
  // Both are required: the exit status alone does not show that gpgv named a valid signature.
  if (status == 0 && output.find("[GNUPG:] VALIDSIG ") != std::string::npos) return true;
  if (output.find("[GNUPG:] BADSIG") != std::string::npos)
    reason = Tx("the signature of SHA2-256SUMS is bad");
  else if (output.find("[GNUPG:] NO_PUBKEY") != std::string::npos)
    reason = "SHA2-256SUMS is not signed by the release key";
  else
    reason = Tx("the signature of SHA2-256SUMS does not check");
  return false;
}

std::string FileSha256(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return {};
  crypto_hash_sha256_state state;
  crypto_hash_sha256_init(&state);
  unsigned char buffer[64 * 1024];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
    crypto_hash_sha256_update(&state, buffer, n);
  // fread returns 0 for an error as well as at the end; without this test a half-read file would
  // get the hash of its first part.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return {};
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256_final(&state, digest);
  char hex[2 * crypto_hash_sha256_BYTES + 1];
  sodium_bin2hex(hex, sizeof(hex), digest, sizeof(digest));
  return hex;
}

std::string ListedSha256(const std::string& sums, const std::string& name) {
  size_t start = 0;
  while (start < sums.size()) {
    size_t end = sums.find('\n', start);
    if (end == std::string::npos) end = sums.size();
    std::string line = sums.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    size_t space = line.find(' ');
    // A SHA-256 is 64 hex digits, so the first space of a usable line stands at index 64.
    if (space != 64) continue;
    size_t nameAt = line.find_first_not_of(' ', space);
    if (nameAt == std::string::npos) continue;
    if (line[nameAt] == '*') ++nameAt;  // binary-mode marker of sha256sum
    // The whole rest of the line must match, so "tool" does not find the entry of "tool.exe".
    if (std::string_view(line).substr(nameAt) != name) continue;
    std::string hash = line.substr(0, 64);
    for (char& c : hash) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A malformed hash does not end the search; a later line for the same name may still serve.
    if (hash.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
    return hash;
  }
  return {};
}

int CompareToolVersions(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    // Both start at 0 in each round, so a text that has run out keeps giving 0. "2024.08.06"
    // against "2024.08.06.232014" ties three times, then 0 < 232014 returns -1. Numbers are
    // compared, not characters: "2.9.10" is newer than "2.9.9".
    unsigned long long x = 0, y = 0;
    while (i < a.size() && !std::isdigit(static_cast<unsigned char>(a[i]))) ++i;
    while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i])))
      x = x * 10 + (a[i++] - '0');
    while (j < b.size() && !std::isdigit(static_cast<unsigned char>(b[j]))) ++j;
    while (j < b.size() && std::isdigit(static_cast<unsigned char>(b[j])))
      y = y * 10 + (b[j++] - '0');
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace tw
