#pragma once
// Where a job's files go and what they are called. Folder levels are separated by '/' only: a
// backslash is an ordinary character of a name here.

#include <cstddef>
#include <string>

namespace tw {

// Creates every missing level of `path`, shortest first. True when `path` names a folder
// afterwards, as far as the creation of its last level tells; an empty path is false, a path
// naming a file is false.
bool EnsureFolder(const std::string& path);

// The local time as 15 characters, "%Y%m%d_%H%M%S" (20160615_142530).
std::string MakeTimeStampName();

// Deletes every : " * ? < > | / and backslash; nothing else changes, and no length limit applies.
void SanitizeFileName(std::string& text);

// Makes a cleaned title safe to show and to hand to other programs as a file name: every C0 and
// C1 control character, DEL, bidirectional embedding, override and isolate (U+202A-U+202E,
// U+2066-U+2069) and byte that is not valid UTF-8 becomes '_', and so does a leading '-' (read as
// an option) or '.' (a hidden file). Everything else is kept.
void NeutraliseNameCharacters(std::string& text);

// The longest name, in bytes, that the file system of `folder` takes (255 when it cannot tell).
size_t NameLimit(const std::string& folder);

// `text` cut to at most `maxBytes` bytes, before a UTF-8 character rather than inside one.
std::string ShortenAtCharacter(const std::string& text, size_t maxBytes);

// The path of a file in the save folder: folder + "/" + name (no normalisation).
std::string PathInFolder(const std::string& folder, const std::string& name);

}  // namespace tw
