/*
 * Maps quality names to list indexes and back, and prints both lists. The name tables run parallel
 * to the text tables, so one index must pick the same entry in both; a change of order in one
 * needs the same change in the other. Mode 1 selects video and any other mode music.
 */
#include "cli/qualities.h"

#include <strings.h>

#include <cerrno>
#include <cstdlib>

#include "analysis/quality.h"
#include "cli/cli_translate.h"
#include "platform/translate.h"

namespace tw::cli {
namespace {

// Index for index with kVideoQualityTexts and kAudioQualityTexts.
constexpr const char* kVideoNames[kQualityCount] = {"240p",  "360p",  "480p", "720p",
                                                    "1080p", "3072p", "best"};
constexpr const char* kAudioNames[kQualityCount] = {"mp3-64",  "mp3-128", "aac-96", "ogg-128",
                                                    "aac-128", "aac-192", "ogg-192"};
// The entries a list starts from when the page fills it.
constexpr int kVideoDefault = 6;
constexpr int kAudioDefault = 1;

}  // namespace

bool ParseQuality(const std::string& text, QualityChoice& choice) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Only text that is a number to its end is taken as an index. "720p" stops at 'p' and goes on to
  // the names, while "720" is out of range and fails here. A number too large for long sets errno,
  // then matches no name.
  if (errno == 0 && *end == '\0') {
    if (value < 0 || value >= kQualityCount) return false;
    choice = {static_cast<int>(value), -1};
    return true;
  }
  for (int i = 0; i < kQualityCount; ++i) {
    if (::strcasecmp(text.c_str(), kVideoNames[i]) == 0) {
      choice = {i, 1};
      return true;
    }
    if (::strcasecmp(text.c_str(), kAudioNames[i]) == 0) {
      choice = {i, 0};
      return true;
    }
  }
  return false;
}

const char* QualityName(int mode, int index) {
  if (index < 0 || index >= kQualityCount) return "";
  return mode == 1 ? kVideoNames[index] : kAudioNames[index];
}

std::string QualityListText() {
  std::string text;
  const auto list = [&](const char* heading, int mode, const char* const* texts, int start) {
    text += heading;
    for (int i = 0; i < kQualityCount; ++i) {
      std::string name = QualityName(mode, i);
      // Pads the name so the texts line up; the longest names have seven characters, so none is
      // cut.
      name.resize(9, ' ');
      text += "  " + std::to_string(i) + "  " + name + Tx(texts[i]);
      if (i == start) text += std::string("  ") + Tc("(default)");
      text += '\n';
    }
  };
  list(Tc("Video (--video):\n"), 1, kVideoQualityTexts, kVideoDefault);
  list(Tc("Music (--music):\n"), 0, kAudioQualityTexts, kAudioDefault);
  return text;
}

}  // namespace tw::cli
