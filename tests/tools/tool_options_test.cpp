// The user's options for the downloader tool: each reaches the tool's command line exactly as
// set, none set leaves it as it always was, and the proxy and the speed limit also govern our
// own transfers through libcurl.

#include "tools/run/options.h"

#include "net/web_grab.h"
#include "platform/http.h"
#include "platform/text.h"
#include "support/raw_server.h"
#include "tools/run/commands.h"
#include "tools/run/downloader_run.h"
#include "tools/tool_fixture.h"

namespace tw {
namespace {

using Argv = std::vector<std::string>;

// What every download ends its mode's part with: a lost fragment fails the run.
const char* const kAbort = "--abort-on-unavailable-fragments";
// Expected start of a music-mode command line, the program itself first. kAbort is left out
// because -k goes between this part and it, so tests that keep the video build on this constant
// and the rest on kMusicHead.
const Argv kMusicMode = {"tool", "--ignore-config",  "--no-playlist", "-x", "--audio-format", "mp3",
                         "-o",   "%(title)s.%(ext)s"};

// Takes `head` by value, so the shared constants stay unchanged and calls can be nested to append
// several parts in order.
Argv Plus(Argv head, const Argv& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Built when the program starts from kMusicMode and kAbort, so it must stay below both: objects in
// one source file are initialized in the order they are defined.
const Argv kMusicHead = Plus(kMusicMode, {kAbort});

// Each row compares the whole argument vector, so an argument that is added, lost or moved fails
// it, not just one with a wrong value.
TEST(ToolOptionsArguments, EachOptionAddsExactlyItsArguments) {
  const std::string url = "https://a.example/watch?v=1";
  struct Row {
    const char* name;
    ToolOptions options;
    // Shows in the command line only together with followMode; a video-mode row without it still
    // expects the MP3 arguments.
    bool videoMode;
    // An index, not a height: with followMode in video mode, 0 gives res:240, 3 gives res:720, and
    // 6 drops the -S sort and asks for bestvideo+bestaudio/best. The music rows pass 1 and expect
    // no trace of it.
    int quality;
    Argv want;
  };
  // Starts each row from default ToolOptions and lets the given lambda change just what the row is
  // about, so no row depends on the one before.
  auto with = [](auto set) {
    ToolOptions options;
    set(options);
    return options;
  };
  // Several rows set an option that must add nothing on its own: one connection, extra arguments
  // that do not split, embedded subtitles without languages, exact cuts without a section. They
  // expect the same arguments as the row with nothing set.
  const Row rows[] = {
      {"nothing set, music", {}, false, 1, Plus(kMusicHead, {"--", url})},
      {"nothing set, video mode: still MP3", {}, true, 3, Plus(kMusicHead, {"--", url})},
      {"cookies from a browser", with([](ToolOptions& o) { o.cookiesBrowser = "firefox"; }), false,
       1, Plus(kMusicHead, {"--cookies-from-browser", "firefox", "--", url})},
      {"cookies file", with([](ToolOptions& o) { o.cookiesFile = "/home/u/my cookies.txt"; }),
       false, 1, Plus(kMusicHead, {"--cookies", "/home/u/my cookies.txt", "--", url})},
      {"proxy URL", with([](ToolOptions& o) { o.proxy = "socks5://127.0.0.1:1080"; }), false, 1,
       Plus(kMusicHead, {"--proxy", "socks5://127.0.0.1:1080", "--", url})},
      {"proxy host:port", with([](ToolOptions& o) { o.proxy = "127.0.0.1:3128"; }), false, 1,
       Plus(kMusicHead, {"--proxy", "http://127.0.0.1:3128", "--", url})},
      {"speed limit", with([](ToolOptions& o) { o.speedLimitKiB = 250; }), false, 1,
       Plus(kMusicHead, {"--limit-rate", "250K", "--", url})},
      {"connections: one is the tool's own single stream",
       with([](ToolOptions& o) { o.connections = 1; }), false, 1, Plus(kMusicHead, {"--", url})},
      {"connections: fragments fetched four at a time", with([](ToolOptions& o) {
         // Set together with the connections to pin their order: the rate limit comes before
         // --concurrent-fragments.
         o.speedLimitKiB = 250;
         o.connections = 4;
       }),
       false, 1,
       Plus(kMusicHead, {"--limit-rate", "250K", "--concurrent-fragments", "4", "--", url})},
      {"playlists",
       with([](ToolOptions& o) { o.playlists = true; }),
       false,
       1,
       {"tool", "--ignore-config", "-x", "--audio-format", "mp3", "-o", "%(title)s.%(ext)s", kAbort,
        "--", url}},
      {"follows the mode, music mode", with([](ToolOptions& o) { o.followMode = true; }), false, 1,
       Plus(kMusicHead, {"--", url})},
      {"follows the mode, video 720p",
       with([](ToolOptions& o) { o.followMode = true; }),
       true,
       3,
       {"tool", "--ignore-config", "--no-playlist", "-f", "bv*+ba/b", "-S", "res:720", "-o",
        "%(title)s.%(ext)s", kAbort, "--", url}},
      {"follows the mode, video 240p",
       with([](ToolOptions& o) { o.followMode = true; }),
       true,
       0,
       {"tool", "--ignore-config", "--no-playlist", "-f", "bv*+ba/b", "-S", "res:240", "-o",
        "%(title)s.%(ext)s", kAbort, "--", url}},
      {"follows the mode, best available",
       with([](ToolOptions& o) { o.followMode = true; }),
       true,
       6,
       {"tool", "--ignore-config", "--no-playlist", "-f", "bestvideo+bestaudio/best", "-o",
        "%(title)s.%(ext)s", kAbort, "--", url}},
      {"extra arguments",
       with([](ToolOptions& o) { o.extraArguments = "--sleep-interval 2 -N '4' \"a b\""; }), false,
       1, Plus(kMusicHead, {"--sleep-interval", "2", "-N", "4", "a b", "--", url})},
      {"the list of written files, '%' kept from the template",
       with([](ToolOptions& o) { o.pathsFile = "/data/run-1 50%/written-paths"; }), false, 1,
       Plus(kMusicHead, {"--print-to-file", "after_move:filepath", "/data/run-1 50%%/written-paths",
                         "--", url})},
      {"own configuration file",
       with([](ToolOptions& o) { o.configFile = "/home/u/yt.conf"; }),
       false,
       1,
       {"tool", "--ignore-config", "--config-locations", "/home/u/yt.conf", "--no-playlist", "-x",
        "--audio-format", "mp3", "-o", "%(title)s.%(ext)s", kAbort, "--", url}},
      {"extra arguments that do not split",
       with([](ToolOptions& o) { o.extraArguments = "'open"; }), false, 1,
       Plus(kMusicHead, {"--", url})},
      {"metadata", with([](ToolOptions& o) { o.embedMetadata = true; }), false, 1,
       Plus(kMusicHead, {"--embed-metadata", "--", url})},
      {"thumbnail", with([](ToolOptions& o) { o.embedThumbnail = true; }), false, 1,
       Plus(kMusicHead, {"--embed-thumbnail", "--", url})},
      {"chapters", with([](ToolOptions& o) { o.embedChapters = true; }), false, 1,
       Plus(kMusicHead, {"--embed-chapters", "--", url})},
      {"subtitles beside the file", with([](ToolOptions& o) { o.subLangs = "en,pt-BR"; }), false, 1,
       Plus(kMusicHead, {"--sub-langs", "en,pt-BR", "--write-subs", "--", url})},
      {"subtitles in the video", with([](ToolOptions& o) {
         o.subLangs = "all";
         // Chooses where subtitles go: --embed-subs takes the place of the --write-subs that the
         // row above gets, and the two are not passed together.
         o.embedSubs = true;
       }),
       false, 1, Plus(kMusicHead, {"--sub-langs", "all", "--embed-subs", "--", url})},
      {"where subtitles go, without languages", with([](ToolOptions& o) { o.embedSubs = true; }),
       false, 1, Plus(kMusicHead, {"--", url})},
      {"SponsorBlock segments cut",
       with([](ToolOptions& o) { o.sponsorBlockRemove = "sponsor,selfpromo"; }), false, 1,
       Plus(kMusicHead, {"--sponsorblock-remove", "sponsor,selfpromo", "--", url})},
      {"two spans, music: each part a file named after its span",
       with(
           [](ToolOptions& o) {
             // Spans are in seconds. Each becomes its own --download-sections argument, with a
             // leading * that marks a time range; whole seconds print bare (120-150), fractions
             // with three decimals (300.25 becomes 300.250). The name template gains the span as
             // well, otherwise both parts would be written under the same title; the first is
             // named with 00h02m00s-00h02m30s.
             o.sections.spans = {{120, 150}, {300.25, 360}};
           }),
       false,
       1,
       {"tool", "--ignore-config", "--no-playlist", "-x", "--audio-format", "mp3", "-o",
        "%(title)s (%(section_start>%Hh%Mm%Ss)s-%(section_end>%Hh%Mm%Ss)s).%(ext)s", kAbort,
        "--download-sections", "*120-150", "--download-sections", "*300.250-360", "--", url}},
      {"chapters, video, exact cuts: named after the chapter",
       with(
           [](ToolOptions& o) {
             o.followMode = true;
             // A chapter pattern is passed as it stands, without the * of a time range, so the
             // tool matches it against chapter titles. The file is then named after section_title,
             // not after start and end times.
             o.sections.chapters = "^(Intro|Q&A)$";
             // Adds --force-keyframes-at-cuts here because there is a section to cut; the next row
             // sets it alone and expects no argument.
             o.sections.exactCuts = true;
           }),
       true,
       6,
       {"tool", "--ignore-config", "--no-playlist", "-f", "bestvideo+bestaudio/best", "-o",
        "%(title)s (%(section_title)s).%(ext)s", kAbort, "--download-sections", "^(Intro|Q&A)$",
        "--force-keyframes-at-cuts", "--", url}},
      {"exact cuts of the whole video: nothing to cut",
       with([](ToolOptions& o) { o.sections.exactCuts = true; }), false, 1,
       Plus(kMusicHead, {"--", url})},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The third and fourth arguments, no kept video and no converter folder, are the same for
    // every row, which is why -k and --ffmpeg-location appear in none of them. The call with
    // everything set, below, covers both.
    EXPECT_EQ(DownloaderArguments("tool", url, false, "", r.options, r.videoMode, r.quality),
              r.want);
  }
  // All at once, with -k and the converter folder: one fixed order, the address last.
  ToolOptions all;
  // A browser and a cookies file do not exclude each other: both are passed, the browser first.
  all.cookiesBrowser = "chrome";
  all.cookiesFile = "c.txt";
  all.proxy = "http://p:1";
  all.speedLimitKiB = 1;
  // The user's own words come after all the generated options and just before the `--`. Where the
  // tool lets a later option override an earlier one, the user's choice wins, and the address
  // still cannot be read as an option.
  all.extraArguments = "--x";
  all.embedMetadata = all.embedThumbnail = all.embedChapters = all.embedSubs = true;
  all.subLangs = "de";
  all.sponsorBlockRemove = "intro";
  // Starts from kMusicMode, not kMusicHead, because -k has to appear ahead of the abort option.
  EXPECT_EQ(DownloaderArguments("tool", url, true, "/run", all, false, 1),
            Plus(kMusicMode, {"-k",
                              kAbort,
                              "--ffmpeg-location",
                              "/run",
                              "--cookies-from-browser",
                              "chrome",
                              "--cookies",
                              "c.txt",
                              "--proxy",
                              "http://p:1",
                              "--limit-rate",
                              "1K",
                              "--embed-metadata",
                              "--embed-thumbnail",
                              "--embed-chapters",
                              "--sub-langs",
                              "de",
                              "--embed-subs",
                              "--sponsorblock-remove",
                              "intro",
                              "--x",
                              "--",
                              url}));
}

// The lists of the kept video and of the pieces it was merged from are asked for only where the
// tool keeps the video beside the music (-k); a video-mode run keeps nothing else.
TEST(ToolOptionsArguments, OnlyARunThatKeepsTheVideoListsItAndItsPieces) {
  const std::string url = "https://a.example/watch?v=1";
  ToolOptions options;
  // The tool reads the file argument of --print-to-file as an output template, so a literal '%'
  // must be doubled: "kept 5%" is expected as "kept 5%%".
  options.keptPathsFile = "/run/kept 5%";
  options.piecesFile = "/run/pieces";
  // Two separate lists, both written at the post_process stage: first the path of the kept video,
  // then the filepath of every requested format as JSON, which is what the trailing j asks for.
  const Argv lists = {"--print-to-file",
                      "post_process:filepath",
                      "/run/kept 5%%",
                      "--print-to-file",
                      "post_process:%(requested_formats.:.filepath)j",
                      "/run/pieces"};
  EXPECT_EQ(DownloaderArguments("tool", url, true, "", options, false, 1),
            Plus(Plus(kMusicMode, {"-k", kAbort}), Plus(lists, {"--", url})));
  // Both list files are still set, but without -k neither may show up in the arguments.
  EXPECT_EQ(DownloaderArguments("tool", url, false, "", options, false, 1),
            Plus(kMusicHead, {"--", url}));
  // From here the run follows video mode. The keep flag is still true in the call below, yet -k
  // itself disappears along with the two lists.
  options.followMode = true;
  EXPECT_EQ(DownloaderArguments("tool", url, true, "", options, true, 3),
            (Argv{"tool", "--ignore-config", "--no-playlist", "-f", "bv*+ba/b", "-S", "res:720",
                  "-o", "%(title)s.%(ext)s", kAbort, "--", url}));
}

// Both checkers get every text, so a row also shows that one kind of list is not taken for the
// other: "en" is no category and "sponsor" is no language.
TEST(ToolOptionsLists, SubtitleLanguagesAndSponsorBlockCategoriesAreChecked) {
  struct Row {
    const char* text;
    bool languages;   // IsSubtitleLanguageList
    bool categories;  // IsSponsorBlockCategoryList
  };
  // The rows sit on the edges of the rules. A language has two or three letters ("en", "fil", but
  // not "e" or "engl"), and a nine-character part after the hyphen is too long. A leading minus
  // excludes an entry but cannot stand alone. Blanks around entries are fine and an entirely blank
  // list is accepted, while an empty entry between or after commas is refused. Categories are
  // case-sensitive, and poi_highlight and chapter are refused.
  const Row rows[] = {
      {"", true, true},
      {"  ", true, true},
      {"all", true, true},
      {"en", true, false},
      {"en,de,pt-BR", true, false},
      {" en , zh-Hans,es-419 ", true, false},
      {"all,-en", true, false},
      {"fil", true, false},
      {"e", false, false},
      {"engl", false, false},
      {"en_US", false, false},
      {"en-", false, false},
      {"en-abcdefghi", false, false},
      {"en.*", false, false},
      {"en,,de", false, false},
      {"en,", false, false},
      {"-", false, false},
      {"sponsor", false, true},
      {"sponsor, selfpromo,music_offtopic", false, true},
      {"all,-filler", false, true},
      {"default", false, true},
      {"poi_highlight", false, false},
      {"chapter", false, false},
      {"Sponsor", false, false},
      {"sponsor;intro", false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(IsSubtitleLanguageList(r.text), r.languages);
    EXPECT_EQ(IsSponsorBlockCategoryList(r.text), r.categories);
  }
}

TEST(ParsePlaylistItems, NumbersAndRangesWithCommasBetween) {
  struct Row {
    const char* text;
    const char* argument;  // nullptr: refused
  };
  // Accepted text comes back in one normal form: blanks around entries go, "007" becomes 7 and
  // "4-4" becomes 4. Numbering starts at 1, a range must not run backwards or stay open, and a
  // ten-digit number is refused, not cut down to something smaller.
  const Row rows[] = {
      {"1", "1"},        {"1,3,5-7", "1,3,5-7"}, {" 2 , 4-4,10-12 ", "2,4,10-12"},
      {"007", "7"},      {"", nullptr},          {" ", nullptr},
      {"1,", nullptr},   {",1", nullptr},        {"0", nullptr},
      {"3-1", nullptr},  {"1-", nullptr},        {"-2", nullptr},
      {"1--2", nullptr}, {"1 2", nullptr},       {"1:3", nullptr},
      {"+1", nullptr},   {"1.5", nullptr},       {"9999999999", nullptr},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("\"") + r.text + "\"");
    std::vector<PlaylistItemRange> ranges;
    EXPECT_EQ(ParsePlaylistItems(r.text, ranges), r.argument != nullptr);
    // Checked for refused text too: the ranges must then print as nothing, so "1," may not leave
    // the 1 it had already read behind for a caller.
    EXPECT_EQ(PlaylistItemsArgument(ranges), r.argument ? r.argument : "");
  }
}

TEST(SplitLikeShell, WordsAsAShellWouldSplitThemButNothingRuns) {
  struct Row {
    const char* text;
    bool ok;
    Argv words;
  };
  // Quoted pieces that touch form one word, so 'it''s' gives its, and an empty pair of quotes
  // still counts as a word. Inside double quotes a backslash escapes the quote, the backslash and
  // the dollar sign, but \n stays two characters. Variables, backquotes and operators come through
  // as plain text. An open quote or a final backslash is an error.
  const Row rows[] = {
      {"", true, {}},
      {"  -a   b\t c\n", true, {"-a", "b", "c"}},
      {"'it''s' \"x y\" z\\ w", true, {"its", "x y", "z w"}},
      {"'$(rm -rf ~)' `id` $HOME ; | &", true, {"$(rm -rf ~)", "`id`", "$HOME", ";", "|", "&"}},
      {"\"a \\\"q\\\" \\\\ \\$ \\n\"", true, {"a \"q\" \\ $ \\n"}},
      {"'' \"\"", true, {"", ""}},
      {"--format 'best[height<=480]'", true, {"--format", "best[height<=480]"}},
      {"'open", false, {}},
      {"\"open", false, {}},
      {"end\\", false, {}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    Argv words;
    std::string error;
    EXPECT_EQ(SplitLikeShell(r.text, words, error), r.ok);
    // The words are compared only after a successful split; a failed one has to explain itself in
    // `error`, and what it leaves in `words` is not checked.
    if (r.ok)
      EXPECT_EQ(words, r.words);
    else
      EXPECT_FALSE(error.empty());
  }
}

// For tests that go through g_appSettings instead of a ToolOptions of their own. The settings are
// global to the program, so whatever a test changes has to be put back before the next one runs.
class ToolOptionsRunTest : public test::ToolTest {
 protected:
  void TearDown() override {
    AppSettings defaults;
    g_appSettings.m_strToolCookiesBrowser.Set("");
    g_appSettings.m_strToolCookiesFile.Set("");
    g_appSettings.m_strProxy.Set("");
    g_appSettings.m_nSpeedLimit.store(0);
    g_appSettings.m_nToolPlaylists.store(0);
    g_appSettings.m_nToolFollowsMode.store(0);
    g_appSettings.m_strToolExtraArgs.Set("");
    g_appSettings.m_nToolEmbedMetadata.store(0);
    g_appSettings.m_nToolEmbedThumbnail.store(0);
    g_appSettings.m_nToolEmbedChapters.store(0);
    g_appSettings.m_strToolSubLangs.Set("");
    g_appSettings.m_nToolSubsEmbed.store(0);
    g_appSettings.m_strToolSponsorBlockRemove.Set("");
    g_appSettings.m_nType.store(0);
    // Must follow the resets: this call is what carries the proxy and the speed limit over to our
    // own transfers, so the cleared values replace those a test applied.
    ApplyTransferSettings();
  }
};

TEST_F(ToolOptionsRunTest, SettingsReachTheToolsArgvAndOnlyWhenSet) {
  PlaceProgramFolderTools();
  ServeTool(
      "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > argv.txt\n"
      "echo '[download] x has already been downloaded'\n");
  // Runs the tool once with the current settings and returns its bracketed arguments without the
  // two parts that differ from run to run, so the rest can be compared exactly.
  auto runArgv = [&] {
    EXPECT_EQ(RunDownloaderTool(&params), 1);
    std::string argv = test::ReadFileBytes(saveDir + "/argv.txt");
    // The run folder's name changes from run to run.
    size_t at = argv.find("[--ffmpeg-location][");
    // The marker "[--ffmpeg-location][" is 20 characters long, so the search starts inside the
    // folder's name and finds the bracket that closes it, not the one after the option. If the
    // marker is missing, at + 20 wraps round to a small number, which does no harm because `at`
    // itself is checked before anything is erased.
    size_t end = argv.find(']', at + 20);
    if (at != std::string::npos && end != std::string::npos) argv.erase(at, end + 1 - at);
    // So does the file the tool names its files in; every run is given one.
    const std::string paths = "[--print-to-file][after_move:filepath][";
    at = argv.find(paths);
    // Starting past the whole marker finds the end of the file name, as above; the erase then
    // takes the option, its event and the name together.
    end = argv.find(']', at + paths.size());
    if (at != std::string::npos && end != std::string::npos) argv.erase(at, end + 1 - at);
    return argv;
  };
  // What a run with no options set must give. The tail is kept apart because everything the
  // settings add belongs between the two, before the `--`.
  const std::string head =
      "[--ignore-config][--no-playlist][-x][--audio-format][mp3][-o][%(title)s.%(ext)s]"
      "[--abort-on-unavailable-fragments]";
  const std::string tail = "[--][" + params.m_strUrl + "]";
  EXPECT_EQ(runArgv(), head + tail);

  g_appSettings.m_nType.store(1);
  g_appSettings.m_nToolFollowsMode.store(0);
  EXPECT_EQ(runArgv(), head + tail);  // video mode with a tool that does not follow it: MP3
  // Quality 1 is the 360p step, seen below as res:360. It matters only from the next line on,
  // where the tool is told to follow the mode.
  params.m_nQuality = 1;
  g_appSettings.m_nToolFollowsMode.store(1);
  // Shows by absence: the expected arguments below no longer contain --no-playlist.
  g_appSettings.m_nToolPlaylists.store(1);
  g_appSettings.m_strToolCookiesBrowser.Set("firefox");
  g_appSettings.m_strToolCookiesFile.Set(saveDir + "/cookies.txt");
  g_appSettings.m_strProxy.Set("http://127.0.0.1:3128");
  g_appSettings.m_nSpeedLimit.store(100);
  // The quoted part has to arrive as one argument, [A B; rm -rf /]: the quotes are used up by the
  // split, and no shell ever sees the semicolon.
  g_appSettings.m_strToolExtraArgs.Set("--retries 3 --user-agent 'A B; rm -rf /'");
  g_appSettings.m_nToolEmbedMetadata.store(1);
  g_appSettings.m_nToolEmbedThumbnail.store(1);
  g_appSettings.m_nToolEmbedChapters.store(1);
  // Blanks after the commas, as a person types them, are not the tool's business.
  g_appSettings.m_strToolSubLangs.Set("en, pt-BR");
  g_appSettings.m_strToolSponsorBlockRemove.Set("sponsor, intro");
  EXPECT_EQ(runArgv(),
            "[--ignore-config][-f][bv*+ba/b][-S][res:360][-o][%(title)s.%(ext)s]"
            "[--abort-on-unavailable-fragments]"
            "[--cookies-from-browser][firefox][--cookies][" +
                saveDir +
                "/cookies.txt]"
                "[--proxy][http://127.0.0.1:3128][--limit-rate][100K]"
                "[--embed-metadata][--embed-thumbnail][--embed-chapters]"
                "[--sub-langs][en,pt-BR][--write-subs][--sponsorblock-remove][sponsor,intro]"
                "[--retries][3][--user-agent][A B; rm -rf /]" +
                tail);
  // Changes only where the subtitles go. The searched text spans the neighbouring arguments, so a
  // --write-subs left in between would make it fail.
  g_appSettings.m_nToolSubsEmbed.store(1);
  EXPECT_NE(runArgv().find("[--sub-langs][en,pt-BR][--embed-subs][--sponsorblock-remove]"),
            std::string::npos);
  EXPECT_FALSE(FileExists("/rm"));
}

// A job's own cookies file (the browser's, for this download) replaces the settings' cookies
// for that job alone, and the job after it has the settings' again.
TEST_F(ToolOptionsRunTest, AJobsOwnCookiesFileTakesThePlaceOfTheSettingsCookies) {
  PlaceProgramFolderTools();
  ServeTool(
      "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > argv.txt\n"
      "echo '[download] x has already been downloaded'\n");
  g_appSettings.m_strToolCookiesBrowser.Set("firefox");
  g_appSettings.m_strToolCookiesFile.Set(saveDir + "/settings-cookies.txt");
  const std::string own = saveDir + "/job-cookies.txt";
  // The order of the rows matters: the job with its own file runs first, so the second row proves
  // that nothing of it stayed behind in the settings.
  const struct {
    const char* name;
    std::string jobFile;
    std::string expected;
  } kRows[] = {
      {"the job's own", own, "[--cookies][" + own + "]"},
      {"the settings'", "",
       "[--cookies-from-browser][firefox][--cookies][" + saveDir + "/settings-cookies.txt]"},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    params.m_strCookiesFile = row.jobFile;
    EXPECT_EQ(RunDownloaderTool(&params), 1);
    const std::string argv = test::ReadFileBytes(saveDir + "/argv.txt");
    // The text is held on both sides, by the bracket that closes the argument before it and by the
    // --print-to-file after it, so another option between the cookies and the list of written
    // files fails the test.
    EXPECT_NE(argv.find("]" + row.expected + "[--print-to-file]"), std::string::npos) << argv;
    // First and last match at the same place means that --cookies is given once. The closing
    // bracket in the pattern keeps --cookies-from-browser from counting as a match.
    EXPECT_EQ(argv.find("[--cookies]"), argv.rfind("[--cookies]")) << argv;
    // A job's file displaces the browser setting as well as the settings' file, so the browser
    // option may appear only in the row without one.
    EXPECT_EQ(argv.find("[--cookies-from-browser]") != std::string::npos, row.jobFile.empty());
  }
  params.m_strCookiesFile.clear();
}

TEST_F(ToolOptionsRunTest, SpeedLimitAndProxyReachOurOwnTransfers) {
  HttpSessionConfig config;
  config.agent = "Tarnwick";
  {
    // The state before any setting is applied: no limit and no proxy. Without this, the values
    // checked further down could have been there from the start.
    std::unique_ptr<HttpSession> plain(HttpSession::Open(config));
    EXPECT_EQ(plain->ReceiveLimit(), 0);
    EXPECT_EQ(plain->Proxy(), "");
  }
  // A proxy on loopback that answers every request itself, noting what was asked.
  std::mutex lock;
  // Declared before the proxy, like the mutex, because the handler holds references to both:
  // locals are destroyed in reverse order, so the server goes first.
  std::string asked;
  test::RawServer proxy([&](test::RawConnection& connection) {
    {
      // The request is noted before the answer is sent, so it is already there once ReadPage has
      // returned with the body. The inner scope gives the lock back before the sending starts.
      std::lock_guard<std::mutex> hold(lock);
      asked = connection.head();
    }
    connection.Send("HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nproxy");
  });
  g_appSettings.m_nSpeedLimit.store(100);
  g_appSettings.m_strProxy.Set("127.0.0.1:" + std::to_string(proxy.port()));
  // Needed after both settings are changed and before a session is opened; the sessions and the
  // page request below depend on it.
  ApplyTransferSettings();
  {
    std::unique_ptr<HttpSession> limited(HttpSession::Open(config));
    // The setting counts in KiB and the session in bytes: 100 becomes 102400.
    EXPECT_EQ(limited->ReceiveLimit(), 100 * 1024);
    EXPECT_EQ(limited->Proxy(), "127.0.0.1:" + std::to_string(proxy.port()));
  }
  // The name is never looked up: the request goes to the proxy whole.
  CWebGrab grab;
  std::string body;
  // The .invalid ending is reserved and never resolves, so this request can succeed only by way of
  // the proxy.
  EXPECT_EQ(grab.ReadPage(nullptr, "http://tarnwick-test.invalid/page", body), 1);
  EXPECT_EQ(body, "proxy");
  std::lock_guard<std::mutex> hold(lock);
  // A request sent through a proxy names the full address in its first line; one sent straight to
  // the site would have started with just GET /page.
  EXPECT_TRUE(StartsWith(asked, "GET http://tarnwick-test.invalid/page HTTP/1.1")) << asked;
}

}  // namespace
}  // namespace tw
