#include "tools/tool_commands.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using Argv = std::vector<std::string>;

TEST(DownloaderArguments, AddressIsOneElementAfterTheOptions) {
  const std::string hostile = "-o /etc/x --exec 'rm -rf ~' https://a.example/v?id=1&b=2";
  struct Row {
    const char* name;
    bool keep;
    const char* converter;
    Argv want;
  };
  const Row rows[] = {
      {"keep video",
       true,
       "",
       {"tool", "--ignore-config", "--no-playlist", "-x", "--audio-format", "mp3", "-o",
        "%(title)s.%(ext)s", "-k", "--", hostile}},
      {"drop video",
       false,
       "",
       {"tool", "--ignore-config", "--no-playlist", "-x", "--audio-format", "mp3", "-o",
        "%(title)s.%(ext)s", "--", hostile}},
      {"own converter",
       false,
       "/run/f",
       {"tool", "--ignore-config", "--no-playlist", "-x", "--audio-format", "mp3", "-o",
        "%(title)s.%(ext)s", "--ffmpeg-location", "/run/f", "--", hostile}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(DownloaderArguments("tool", hostile, r.keep, r.converter), r.want);
  }
}

TEST(UnpackArguments, PasswordOnlyWhenGiven) {
  EXPECT_EQ(UnpackArguments("/a/unrar", "ffmpeg.rar", ""),
            (Argv{"/a/unrar", "e", "-y", "ffmpeg.rar"}));
  EXPECT_EQ(UnpackArguments("7zz", "vozeze.rar", "pw"),
            (Argv{"7zz", "e", "-ppw", "-y", "vozeze.rar"}));
}

}  // namespace
}  // namespace tw
