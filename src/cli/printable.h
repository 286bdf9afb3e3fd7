#pragma once
// Text from outside (page titles, server texts, addresses) must never steer the terminal or the
// reader of the JSON lines: control characters and bidirectional overrides are neutralised here.

#include <string>

namespace tw::cli {

// The text with every C0 and C1 control character, DEL, the bidirectional embeddings, overrides
// and isolates (U+202A-U+202E, U+2066-U+2069) and every byte that is not part of valid UTF-8
// shown as '?'. Everything else passes unchanged.
std::string PrintableText(const std::string& text);

// The text as a JSON string literal, quotes included. Control characters and bidirectional
// controls are written as \u escapes (nothing is lost), bytes that are not valid UTF-8 become
// U+FFFD, so every line is valid JSON and still harmless when printed raw.
std::string JsonString(const std::string& text);

}  // namespace tw::cli
