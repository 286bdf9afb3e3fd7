#pragma once
// The user's options for the downloader tool and how they change its command line. Each option
// adds its arguments only when it is set, so with none set the command line is the plain one
// (which always tells the tool to read no configuration file of its own finding).

#include <string>
#include <vector>

#include "core/job_sections.h"

namespace tw {

struct AppSettings;

// The browsers whose cookies the tool can read (its --cookies-from-browser names).
inline constexpr const char* kToolCookieBrowsers[] = {
    "brave", "chrome", "chromium", "edge", "firefox", "opera", "safari", "vivaldi", "whale",
};
bool IsToolCookieBrowser(const std::string& name);

// The SponsorBlock categories the tool can cut out of a video (its --sponsorblock-remove names;
// "default" is every one but filler).
inline constexpr const char* kSponsorBlockCategories[] = {
    "sponsor", "intro",       "outro",          "selfpromo", "preview",
    "filler",  "interaction", "music_offtopic", "all",       "default",
};
// The items of a comma-separated list, each without the blanks around it (empty ones kept).
std::vector<std::string> CommaItems(const std::string& text);
// True for a comma-separated list of subtitle languages: "all" or codes such as en, pt-BR,
// zh-Hans, es-419, each of which may start with '-' to leave that language out. A blank text
// (no subtitles) passes too.
bool IsSubtitleLanguageList(const std::string& text);
// True for a comma-separated list of kSponsorBlockCategories, each of which may start with '-'
// to leave that category out ("all,-filler"). A blank text (nothing cut) passes too.
bool IsSponsorBlockCategoryList(const std::string& text);

// One run of a list's entries, both ends counted from 1 and included.
struct PlaylistItemRange {
  int first = 0;
  int last = 0;
};
// Reads the entries of a list a person picked, in the tool's own --playlist-items words: numbers
// and ranges "a-b" (a <= b) with commas between them, blanks around each allowed ("1,3, 5-7").
// False for anything else, an empty text included.
bool ParsePlaylistItems(const std::string& text, std::vector<PlaylistItemRange>& ranges);
// The same list as the tool is given it: the blanks taken out ("1,3,5-7").
std::string PlaylistItemsArgument(const std::vector<PlaylistItemRange>& ranges);

struct ToolOptions {
  std::string cookiesBrowser;      // --cookies-from-browser NAME
  std::string cookiesFile;         // --cookies FILE
  std::string proxy;               // --proxy URL
  int speedLimitKiB = 0;           // --limit-rate NK; 0 = none
  int connections = 1;             // --concurrent-fragments N when above 1
  bool playlists = false;          // drops --no-playlist
  bool followMode = false;         // Video mode downloads the video instead of extracting MP3
  std::string extraArguments;      // split like a shell, placed before "--"
  std::string configFile;          // --config-locations FILE; none read otherwise (--ignore-config)
  bool embedMetadata = false;      // --embed-metadata
  bool embedThumbnail = false;     // --embed-thumbnail
  bool embedChapters = false;      // --embed-chapters
  std::string subLangs;            // --sub-langs LANGS; empty = no subtitles
  bool embedSubs = false;          // with subLangs: --embed-subs, else --write-subs
  std::string sponsorBlockRemove;  // --sponsorblock-remove CATS; empty = nothing cut
  // The tool's own format selection the user picked for this job ("137+140", "bv*+ba"); empty
  // = the quality list decides. Not a setting: it belongs to one address.
  std::string format;
  // The entries of a list this run downloads, checked by ParsePlaylistItems ("1,3,5-7"): the
  // tool gets --playlist-items and, for this run, no --no-playlist. Empty = as the settings say.
  // Not a setting either: it belongs to one address.
  std::string playlistItems;
  // The part of the video to download: --download-sections per span and for the chapters,
  // --force-keyframes-at-cuts for exact cuts, and a file name per part. Whole = none of that.
  JobSections sections;
  // Not the user's: set by the run. The file the tool appends the path of every file it wrote
  // to, one a line (--print-to-file after_move:filepath FILE); empty = not asked.
  std::string pathsFile;
  // Not the user's either, and asked only of a run that keeps the video beside the music (-k):
  // the file the tool appends the downloaded (or merged) file's path to before converting it
  // (--print-to-file post_process:filepath), and the one it appends the pieces it merged that
  // file from to, one JSON list a line. With -k the tool keeps those pieces too; the run removes
  // them once it succeeded.
  std::string keptPathsFile;
  std::string piecesFile;
  // Set by the run for a tool that takes it: "NAME:PATH" for --js-runtimes; empty = not given.
  std::string jsRuntime;
  // Set by the run for an address with a password in it: the run's own file (WriteAddressFile)
  // the tool reads the address from (--config-locations FILE), so the command line, which every
  // local user can read, names none. Empty = the address is the last argument.
  std::string addressFile;
};

// The options as the settings hold them at this moment.
ToolOptions ToolOptionsFrom(const AppSettings& settings);

// Splits a text into words as a POSIX shell would split a simple command: blanks separate words,
// single quotes keep everything, double quotes keep everything but \" \\ \$ \` and a backslash
// keeps the next character. Nothing is expanded or run. False (with `error`) on an unclosed
// quote or a trailing backslash.
bool SplitLikeShell(const std::string& text, std::vector<std::string>& words, std::string& error);

// The tool's format selection (-f) for the video quality list's entry `qualityIndex` (0-6): a
// picture track with the best sound, else the best single file. Which picture track that is
// comes from the order VideoSortFor gives.
std::string VideoFormatFor(int qualityIndex);
// The tool's format order (-S) for the same entry: "res:H", which puts first the largest
// resolution no higher than the entry's height H and, where the address has none that low, the
// smallest above it. Empty for "Best Available" (and anything outside 0-5): the tool's own order,
// best first.
std::string VideoSortFor(int qualityIndex);

}  // namespace tw
