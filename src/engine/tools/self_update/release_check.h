#pragma once
// The checks a downloaded release of the downloader tool must pass before it may run: the
// OpenPGP signature of its sums file (gpgv against one armored key), the file's SHA-256 against
// its line in the sums, and a version that does not go backwards.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif

#include <string>

namespace tw {

// The release key that ships with the program (armored; fingerprint
// AC0C BBE6 848D 6A87 3464 AF4E 57CF 6593 3B5A 7581).
const char* ShippedToolReleaseKey();

// The binary key packets inside an ASCII-armored OpenPGP block (gpgv reads no armor). False when
// the text holds no armored block or its base64 does not decode.
bool Dearmor(const std::string& armored, std::string& packets);

// True when `signaturePath` is a good detached signature of `dataPath` by `armoredKey`, checked
// by gpgv with that key alone (no user keyring takes part). `workFolder` is an empty folder for
// the keyring; `reason` says what failed.
bool VerifyDetachedSignature(const std::string& dataPath, const std::string& signaturePath,
                             const std::string& armoredKey, const std::string& workFolder,
                             std::string& reason);

// The lower-case hex SHA-256 of a file; empty when it cannot be read.
std::string FileSha256(const std::string& path);

// The hash listed for `name` in a sums file ("HASH  NAME" or "HASH *NAME" lines); empty when the
// name is not listed.
std::string ListedSha256(const std::string& sums, const std::string& name);

// Compares two version texts ("2024.08.06", "2024.08.06.232014") number by number:
// negative, 0 or positive as `a` is older, equal or newer. Missing numbers count as 0.
int CompareToolVersions(const std::string& a, const std::string& b);

}  // namespace tw
