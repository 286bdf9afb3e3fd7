#pragma once
// Small UTF-8 string helpers shared by every module. All strings in the program are UTF-8 in
// std::string; "characters" below are bytes unless a function says otherwise.

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// Replaces every occurrence of `from` (non-empty) by `to`, scanning left to right without
// rescanning replaced text. Returns the number of replacements.
size_t ReplaceAll(std::string& text, std::string_view from, std::string_view to);
// Removes every occurrence of `what`.
inline size_t RemoveAll(std::string& text, std::string_view what) {
  return ReplaceAll(text, what, "");
}

bool Contains(std::string_view text, std::string_view what);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);

// White space here is ' ', '\t', '\n', '\r', '\v', '\f'.
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);
std::string Trim(std::string_view text);

// ASCII-only case folding, enough for header values and scheme names.
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

// printf into a std::string.
std::string StrFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string StrFormatV(const char* format, va_list args);

// Valid UTF-8 made from raw bytes: stops at the first zero byte and replaces every invalid
// sequence by U+FFFD.
std::string ToValidUtf8(std::string_view bytes);

// The length of the valid, shortest-form UTF-8 sequence at `at` (< text.size()), with its code
// point in `cp`; 0 for a byte that begins none.
size_t Utf8SequenceAt(std::string_view text, size_t at, uint32_t& cp);
// Whether a code point steers a terminal or reorders what is shown around it: C0 and C1
// controls, DEL, and the bidirectional overrides and isolates.
bool IsSteeringCharacter(uint32_t cp);

// The address as it is shown or printed: a password in its user part becomes "***"
// ("http://user:***@host/path"), the rest is left as it was, so the user still sees which
// account and which address. The same for every address in a longer text (a reason quoting
// one); text without an address comes back unchanged.
std::string MaskedAddress(std::string_view url);
// True when the address carries a user part ("user@" or "user:password@").
bool HasCredentials(std::string_view url);

}  // namespace tw
