#pragma once
// Checking a fetched file against the publisher's minisign signature.
#ifndef TARNWICK_ENGINE_INTERNAL
#error "an engine-internal header: only the engine and its tests include it"
#endif
#include <string>

namespace tw {
// True when `sigPath` holds a minisign signature of the file at `path` made with the secret key
// of `publicKeyBase64` (the second line of a minisign .pub file). Ed25519 via libsodium; both the
// legacy ("Ed") and prehashed ("ED") forms are accepted. The trusted comment's own signature
// must verify as well.
bool VerifyMinisign(const std::string& path, const std::string& sigPath,
                    const std::string& publicKeyBase64);
// The same with the signature file's text in hand.
bool VerifyMinisignText(const std::string& path, const std::string& signatureText,
                        const std::string& publicKeyBase64);
}  // namespace tw
