#pragma once
// Short names for the entries of the two quality lists, so a script can say `--quality 720p`
// or `--quality mp3-128` instead of an index whose meaning depends on the mode.

#include <string>

namespace tw::cli {

// What a --quality value names: an index, and the mode whose list it belongs to (-1 when the
// value was a bare number, which means the entry of whichever list the run uses).
struct QualityChoice {
  int index = -1;
  int mode = -1;  // 0 = music, 1 = video
};

// A number 0-6 or a name of either list (case does not matter); false for anything else.
bool ParseQuality(const std::string& text, QualityChoice& choice);

// The name of an entry: video "240p" .. "best", music "mp3-64" .. "ogg-192".
const char* QualityName(int mode, int index);

// Both lists as --list-qualities prints them: number, name, the list's own text, and which
// entry each mode starts from.
std::string QualityListText();

}  // namespace tw::cli
