/*
 * Turns the command line of tarnwick-cli into a CliOptions and prints the two texts that describe
 * it. Each option is a row of kOptions, whose small function writes the value into CliOptions or
 * refuses it with a message. ParseArguments walks the words from left to right, finds the row,
 * settles where its value comes from and calls that function; checks that involve several options
 * wait until the walk is over, so the order of options doesn't matter to them. UsageText and
 * BashCompletionScript walk the same table and format it for a reader and for the shell.
 */
#include "cli/options.h"

#include <cerrno>
#include <cstdlib>

#include "cli/cli_translate.h"
#include "cli/qualities.h"
#include "core/job_params.h"
#include "core/schedule.h"
#include "core/settings.h"
#include "platform/text.h"
#include "platform/window.h"
#include "tools/run/options.h"

namespace tw::cli {
namespace {

// What the shell offers after an option that takes a value.
enum class Complete { kNothing, kFile, kFolder, kQuality };

// One option as the parser, the help and the completion see it. valueName does double duty: it is
// the placeholder printed in the help, and being nullptr or not is what tells the parser whether
// to take a value. The apply function gets an empty string for a flag.
struct OptionRow {
  char shortName;         // 0: none
  const char* longName;   // without the leading "--"
  const char* valueName;  // nullptr: a flag without a value
  Complete complete;
  const char* help;  // may hold '\n' for more lines
  // Applies the option; false with `error` set when the value is refused.
  bool (*apply)(CliOptions& options, const std::string& value, std::string& error);
};

// Reads a whole decimal number in low..high, both ends included. `out` is written only on success,
// so a refused value leaves the option's earlier setting or its default in place, and callers can
// pass the CliOptions field directly.
bool ParseCount(const std::string& text, int low, int high, int& out) {
  // strtol gives 0 for an empty text and leaves `end` on the terminating zero, so without this
  // test an empty value would pass as 0 wherever low is 0, as in --limit-rate.
  if (text.empty()) return false;
  char* end = nullptr;
  // strtol reports overflow through errno but doesn't clear it on success, so a value left by an
  // earlier call would make a good number look bad.
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // The test on *end refuses trailing text: for "30x" strtol stops at the x. The range is compared
  // while the value is still a long, before the cast, so a number too big for int can't wrap round
  // into the range.
  if (errno != 0 || *end != '\0' || value < low || value > high) return false;
  out = static_cast<int>(value);
  return true;
}

// The order of the rows is the order of the help text and of the completion words. A flag stored
// in a bool can return the assignment itself, since that is true; one stored in an int needs the
// form `x = 0, true`, because returning the assigned 0 would count as a refusal. Options that
// share a field, such as --video and --music, overwrite each other, so the last one given wins. An
// apply function that returns false must set `error`, as the parser adds no message of its own.
const OptionRow kOptions[] = {
    {'h', "help", nullptr, Complete::kNothing, TcMark("this text"),
     [](CliOptions& o, const std::string&, std::string&) { return o.help = true; }},
    {'V', "version", nullptr, Complete::kNothing,
     TcMark("Tarnwick's version, and the downloader tool's, the\nconverter's and the JavaScript "
            "runtime's "
            "with where\neach was found"),
     [](CliOptions& o, const std::string&, std::string&) { return o.version = true; }},
    {0, "video", nullptr, Complete::kNothing, TcMark("keep the video (default: the saved mode)"),
     [](CliOptions& o, const std::string&, std::string&) { return o.mode = 1, true; }},
    {0, "music", nullptr, Complete::kNothing, TcMark("keep the sound track only"),
     [](CliOptions& o, const std::string&, std::string&) { return o.mode = 0, true; }},
    {0, "quality", "Q", Complete::kQuality,
     TcMark(
         "entry of the mode's quality list, by number 0-6 or by name\n(720p, best, mp3-128, ...; "
         "default best for video, mp3-128\nfor music); a name also chooses its mode"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       QualityChoice choice;
       // The text is judged here, but whether a named quality fits --video or --music can't be
       // known yet, as the mode option may come later. ParseArguments compares the two after its
       // loop.
       if (!ParseQuality(v, choice)) {
         error = StrFormat(Tc("--quality must be 0-6 or a name from --list-qualities, not \"%s\""),
                           v.c_str());
         return false;
       }
       // Index and mode are stored together, so a second --quality replaces both and no mode is
       // left over from an earlier name.
       o.quality = choice.index;
       o.qualityMode = choice.mode;
       return true;
     }},
    {0, "list-qualities", nullptr, Complete::kNothing,
     TcMark("print both quality lists with their numbers and names"),
     [](CliOptions& o, const std::string&, std::string&) { return o.listQualities = true; }},
    {0, "history", nullptr, Complete::kNothing,
     TcMark("print the desktop program's download list, one job a line\n(with --json: one object a "
            "line), and change nothing"),
     [](CliOptions& o, const std::string&, std::string&) { return o.history = true; }},
    {0, "doctor", nullptr, Complete::kNothing,
     TcMark(
         "check that the downloader tool, its JavaScript runtime, the\nconverter and the cookies "
         "file are ready, one line each with what\nmends it (with --json: one object a line); "
         "exit status 1\nwhen one is not ok"),
     [](CliOptions& o, const std::string&, std::string&) { return o.doctor = true; }},
    {0, "follow", "URL", Complete::kNothing,
     TcMark("follow the channel or list at URL: each check makes its new\nentries queued jobs of "
            "the download list, in this run's mode,\nquality and save folder; the first check "
            "only marks what is there"),
     [](CliOptions& o, const std::string& v, std::string&) {
       // The first member records that the option was given, apart from the text itself. That is
       // how an empty value differs from an absent option here and in the other Text fields.
       o.follow = {true, v};
       return true;
     }},
    {0, "follow-from", "DATE", Complete::kNothing,
     TcMark("with --follow: the first check also queues the entries\npublished since DATE "
            "(YYYY-MM-DD)"),
     [](CliOptions& o, const std::string& v, std::string&) {
       o.followFrom = {true, v};
       return true;
     }},
    {0, "unfollow", "URL", Complete::kNothing, TcMark("stop following URL"),
     [](CliOptions& o, const std::string& v, std::string&) {
       o.unfollow = {true, v};
       return true;
     }},
    {0, "follows", nullptr, Complete::kNothing,
     TcMark("print the followed channels and lists, one a line (with\n--json: one object a line)"),
     [](CliOptions& o, const std::string&, std::string&) { return o.follows = true; }},
    {0, "check-follows", nullptr, Complete::kNothing,
     TcMark("check every follow now, one line each with its new jobs\n(with --json: one object a "
            "line); exit status 1 when a check\nfailed"),
     [](CliOptions& o, const std::string&, std::string&) { return o.checkFollows = true; }},
    {0, "list-formats", "URL", Complete::kNothing,
     TcMark("print the formats the downloader tool offers for URL, one a\nline (with --json: one "
            "object a line), and download nothing"),
     [](CliOptions& o, const std::string& v, std::string&) {
       o.listFormats = {true, v};
       return true;
     }},
    {0, "format", "ID", Complete::kNothing,
     TcMark("the tool downloads exactly this format: an id from\n--list-formats, or its own "
            "selection (137+140, bv*+ba);\nmusic mode still extracts MP3"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // A value of blanks alone is refused as if it were empty, and the trimmed form is what gets
       // stored, so spaces around an id don't reach the later steps.
       if (Trim(v).empty()) {
         error = Tc("--format needs a format id");
         return false;
       }
       o.format = {true, Trim(v)};
       return true;
     }},
    {0, "playlist-items", "ITEMS", Complete::kNothing,
     TcMark("the address is a list: the tool downloads these of its\nentries only, by their "
            "numbers in --list-formats (1,3,5-7)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       std::vector<PlaylistItemRange> ranges;
       if (!ParsePlaylistItems(v, ranges)) {
         error = StrFormat(Tc("--playlist-items must be entry numbers and ranges with commas "
                              "between them (1,3,5-7), not \"%s\""),
                           v.c_str());
         return false;
       }
       // What is kept is the text PlaylistItemsArgument builds from the parsed ranges, not the
       // words the user typed. Later code therefore depends on that function's spelling of the
       // list.
       o.playlistItems = {true, PlaylistItemsArgument(ranges)};
       return true;
     }},
    {0, "section", "FROM-TO", Complete::kNothing,
     TcMark("download only this part of each video (1:30-2:45, 90-165,\n1:02:03-1:05:00); give "
            "it again for more parts, each a file\nof its own"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       TimeSpan span;
       if (!ParseTimeSpan(v, span)) {
         error = StrFormat(Tc("--section must be two times with a dash between them, the first "
                              "before the second (1:30-2:45), not \"%s\""),
                           v.c_str());
         return false;
       }
       // Sections add up, one for each --section and in the order given. A refused span returns
       // before this line, so the list holds parsed spans only.
       o.sections.push_back(span);
       return true;
     }},
    {0, "chapter", "REGEX", Complete::kNothing,
     TcMark("download only the chapters whose titles match REGEX (the\ntool's chapters, each a "
            "file of its own)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // The tool reads a leading '*' as a time span, and an empty pattern would match all.
       if (v.empty() || v[0] == '*') {
         error = StrFormat(Tc("--chapter needs a pattern that does not start with *, not \"%s\""),
                           v.c_str());
         return false;
       }
       // Unlike --section, a second --chapter replaces the first pattern.
       o.chapters = {true, v};
       return true;
     }},
    {0, "exact-cuts", nullptr, Complete::kNothing,
     TcMark("cut parts at the exact times by encoding them again (slower;\nwithout it a part "
            "starts at the keyframe before its start)"),
     [](CliOptions& o, const std::string&, std::string&) { return o.exactCuts = true; }},
    {0, "save-to", "DIR", Complete::kFolder, TcMark("save folder (default: the saved folder)"),
     [](CliOptions& o, const std::string& v, std::string&) {
       // A separate bool marks the folder as given, in the same role as `set` in the Text fields.
       // The path is stored as typed, with no check here that it exists.
       o.hasSaveTo = true;
       o.saveTo = v;
       return true;
     }},
    {0, "keep-video", nullptr, Complete::kNothing,
     TcMark("in music mode keep the downloaded video too"),
     [](CliOptions& o, const std::string&, std::string&) { return o.keepVideo = 1, true; }},
    {0, "no-keep-video", nullptr, Complete::kNothing,
     TcMark("in music mode delete the video after extraction"),
     [](CliOptions& o, const std::string&, std::string&) { return o.keepVideo = 0, true; }},
    {0, "no-continue", nullptr, Complete::kNothing,
     TcMark(
         "start every download afresh instead of continuing the .part\nfile an earlier run left"),
     [](CliOptions& o, const std::string&, std::string&) { return o.resume = 0, true; }},
    {0, "yes", nullptr, Complete::kNothing,
     TcMark("answer every question yes (default: ask on a terminal,\notherwise no)"),
     [](CliOptions& o, const std::string&, std::string&) { return o.answer = IDYES, true; }},
    {0, "no", nullptr, Complete::kNothing, TcMark("answer every question no"),
     [](CliOptions& o, const std::string&, std::string&) { return o.answer = IDNO, true; }},
    {'a', "batch-file", "FILE", Complete::kFile,
     TcMark("also download the addresses in FILE, one a line (- reads\nstandard input; blank lines "
            "and "
            "lines starting with # are\nskipped); they come before the command line's"),
     [](CliOptions& o, const std::string& v, std::string&) {
       // Each -a adds a file to the list. Only the name is recorded: nothing is opened while
       // parsing, so an unreadable file is not a usage error at this point.
       o.batchFiles.push_back(v);
       return true;
     }},
    {0, "max-jobs", "N", Complete::kNothing,
     TcMark("at most N jobs at once, 1-30 (default 30); the others wait\nand start in order as "
            "jobs end"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // MAX_JOBS is both the upper bound and the number put into the message, so the two agree
       // when it changes. The help text above spells its 30 out.
       if (ParseCount(v, 1, MAX_JOBS, o.maxJobs)) return true;
       error = StrFormat(Tc("--max-jobs must be a number from 1 to %d, not \"%s\""), MAX_JOBS,
                         v.c_str());
       return false;
     }},
    {0, "schedule", "HH:MM-HH:MM", Complete::kNothing,
     TcMark("start jobs only inside this daily window (22:00-06:00 runs\npast midnight); outside "
            "it the batch waits, and jobs\nrunning at its end finish"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // The assignment doubles as the return value, so `schedule` turns true only after the
       // window has been parsed.
       if (ParseScheduleWindow(v, o.scheduleWindow)) return o.schedule = true;
       error =
           StrFormat(Tc("--schedule must be a window such as 22:00-06:00, not \"%s\""), v.c_str());
       return false;
     }},
    {'q', "quiet", nullptr, Complete::kNothing, TcMark("print failures only"),
     [](CliOptions& o, const std::string&, std::string&) {
       // --quiet and --verbose share one field, so "-q -v" ends up verbose and "-v -q" quiet.
       o.verbosity = Verbosity::kQuiet;
       return true;
     }},
    {'v', "verbose", nullptr, Complete::kNothing,
     TcMark("print every status text and every progress step as a line"),
     [](CliOptions& o, const std::string&, std::string&) {
       o.verbosity = Verbosity::kVerbose;
       return true;
     }},
    {0, "json", nullptr, Complete::kNothing,
     TcMark(
         "one JSON object per line on standard output for every event\nand one per job at its end "
         "(see the README)"),
     [](CliOptions& o, const std::string&, std::string&) { return o.json = true; }},
    {0, "no-settings", nullptr, Complete::kNothing,
     TcMark("ignore the saved settings: video mode, best available, the\ncurrent folder, no kept "
            "video, "
            "every other setting at its\ndefault"),
     [](CliOptions& o, const std::string&, std::string&) { return o.noSettings = true; }},
    // The downloader tool; each overrides its saved setting for this run only.
    {0, "cookies-from-browser", "NAME", Complete::kNothing,
     TcMark("the tool uses this browser's cookies (brave, chrome,\nchromium, edge, firefox, opera, "
            "safari, vivaldi, whale)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // The name is checked against the known browsers now, so a misspelt one ends as a usage
       // error before any job starts.
       if (!IsToolCookieBrowser(v)) {
         error = StrFormat(Tc("--cookies-from-browser: unknown browser \"%s\""), v.c_str());
         return false;
       }
       o.cookiesBrowser = {true, v};
       return true;
     }},
    {0, "cookies", "FILE", Complete::kFile,
     TcMark("the tool uses the cookies in FILE (Netscape format)"),
     [](CliOptions& o, const std::string& v, std::string&) {
       o.cookiesFile = {true, v};
       return true;
     }},
    {0, "proxy", "URL", Complete::kNothing,
     TcMark(
         "proxy for the tool and for Tarnwick's own transfers\n(host:port or scheme://host:port)"),
     [](CliOptions& o, const std::string& v, std::string&) {
       o.proxy = {true, v};
       return true;
     }},
    {0, "limit-rate", "KIB", Complete::kNothing,
     TcMark("download speed limit in KiB/s for every transfer and the\ntool (0 = none)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // 0 is a real setting here and means no limit, which is why the field's "not given" value
       // is -1. The upper bound is 10 * 1024 * 1024 = 10485760 KiB/s.
       if (ParseCount(v, 0, 10 * 1024 * 1024, o.speedLimitKiB)) return true;
       error = StrFormat(Tc("--limit-rate must be a number of KiB/s (0 = no limit), not \"%s\""),
                         v.c_str());
       return false;
     }},
    {0, "connections", "N", Complete::kNothing,
     TcMark("connections per download from a server that sends ranges\n(1-16; 1 = one stream)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // 0 is refused because the field uses it for "not given". The 16 in the message and in the
       // help is written out, so both texts have to follow kMaxConnections if it changes.
       if (ParseCount(v, 1, kMaxConnections, o.connections)) return true;
       error = StrFormat(Tc("--connections must be a number from 1 to 16, not \"%s\""), v.c_str());
       return false;
     }},
    {0, "low-speed", "KB", Complete::kNothing,
     TcMark("give up a transfer slower than KB KB/s for the\n--low-speed-time (0 = never)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       if (ParseCount(v, 0, 10 * 1024 * 1024, o.lowSpeedKB)) return true;
       error =
           StrFormat(Tc("--low-speed must be a number of KB/s (0 = never), not \"%s\""), v.c_str());
       return false;
     }},
    {0, "low-speed-time", "S", Complete::kNothing,
     TcMark("seconds a transfer may stay below --low-speed (30)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // The range runs from one second to a day, 24 * 3600 = 86400. Turning the limit off is done
       // with --low-speed 0, so 0 seconds isn't accepted here.
       if (ParseCount(v, 1, 24 * 3600, o.lowSpeedS)) return true;
       error = StrFormat(Tc("--low-speed-time must be a number of seconds from 1, not \"%s\""),
                         v.c_str());
       return false;
     }},
    {0, "playlists", nullptr, Complete::kNothing, TcMark("the tool downloads whole playlists"),
     [](CliOptions& o, const std::string&, std::string&) { return o.playlists = 1, true; }},
    {0, "no-playlists", nullptr, Complete::kNothing,
     TcMark("the tool downloads the one video only"),
     [](CliOptions& o, const std::string&, std::string&) { return o.playlists = 0, true; }},
    {0, "tool-follows-mode", nullptr, Complete::kNothing,
     TcMark(
         "in video mode the tool keeps the video at the chosen\nquality instead of extracting MP3"),
     [](CliOptions& o, const std::string&, std::string&) { return o.followMode = 1, true; }},
    {0, "no-tool-follows-mode", nullptr, Complete::kNothing, TcMark("the tool always extracts MP3"),
     [](CliOptions& o, const std::string&, std::string&) { return o.followMode = 0, true; }},
    {0, "tool-args", "TEXT", Complete::kNothing,
     TcMark("extra tool arguments, split like a shell splits words\n(never given to a shell)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       std::vector<std::string> words;
       std::string why;
       // The split is a trial run: `words` is dropped, and the text is stored unsplit below. It
       // makes text that can't be split fail as a usage error, with the reason from `why` in the
       // message.
       if (!SplitLikeShell(v, words, why)) {
         error = "--tool-args: " + why;
         return false;
       }
       o.toolArgs = {true, v};
       return true;
     }},
    {0, "embed-metadata", nullptr, Complete::kNothing,
     TcMark("the tool writes the title, artist and other metadata into\nthe file"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedMetadata = 1, true; }},
    {0, "no-embed-metadata", nullptr, Complete::kNothing,
     TcMark("the tool writes no metadata into the file"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedMetadata = 0, true; }},
    {0, "embed-thumbnail", nullptr, Complete::kNothing,
     TcMark("the tool puts the thumbnail into the file as its cover"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedThumbnail = 1, true; }},
    {0, "no-embed-thumbnail", nullptr, Complete::kNothing,
     TcMark("the tool puts no thumbnail into the file"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedThumbnail = 0, true; }},
    {0, "embed-chapters", nullptr, Complete::kNothing,
     TcMark("the tool marks the video's chapters in the file"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedChapters = 1, true; }},
    {0, "no-embed-chapters", nullptr, Complete::kNothing,
     TcMark("the tool marks no chapters in the file"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedChapters = 0, true; }},
    {0, "sub-langs", "LANGS", Complete::kNothing,
     TcMark("the tool also saves the subtitles in these languages,\ncomma-separated (en,de,pt-BR "
            "or all; empty: none)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       if (!IsSubtitleLanguageList(v)) {
         error = StrFormat(Tc("--sub-langs must be language codes with commas between them "
                              "(en,de,pt-BR) or all, not \"%s\""),
                           v.c_str());
         return false;
       }
       // `set` with an empty value stands for "no subtitles", while an unset field keeps the saved
       // setting, so code reading this has to look at `set` and not at whether the text is empty.
       o.subLangs = {true, v};
       return true;
     }},
    {0, "embed-subs", nullptr, Complete::kNothing,
     TcMark("with --sub-langs: the subtitles go into the video file"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedSubs = 1, true; }},
    {0, "write-subs", nullptr, Complete::kNothing,
     TcMark("with --sub-langs: the subtitles are saved beside the file\n(the default)"),
     [](CliOptions& o, const std::string&, std::string&) { return o.embedSubs = 0, true; }},
    {0, "sponsorblock-remove", "CATS", Complete::kNothing,
     TcMark("the tool cuts these SponsorBlock segments out of the video,\ncomma-separated "
            "(sponsor, intro, outro, selfpromo, preview,\nfiller, interaction, music_offtopic, "
            "all, default; empty:\nnone)"),
     [](CliOptions& o, const std::string& v, std::string& error) {
       // The list is checked as a whole, so one unknown category refuses the option, and the value
       // from an earlier --sponsorblock-remove stays as it was.
       if (!IsSponsorBlockCategoryList(v)) {
         error = StrFormat(Tc("--sponsorblock-remove must be SponsorBlock categories with "
                              "commas between them, not \"%s\""),
                           v.c_str());
         return false;
       }
       o.sponsorBlockRemove = {true, v};
       return true;
     }},
    {0, "update-tool", nullptr, Complete::kNothing,
     TcMark(
         "fetch, check and install the newest yt-dlp for this user,\nprinting the old and the new "
         "version"),
     [](CliOptions& o, const std::string&, std::string&) { return o.updateTool = true; }},
    {0, "tool-release", "URL", Complete::kNothing,
     TcMark("with --update-tool: the release folder to fetch from"),
     [](CliOptions& o, const std::string& v, std::string&) {
       // Stored without asking for --update-tool, which may still follow on the command line. The
       // pairing is checked after the loop, and --tool-key and --runtime-release work the same
       // way.
       o.toolRelease = {true, v};
       return true;
     }},
    {0, "tool-key", "FILE", Complete::kFile,
     TcMark("with --update-tool: the armored OpenPGP key that must\nsign the release"),
     [](CliOptions& o, const std::string& v, std::string&) {
       o.toolKey = {true, v};
       return true;
     }},
    {0, "install-runtime", nullptr, Complete::kNothing,
     TcMark("fetch deno, check its SHA-256 against the one shipped\nwith Tarnwick and install it "
            "in the tools folder\nfor the tool's JavaScript challenges"),
     [](CliOptions& o, const std::string&, std::string&) { return o.installRuntime = true; }},
    {0, "runtime-release", "URL", Complete::kNothing,
     TcMark("with --install-runtime: the release address to fetch from"),
     [](CliOptions& o, const std::string& v, std::string&) {
       o.runtimeRelease = {true, v};
       return true;
     }},
    {0, "bash-completion", nullptr, Complete::kNothing,
     TcMark("print a bash completion script (source it, or put it in\n"
            "~/.local/share/bash-completion/completions/tarnwick-cli)"),
     [](CliOptions& o, const std::string&, std::string&) { return o.bashCompletion = true; }},
};

// Looks for the exact name without its dashes, so shortened forms such as --vers are not found.
// The first match wins, so two rows must not share a name. nullptr means unknown, and the caller
// words the message.
const OptionRow* FindLong(const std::string& name) {
  for (const OptionRow& row : kOptions) {
    if (name == row.longName) return &row;
  }
  return nullptr;
}

const OptionRow* FindShort(char name) {
  for (const OptionRow& row : kOptions) {
    // Rows without a short form hold 0, and the first test keeps them from matching whatever is
    // passed in.
    if (row.shortName != 0 && row.shortName == name) return &row;
  }
  return nullptr;
}

// The long form with its dashes, used by both the help and the completion script so that they
// spell an option alike.
std::string Spelling(const OptionRow& row) { return "--" + std::string(row.longName); }

}  // namespace

// Works in two stages: the loop applies the options one by one, then the checks below it look at
// combinations. It stops at the first error, and by then earlier options have already been
// written, so `options` shouldn't be used after a false. Fields are not reset at the start; the
// defaults come from the CliOptions passed in.
bool ParseArguments(int argc, const char* const* argv, CliOptions& options, std::string& error) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A lone "-" and an empty word are shorter than two characters and count as addresses. The
    // length test also has to come before the looks at arg[0] and arg[1].
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      options.urls.push_back(arg);
      continue;
    }
    // Only the first "--" is dropped. Once optionsEnded is set, the test above takes every later
    // word, so a second "--" becomes an address.
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionRow* row = nullptr;
    std::string value;
    bool hasValue = false;
    std::string shown = arg;  // the option as the user wrote it, for messages
    if (arg[1] == '-') {
      std::string name = arg.substr(2);
      // Splits at the first '=' only, so a value may hold more of them: "--tool-args=--x=1" gives
      // the name "tool-args" and the value "--x=1". The value is copied out before the name is cut
      // short.
      if (size_t eq = name.find('='); eq != std::string::npos) {
        value = name.substr(eq + 1);
        name.resize(eq);
        // Set even when nothing follows the '='. "--sub-langs=" therefore passes an empty value
        // and does not swallow the next word.
        hasValue = true;
        shown = "--" + name;
      }
      row = FindLong(name);
    } else {
      // -a FILE, -aFILE; flags one at a time.
      row = FindShort(arg[1]);
      // Messages name just the dash and the letter, so "-aFILE" is shown as "-a".
      shown = arg.substr(0, 2);
      if (row != nullptr && arg.size() > 2) {
        // Flags can't be bundled: in "-qv" the letter q finds a flag with text left over, and the
        // whole word is reported as unknown. For an option with a value the rest is the value as
        // it stands, so "-a=x" names the file "=x".
        if (row->valueName == nullptr) {
          error = StrFormat(Tc("unknown option %s"), arg.c_str());
          return false;
        }
        value = arg.substr(2);
        hasValue = true;
      }
    }
    // This has to come before the lines below, which read through `row`.
    if (row == nullptr) {
      error = StrFormat(Tc("unknown option %s"), shown.c_str());
      return false;
    }
    // In practice this catches the long form, such as "--json=1"; a short flag with text after it
    // has already returned above.
    if (row->valueName == nullptr && hasValue) {
      error = StrFormat(Tc("%s takes no value"), shown.c_str());
      return false;
    }
    if (row->valueName != nullptr && !hasValue) {
      if (i + 1 >= argc) {
        error = StrFormat(Tc("%s needs a value"), shown.c_str());
        return false;
      }
      // The next word is taken whatever it looks like, so "-a -" reads standard input and
      // "--tool-args --x" works. Raising i keeps the loop from handling the value again as an
      // option or address. The bounds test above is needed because argv[argc] is not a word.
      value = argv[++i];
    }
    if (!row->apply(options, value, error)) return false;
  }

  // Negative means no quality was given by name, and then the mode is left alone. Otherwise,
  // "--video --quality mp3-128" has mode 1 against qualityMode 0 and fails, in either order, while
  // "--music --quality mp3-128" has 0 on both sides and passes.
  if (options.qualityMode >= 0) {
    if (options.mode >= 0 && options.mode != options.qualityMode) {
      const char* name = QualityName(options.qualityMode, options.quality);
      error = StrFormat(options.qualityMode == 1
                            ? Tc("--quality %s is a video quality, not for --music")
                            : Tc("--quality %s is a music quality, not for --video"),
                        name);
      return false;
    }
    // With no --video or --music, a name decides the mode by itself, so the saved mode no longer
    // applies. If one was given, the two are equal here and nothing changes.
    options.mode = options.qualityMode;
  }
  if ((options.toolRelease.set || options.toolKey.set) && !options.updateTool) {
    error = Tc("--tool-release and --tool-key go with --update-tool");
    return false;
  }
  // Addresses can come from the command line or from batch files, so this check and those like it
  // test both lists. Giving -a is enough to fail, even if the file turns out to be empty.
  if (options.updateTool && (!options.urls.empty() || !options.batchFiles.empty())) {
    error = Tc("--update-tool takes no address");
    return false;
  }
  // The URL that belongs to --list-formats is stored in its own field, not in `urls`, so anything
  // found in the lists is an extra address.
  if (options.listFormats.set && (!options.urls.empty() || !options.batchFiles.empty())) {
    error = Tc("--list-formats takes no other address");
    return false;
  }
  if (options.runtimeRelease.set && !options.installRuntime) {
    error = Tc("--runtime-release goes with --install-runtime");
    return false;
  }
  if (options.installRuntime && (!options.urls.empty() || !options.batchFiles.empty())) {
    error = Tc("--install-runtime takes no address");
    return false;
  }
  // Groups the four follow options because they share one rule. The URLs of --follow and
  // --unfollow sit in their own fields and don't count as addresses here.
  const bool followCommand =
      options.follow.set || options.unfollow.set || options.follows || options.checkFollows;
  if (followCommand && (!options.urls.empty() || !options.batchFiles.empty())) {
    error = Tc("--follow, --unfollow, --follows and --check-follows take no other address");
    return false;
  }
  if (options.followFrom.set && !options.follow.set) {
    error = Tc("--follow-from goes with --follow");
    return false;
  }
  if (options.doctor && (!options.urls.empty() || !options.batchFiles.empty())) {
    error = Tc("--doctor takes no address");
    return false;
  }
  // These flags are tested as a group after the whole line has been parsed, so --help next to an
  // unknown option still ends in the usage error and not in the help.
  const bool printsOnly = options.help || options.version || options.listQualities ||
                          options.bashCompletion || options.history;
  if (printsOnly && (!options.urls.empty() || !options.batchFiles.empty())) {
    error =
        Tc("--help, --version, --list-qualities, --history and --bash-completion take no address");
    return false;
  }
  return true;
}

// Builds the help from a translated head, one entry for each row, a hand-written line for "--" and
// a translated tail.
std::string UsageText() {
  std::string text =
      Tc("usage: tarnwick-cli [OPTION]... [--] URL...\n"
         "Downloads each video page's video (or its sound track) into the save folder.\n");
  text += '\n';
  constexpr size_t kHelpColumn = 26;
  for (const OptionRow& row : kOptions) {
    std::string left = "  ";
    // Four spaces stand in for "-h, ", so the long names line up whether or not a row has a short
    // form.
    left += row.shortName != 0 ? std::string("-") + row.shortName + ", " : std::string("    ");
    left += Spelling(row);
    if (row.valueName != nullptr) left += std::string(" ") + row.valueName;
    // At least two spaces must separate the option from its help. "  -h, --help" is 12 characters
    // and gets 14 spaces to reach column 26. "      --cookies-from-browser NAME" is 33, and 33 + 2
    // is over 26, so its help starts on a new line, indented by 26.
    left += left.size() + 2 <= kHelpColumn ? std::string(kHelpColumn - left.size(), ' ')
                                           : "\n" + std::string(kHelpColumn, ' ');
    text += left;
    // The help is translated here, when it is printed. It is copied character by character so that
    // each '\n' inside it can be followed by the indent, which keeps further lines in the help
    // column in any language.
    for (const char* c = Tc(row.help); *c != '\0'; ++c) {
      text += *c;
      if (*c == '\n') text.append(kHelpColumn, ' ');
    }
    text += '\n';
  }
  // "--" is handled by the parser itself and has no row, so its line is written by hand. The left
  // part is 4 characters long, hence the 4 taken off the column.
  text += std::string("  --") + std::string(kHelpColumn - 4, ' ') +
          Tc("everything after it is an address") + "\n\n";
  // The statuses are typed into the text and must stay equal to the kExit constants in options.h.
  text +=
      Tc("Results and progress go to standard output, warnings and failure reasons to\n"
         "standard error. Every job's number is shown with its address when it starts.\n"
         "\n"
         "Exit status:\n"
         "  0    every job done\n"
         "  1    some job failed\n"
         "  2    usage error (nothing was downloaded)\n"
         "  130  stopped by the user (SIGINT, SIGTERM or SIGHUP); the first signal stops\n"
         "       every job and keeps what was written, a second one quits at once\n");
  return text;
}

// Sorts the option spellings by what should be offered after them, then pastes these lists into a
// bash function. It is built from the table on each call, so a new row shows up without changes
// here.
std::string BashCompletionScript() {
  std::string words, valued, files, folders, qualities;
  for (const OptionRow& row : kOptions) {
    std::string spellings = Spelling(row);
    if (row.shortName != 0) spellings += std::string(" -") + row.shortName;
    words += (words.empty() ? "" : " ") + spellings;
    // The specific kinds are tested first; a row with a value but no kind of its own falls to
    // `valued`. Plain flags get nullptr and so appear in `words` alone, since nothing special
    // follows them.
    std::string* list = row.complete == Complete::kFile      ? &files
                        : row.complete == Complete::kFolder  ? &folders
                        : row.complete == Complete::kQuality ? &qualities
                        : row.valueName != nullptr           ? &valued
                                                             : nullptr;
    if (list == nullptr) continue;
    // Turns the spaces into the '|' of a bash case pattern. For "--batch-file -a", the first round
    // takes characters 0 to 11 and moves start to 13; the second finds no space, takes "-a" and
    // sets start to 16, past the length of 15, which ends the loop.
    for (size_t start = 0; start < spellings.size();) {
      size_t end = spellings.find(' ', start);
      if (end == std::string::npos) end = spellings.size();
      *list += (list->empty() ? "" : "|") + spellings.substr(start, end - start);
      start = end + 1;
    }
  }
  std::string names;
  // Offers the names of both lists, video first, since a name given to --quality also picks its
  // mode. The 7 matches the numbers 0-6 that --quality takes; QualityName is asked for each of
  // these indexes.
  for (int mode : {1, 0}) {
    for (int i = 0; i < 7; ++i)
      names += (names.empty() ? "" : " ") + std::string(QualityName(mode, i));
  }
  // One branch of the case statement, or nothing when no option is of that kind, because a branch
  // without a pattern is a syntax error in bash. The `return` keeps the option words further down
  // from replacing the reply.
  const auto caseRow = [](const std::string& patterns, const std::string& action) {
    return patterns.empty() ? std::string() : "    " + patterns + ") " + action + "; return ;;\n";
  };
  // The script looks at the previous word first, so a value is completed according to its option
  // even if it starts with a dash. Only then does a current word starting with '-' get the option
  // names, with "--" added by hand because it has no row.
  return "# bash completion for tarnwick-cli, made by `tarnwick-cli --bash-completion`\n"
         "_tarnwick_cli() {\n"
         "  local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
         "  case \"$prev\" in\n" +
         caseRow(files, "COMPREPLY=($(compgen -f -- \"$cur\"))") +
         caseRow(folders, "COMPREPLY=($(compgen -d -- \"$cur\"))") +
         caseRow(qualities, "COMPREPLY=($(compgen -W \"" + names + "\" -- \"$cur\"))") +
         caseRow(valued, "COMPREPLY=()") +
         "  esac\n"
         "  if [[ \"$cur\" == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"" +
         words +
         " --\" -- \"$cur\"))\n"
         "  fi\n"
         "}\n"
         "complete -o default -F _tarnwick_cli tarnwick-cli\n";
}

}  // namespace tw::cli
