/*
 * Pins the argument vectors built for a download, for a format listing and for unpacking an
 * archive. Each expectation compares a whole vector, so a word that is added, dropped or moved in
 * a builder fails here even where the called program would accept either order. Settings go in
 * through plain parameters and a ToolOptions value, and the address is expected last, behind "--".
 */
#include "tools/run/commands.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using Argv = std::vector<std::string>;

TEST(DownloaderArguments, AddressIsOneElementAfterTheOptions) {
  // Spaces, quotes, an ampersand and a leading "-o" in one address. It has to come back unsplit
  // and unquoted as a single element; the "--" before it ends option parsing, so the leading dash
  // is not read as an option.
  const std::string hostile = "-o /etc/x --exec 'rm -rf ~' https://a.example/v?id=1&b=2";
  struct Row {
    const char* name;
    bool keep;
    // An empty string leaves out the whole --ffmpeg-location pair, not just its value.
    const char* converter;
    Argv want;
  };
  const Row rows[] = {
      {"keep video",
       true,
       "",
       {"tool", "--ignore-config", "--no-playlist", "-x", "--audio-format", "mp3", "-o",
        "%(title)s.%(ext)s", "-k", "--abort-on-unavailable-fragments", "--", hostile}},
      {"drop video",
       false,
       "",
       {"tool", "--ignore-config", "--no-playlist", "-x", "--audio-format", "mp3", "-o",
        "%(title)s.%(ext)s", "--abort-on-unavailable-fragments", "--", hostile}},
      {"own converter",
       false,
       "/run/f",
       {"tool", "--ignore-config", "--no-playlist", "-x", "--audio-format", "mp3", "-o",
        "%(title)s.%(ext)s", "--abort-on-unavailable-fragments", "--ffmpeg-location", "/run/f",
        "--", hostile}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DownloaderArguments("tool", hostile, r.keep, r.converter), r.want);
  }
}

TEST(DownloaderArguments, AChosenFormatIsDownloadedAsItIs) {
  ToolOptions options;
  options.format = "137+140";
  struct Row {
    const char* name;
    bool followMode;
    bool videoMode;
    Argv middle;  // between --no-playlist and "--"
  };
  const Row rows[] = {
      {"video mode", false, true, {"-f", "137+140", "-o", "%(title)s.%(ext)s"}},
      {"video mode, the tool follows it", true, true, {"-f", "137+140", "-o", "%(title)s.%(ext)s"}},
      {"music mode still makes MP3",
       true,
       false,
       {"-f", "137+140", "-x", "--audio-format", "mp3", "-o", "%(title)s.%(ext)s", "-k"}},
  };
  for (const Row& r : rows) {
    // The keep argument is true for all three rows, yet "-k" is expected only beside "-x": without
    // a conversion there is no source video to retain. The first two rows differ in followMode
    // alone and want the same words, so a chosen format overrides that setting.
    SCOPED_TRACE(r.name);
    options.followMode = r.followMode;
    Argv want = {"tool", "--ignore-config", "--no-playlist"};
    want.insert(want.end(), r.middle.begin(), r.middle.end());
    want.insert(want.end(), {"--abort-on-unavailable-fragments", "--", "https://v.example/1"});
    EXPECT_EQ(DownloaderArguments("tool", "https://v.example/1", true, "", options, r.videoMode, 3),
              want);
  }
}

TEST(DownloaderArguments, PickedEntriesReadTheList) {
  ToolOptions options;
  options.playlistItems = "1,3";
  // The picked items stand where the other tests expect --no-playlist, which must be absent here.
  EXPECT_EQ(DownloaderArguments("tool", "https://v.example/list", false, "", options, false, -1),
            (Argv{"tool", "--ignore-config", "--playlist-items", "1,3", "-x", "--audio-format",
                  "mp3", "-o", "%(title)s.%(ext)s", "--abort-on-unavailable-fragments", "--",
                  "https://v.example/list"}));
  // Whole lists allowed already: the picked entries still narrow them.
  options.playlists = true;
  EXPECT_EQ(DownloaderArguments("tool", "https://v.example/list", false, "", options, false, -1),
            (Argv{"tool", "--ignore-config", "--playlist-items", "1,3", "-x", "--audio-format",
                  "mp3", "-o", "%(title)s.%(ext)s", "--abort-on-unavailable-fragments", "--",
                  "https://v.example/list"}));
}

TEST(FormatListArguments, TheDownloadsAccessWithoutItsChoices) {
  ToolOptions options;
  options.configFile = "/c/yt.conf";
  options.cookiesFile = "/c/cookies.txt";
  options.proxy = "127.0.0.1:3128";
  options.jsRuntime = "node:/usr/bin/node";
  // What only a download does stays out: the file name, the rate, the extra words, the list file.
  options.speedLimitKiB = 100;
  options.extraArguments = "--print title";
  options.pathsFile = "/tmp/paths";
  options.format = "18";
  // This address starts with an option's letters too, so the listing needs the same "--" guard as
  // a download.
  const std::string address = "-o /etc/x https://v.example/1";
  EXPECT_EQ(FormatListArguments("tool", address, options, false),
            (Argv{"tool", "--ignore-config", "--config-locations", "/c/yt.conf", "-J",
                  "--no-playlist", "--cookies", "/c/cookies.txt", "--proxy",
                  "http://127.0.0.1:3128", "--js-runtimes", "node:/usr/bin/node", "--", address}));
  // Default options leave only the fixed words. The final true adds --flat-playlist, and
  // --no-playlist stays beside it.
  EXPECT_EQ(FormatListArguments("tool", "https://v.example/playlist?list=1", ToolOptions(), true),
            (Argv{"tool", "--ignore-config", "-J", "--no-playlist", "--flat-playlist", "--",
                  "https://v.example/playlist?list=1"}));
}

TEST(UnpackArguments, PasswordOnlyWhenGiven) {
  EXPECT_EQ(UnpackArguments("/a/unrar", "ffmpeg.rar", ""),
            (Argv{"/a/unrar", "e", "-y", "ffmpeg.rar"}));
  // The password is joined to its switch in one element, "pw" giving "-ppw"; an empty one drops
  // the switch altogether.
  EXPECT_EQ(UnpackArguments("7zz", "vozeze.rar", "pw"),
            (Argv{"7zz", "e", "-ppw", "-y", "vozeze.rar"}));
}

}  // namespace
}  // namespace tw
