/*
 * Checks how the settings record travels between memory and the registry-format text file that
 * keeps it. Most tests either write that file by hand and load it into a record, or save a record
 * and look at the file's text or at single stored values. The stored names, their order and their
 * byte forms are spelled out in full, so a change to any of them breaks files that users already
 * have and fails here. The remaining tests cover the first-run mark, reading the folder while
 * another thread replaces it, things other than a plain file in the file's place, and how often
 * the disk is read.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/file_version.h"
#include "core/registry.h"
#include "platform/folders.h"
#include "platform/registry_store.h"
#include "support/user_dirs.h"

namespace tw {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// googletest builds a new fixture object for each test, so m_dirs is set up before a test's body
// runs and is destroyed after it. Code that uses the user's folders belongs inside the tests,
// while m_dirs is alive.
class Settings : public ::testing::Test {
 protected:
  // Replaces the whole settings file with the given text under the format's heading line. The
  // scratch value is saved through the store first, so the folder is there when the raw bytes are
  // written. A failed ASSERT leaves only this helper, and the calling test goes on.
  static void PutUserFile(const std::string& body) {
    CRegistry make;
    ASSERT_EQ(make.SetKey("Scratch", 1), 1);
    WriteFileBytes(RegistryFilePath(HKEY_CURRENT_USER),
                   "Windows Registry Editor Version 5.00\n\n" + body);
  }
  // Reads the file afresh and returns a copy, because the value found belongs to the local hive. A
  // value that is not there comes back as an empty RegValue, which then fails the caller's check
  // of type or data. The key is given without the HKEY_CURRENT_USER part.
  static RegValue Stored(const std::string& key, const std::string& name) {
    RegHive hive;
    LoadRegistry(HKEY_CURRENT_USER, hive);
    const RegValue* value = hive.FindValue(key, name);
    return value != nullptr ? *value : RegValue{};
  }
  // Uses EXPECT throughout, so one run reports all the fields that differ. The numbers go in the
  // order hue, saturation, keep, type; they share one type, so the compiler will not notice two
  // that are swapped.
  static void ExpectFields(const AppSettings& s, const std::string& dir, int32_t hue, int32_t satu,
                           int32_t keep, int32_t type) {
    EXPECT_EQ(s.GetSavedDir(), dir);
    EXPECT_EQ(s.m_nHue, hue);
    EXPECT_EQ(s.m_nSatu, satu);
    EXPECT_EQ(s.m_nDelVideoCheck, keep);
    EXPECT_EQ(s.m_nType, type);
  }
  test::ScopedUserDirs m_dirs;
};

TEST_F(Settings, FirstRunKeepsDefaultsAndSavesAllFive) {
  AppSettings s;
  const std::string videos = VideosFolder();
  EXPECT_EQ(videos, m_dirs.dir() / "Videos");
  // These are the constructor's defaults, which later tests expect again wherever the file gives
  // no usable value.
  ExpectFields(s, videos, 249, 110, 1, 0);

  LoadSettings(s);
  ExpectFields(s, videos, 249, 110, 1, 0);
  EXPECT_FALSE(FileExists(RegistryFilePath(HKEY_CURRENT_USER)));  // loading writes nothing

  s.m_nHue = 0;
  SaveSettings(s);
  // Only the hue was changed, yet the defaults are written as well. Numbers are stored as four
  // bytes, lowest first, in hexadecimal: 110 is 6e,00,00,00. The zero hue must be written like any
  // other number, not left out as if unset.
  EXPECT_NE(ReadFileBytes(RegistryFilePath(HKEY_CURRENT_USER))
                .find("[HKEY_CURRENT_USER\\Software\\TarnwickSoft\\Settings]\n"
                      "\"SavedDir\"=\"" +
                      videos +
                      "\"\n"
                      "\"HUE\"=hex:00,00,00,00\n"
                      "\"Satu\"=hex:6e,00,00,00\n"
                      "\"DelVideoCheck\"=hex:01,00,00,00\n"
                      "\"Type\"=hex:00,00,00,00\n"),
            std::string::npos);
}

TEST_F(Settings, SaveThenLoadGivesTheSameRecord) {
  AppSettings saved;
  // The quotes and the backslash have a meaning in the file's syntax and the last character lies
  // outside ASCII, so all of them must survive being written and read back. The hue of 359 needs
  // more than one byte: it is 0x167, stored as 67,01,00,00.
  saved.SetSavedDir("/media/disk/My \"clips\"\\2024 \xE2\x82\xAC");
  saved.m_nHue = 359;
  saved.m_nSatu = 84;
  saved.m_nDelVideoCheck = 0;
  saved.m_nType = 1;
  SaveSettings(saved);
  AppSettings loaded;
  LoadSettings(loaded);
  ExpectFields(loaded, saved.GetSavedDir(), 359, 84, 0, 1);
}

// Every value goes out under its own name, in a fixed order, and comes back into its own member.
TEST_F(Settings, EveryValueIsSavedUnderItsNameAndLoadedIntoItsMember) {
  // Neighbouring members get different values, so two that change places are noticed. Some numbers
  // occur more than once further apart, such as 19 and 20. A new setting needs a value here, a
  // line in the expected text and a check after loading.
  AppSettings saved;
  saved.SetSavedDir("/d");
  saved.m_nHue = 1;
  saved.m_nSatu = 2;
  saved.m_nDelVideoCheck = 3;
  saved.m_nType = 4;
  saved.m_nResume = 5;
  saved.m_nNotify = 6;
  saved.m_nAskAtEnd = 19;
  saved.m_nDownloadsAtOnce = 11;
  saved.m_nContinueAtStart = 12;
  saved.m_nKeepInTray = 17;
  saved.m_nClipboardLinks = 18;
  saved.m_nFollowCheckHours = 25;
  saved.m_nSchedule = 19;
  saved.m_nScheduleStart = 20;
  saved.m_nScheduleEnd = 21;
  saved.m_nScheduleDays = 22;
  saved.m_nScheduleSpeedLimit = 23;
  saved.m_nScheduleStopAtEnd = 24;
  saved.m_strToolCookiesBrowser.Set("firefox");
  saved.m_strToolCookiesFile.Set("/c");
  saved.m_strProxy.Set("http://p");
  saved.m_nSpeedLimit = 7;
  saved.m_nConnections = 6;
  saved.m_nLowSpeedLimit = 19;
  saved.m_nLowSpeedTime = 20;
  saved.m_nToolPlaylists = 8;
  saved.m_nToolFollowsMode = 9;
  saved.m_strToolExtraArgs.Set("-x");
  saved.m_strToolConfigFile.Set("/y");
  saved.m_nToolEmbedMetadata = 13;
  saved.m_nToolEmbedThumbnail = 14;
  saved.m_nToolEmbedChapters = 15;
  saved.m_strToolSubLangs.Set("en,de");
  saved.m_nToolSubsEmbed = 16;
  saved.m_strToolSponsorBlockRemove.Set("sponsor");
  saved.m_strToolRelease.Set("http://r");
  saved.m_strToolKey.Set("/k");
  saved.m_nToolDailyCheck = 10;
  saved.m_strRuntimeRelease.Set("http://d");
  saved.m_strLanguage.Set("pt_BR");
  saved.m_strWindowPlace.Set("AdnQywAD");
  saved.m_strListColumns.Set("240 121");
  saved.m_strListSort.Set("2 d");
  SaveSettings(saved);
  // The expected text is one unbroken run, so a value that is added in the middle, dropped or
  // moved makes the search fail. The numbers appear in hexadecimal: 25 is written as 19 and 19 as
  // 13.
  EXPECT_NE(ReadFileBytes(RegistryFilePath(HKEY_CURRENT_USER))
                .find("[HKEY_CURRENT_USER\\Software\\TarnwickSoft\\Settings]\n"
                      "\"SavedDir\"=\"/d\"\n"
                      "\"HUE\"=hex:01,00,00,00\n"
                      "\"Satu\"=hex:02,00,00,00\n"
                      "\"DelVideoCheck\"=hex:03,00,00,00\n"
                      "\"Type\"=hex:04,00,00,00\n"
                      "\"Resume\"=hex:05,00,00,00\n"
                      "\"Notify\"=hex:06,00,00,00\n"
                      "\"AskAtEnd\"=hex:13,00,00,00\n"
                      "\"DownloadsAtOnce\"=hex:0b,00,00,00\n"
                      "\"ContinueAtStart\"=hex:0c,00,00,00\n"
                      "\"KeepInTray\"=hex:11,00,00,00\n"
                      "\"ClipboardLinks\"=hex:12,00,00,00\n"
                      "\"FollowCheckHours\"=hex:19,00,00,00\n"
                      "\"Schedule\"=hex:13,00,00,00\n"
                      "\"ScheduleStart\"=hex:14,00,00,00\n"
                      "\"ScheduleEnd\"=hex:15,00,00,00\n"
                      "\"ScheduleDays\"=hex:16,00,00,00\n"
                      "\"ScheduleSpeedLimit\"=hex:17,00,00,00\n"
                      "\"ScheduleStopAtEnd\"=hex:18,00,00,00\n"
                      "\"ToolCookiesBrowser\"=\"firefox\"\n"
                      "\"ToolCookiesFile\"=\"/c\"\n"
                      "\"Proxy\"=\"http://p\"\n"
                      "\"SpeedLimit\"=hex:07,00,00,00\n"
                      "\"Connections\"=hex:06,00,00,00\n"
                      "\"LowSpeedLimit\"=hex:13,00,00,00\n"
                      "\"LowSpeedTime\"=hex:14,00,00,00\n"
                      "\"ToolPlaylists\"=hex:08,00,00,00\n"
                      "\"ToolFollowsMode\"=hex:09,00,00,00\n"
                      "\"ToolExtraArgs\"=\"-x\"\n"
                      "\"ToolConfigFile\"=\"/y\"\n"
                      "\"ToolEmbedMetadata\"=hex:0d,00,00,00\n"
                      "\"ToolEmbedThumbnail\"=hex:0e,00,00,00\n"
                      "\"ToolEmbedChapters\"=hex:0f,00,00,00\n"
                      "\"ToolSubLangs\"=\"en,de\"\n"
                      "\"ToolSubsEmbed\"=hex:10,00,00,00\n"
                      "\"ToolSponsorBlockRemove\"=\"sponsor\"\n"
                      "\"ToolRelease\"=\"http://r\"\n"
                      "\"ToolKey\"=\"/k\"\n"
                      "\"ToolDailyCheck\"=hex:0a,00,00,00\n"
                      "\"RuntimeRelease\"=\"http://d\"\n"
                      "\"Language\"=\"pt_BR\"\n"
                      "\"WindowPlace\"=\"AdnQywAD\"\n"
                      "\"ListColumns\"=\"240 121\"\n"
                      "\"ListSort\"=\"2 d\"\n"),
            std::string::npos);

  // A fresh record is loaded, so the values below can only have come from the file or the
  // defaults, not from the record that was saved.
  AppSettings loaded;
  LoadSettings(loaded);
  ExpectFields(loaded, "/d", 1, 2, 3, 4);
  EXPECT_EQ(loaded.m_nResume, 5);
  EXPECT_EQ(loaded.m_nNotify, 6);
  EXPECT_EQ(loaded.m_nAskAtEnd, 19);
  EXPECT_EQ(loaded.m_nDownloadsAtOnce, 11);
  EXPECT_EQ(loaded.m_nContinueAtStart, 12);
  EXPECT_EQ(loaded.m_nKeepInTray, 17);
  EXPECT_EQ(loaded.m_nClipboardLinks, 18);
  EXPECT_EQ(loaded.m_nFollowCheckHours, 25);
  EXPECT_EQ(loaded.m_nSchedule, 19);
  EXPECT_EQ(loaded.m_nScheduleStart, 20);
  EXPECT_EQ(loaded.m_nScheduleEnd, 21);
  EXPECT_EQ(loaded.m_nScheduleDays, 22);
  EXPECT_EQ(loaded.m_nScheduleSpeedLimit, 23);
  EXPECT_EQ(loaded.m_nScheduleStopAtEnd, 24);
  EXPECT_EQ(loaded.m_strToolCookiesBrowser.Get(), "firefox");
  EXPECT_EQ(loaded.m_strToolCookiesFile.Get(), "/c");
  EXPECT_EQ(loaded.m_strProxy.Get(), "http://p");
  EXPECT_EQ(loaded.m_nSpeedLimit, 7);
  EXPECT_EQ(loaded.m_nConnections, 6);
  EXPECT_EQ(loaded.m_nLowSpeedLimit, 19);
  EXPECT_EQ(loaded.m_nLowSpeedTime, 20);
  EXPECT_EQ(loaded.m_nToolPlaylists, 8);
  EXPECT_EQ(loaded.m_nToolFollowsMode, 9);
  EXPECT_EQ(loaded.m_strToolExtraArgs.Get(), "-x");
  EXPECT_EQ(loaded.m_strToolConfigFile.Get(), "/y");
  EXPECT_EQ(loaded.m_nToolEmbedMetadata, 13);
  EXPECT_EQ(loaded.m_nToolEmbedThumbnail, 14);
  EXPECT_EQ(loaded.m_nToolEmbedChapters, 15);
  EXPECT_EQ(loaded.m_strToolSubLangs.Get(), "en,de");
  EXPECT_EQ(loaded.m_nToolSubsEmbed, 16);
  EXPECT_EQ(loaded.m_strToolSponsorBlockRemove.Get(), "sponsor");
  EXPECT_EQ(loaded.m_strToolRelease.Get(), "http://r");
  EXPECT_EQ(loaded.m_strToolKey.Get(), "/k");
  EXPECT_EQ(loaded.m_nToolDailyCheck, 10);
  EXPECT_EQ(loaded.m_strRuntimeRelease.Get(), "http://d");
  EXPECT_EQ(loaded.m_strWindowPlace.Get(), "AdnQywAD");
  EXPECT_EQ(loaded.m_strListColumns.Get(), "240 121");
  EXPECT_EQ(loaded.m_strListSort.Get(), "2 d");
  EXPECT_EQ(loaded.m_strLanguage.Get(), "pt_BR");
  // StoredLanguage takes no settings record, and must still find the language that was saved.
  EXPECT_EQ(StoredLanguage(), "pt_BR");
}

TEST_F(Settings, StoredFormsAreReadByTheirTypes) {
  struct Row {
    const char* name;
    const char* values;  // lines of the settings key
    std::string dir;     // expected; "" means the default
    int32_t hue;
  };
  // The folder is taken only from the two string types, and an expand string keeps its $HOME as
  // written. For the hue the size decides, not the type: a dword, four binary bytes and the text
  // "5" all serve, the last as 0x35 = 53, while eight bytes are ignored and 249 stays. No range is
  // applied, so e8,03 gives 1000.
  const std::vector<Row> rows = {
      {"dir as dword", "\"SavedDir\"=dword:00000001\n", "", 249},
      {"dir as binary", "\"SavedDir\"=hex:2f,00,78,00,00,00\n", "", 249},
      {"dir as expand string",
       "\"SavedDir\"=hex(2):24,00,48,00,4f,00,4d,00,45,00,2f,00,56,00,00,00\n", "$HOME/V", 249},
      {"hue as dword", "\"HUE\"=dword:0000000a\n", "", 10},
      {"hue of eight bytes", "\"HUE\"=hex:0a,00,00,00,00,00,00,00\n", "", 249},
      {"hue out of range kept", "\"HUE\"=hex:e8,03,00,00\n", "", 1000},
      {"hue as text", "\"HUE\"=\"5\"\n", "", 0x35},  // four bytes: '5', 0, 0, 0
      {"names in other case", "\"saveddir\"=\"/x\"\n\"hue\"=hex:01,00,00,00\n", "/x", 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PutUserFile(std::string("[HKEY_CURRENT_USER\\Software\\TarnwickSoft\\Settings]\n") +
                row.values);
    AppSettings s;
    // The default folder is noted before loading, because LoadSettings may replace it and the rows
    // with an empty dir compare against it.
    const std::string def = s.GetSavedDir();
    LoadSettings(s);
    ExpectFields(s, row.dir.empty() ? def : row.dir, row.hue, 110, 1, 0);
  }
}

TEST_F(Settings, AfterSavingEveryNumberIsBinary) {
  // The four known numbers start out as dwords, for example 0x14 = 20 and 0x64 = 100, so the save
  // has to change their stored type and not just their contents.
  PutUserFile(
      "[HKEY_CURRENT_USER\\Software\\TarnwickSoft\\Settings]\n"
      "\"HUE\"=dword:00000014\n\"Satu\"=dword:00000064\n"
      "\"DelVideoCheck\"=dword:00000000\n\"Type\"=dword:00000001\n\"Other\"=dword:00000007\n");
  AppSettings s;
  LoadSettings(s);
  ExpectFields(s, s.GetSavedDir(), 20, 100, 0, 1);
  SaveSettings(s);
  for (const char* name : {"HUE", "Satu", "DelVideoCheck", "Type"}) {
    SCOPED_TRACE(name);
    const RegValue v = Stored(kSettingsKey, name);
    EXPECT_EQ(v.type, REG_BINARY);
    EXPECT_EQ(v.data.size(), 4u);
  }
  EXPECT_EQ(Stored(kSettingsKey, "SavedDir").type, REG_SZ);
  EXPECT_EQ(Stored(kSettingsKey, "Other").type, REG_DWORD);  // not ours: left alone
}

TEST_F(Settings, AMissingKeyLeavesEveryField) {
  // The hue stands in the parent key here, not in Settings, and must not be picked up from there.
  PutUserFile("[HKEY_CURRENT_USER\\Software\\TarnwickSoft]\n\"HUE\"=hex:01,00,00,00\n");
  AppSettings s;
  // Both members are set away from their defaults before loading, which shows that a missing key
  // leaves the record as it is and does not reset it.
  s.m_nHue = 42;
  s.SetSavedDir("/kept");
  LoadSettings(s);
  ExpectFields(s, "/kept", 42, 110, 1, 0);
}

// Video mode through the tool gives a video for a new user; one who saved "Tool keeps the video"
// off (the old first-run state) keeps that choice, and with it the MP3.
TEST_F(Settings, TheToolKeepsTheVideoForNewSettingsOnlyAndASavedChoiceStays) {
  AppSettings fresh;
  EXPECT_EQ(fresh.m_nToolFollowsMode, 1);
  LoadSettings(fresh);
  EXPECT_EQ(fresh.m_nToolFollowsMode, 1);

  // A stored 0 is a choice and not a missing value, so it must win over the default of 1.
  PutUserFile(
      "[HKEY_CURRENT_USER\\Software\\TarnwickSoft\\Settings]\n"
      "\"ToolFollowsMode\"=dword:00000000\n");
  AppSettings saved;
  LoadSettings(saved);
  EXPECT_EQ(saved.m_nToolFollowsMode, 0);
}

TEST_F(Settings, FirstRunMarkIsWrittenOnce) {
  // The high half carries the major version in its upper 16 bits and the minor version in its
  // lower 16, so 0x90000 is 9.0. The mark below is that half alone as hexadecimal text, without
  // the 0x.
  uint32_t high = 0, low = 0;
  ASSERT_EQ(GetOwnFileVersion(high, low), 1);
  EXPECT_EQ(high, 0x90000u);
  EXPECT_EQ(low, 1u);

  MarkFirstRun();
  RegValue mark = Stored("TarnwickApp", "InitVer");
  EXPECT_EQ(mark.type, REG_SZ);
  EXPECT_EQ(mark.data, RegTextBytes("90000"));

  struct Row {
    const char* name;
    const char* stored;
  };
  // Any InitVer that is already there stops the write, whatever its version, type or letter case.
  // The whole file is compared byte for byte, so a rewrite of an equal value in another form would
  // show as well.
  for (const Row& row : std::vector<Row>{{"older version", "\"InitVer\"=\"80000\"\n"},
                                         {"other type", "\"initver\"=dword:00000001\n"}}) {
    SCOPED_TRACE(row.name);
    PutUserFile(std::string("[HKEY_CURRENT_USER\\TarnwickApp]\n") + row.stored);
    const std::string before = ReadFileBytes(RegistryFilePath(HKEY_CURRENT_USER));
    MarkFirstRun();
    EXPECT_EQ(ReadFileBytes(RegistryFilePath(HKEY_CURRENT_USER)), before);
  }
}

TEST_F(Settings, SavedDirIsNeverSeenHalfReplaced) {
  AppSettings s;
  // The two texts differ in both length and letter, so a mixture of them, or one cut to the
  // other's length, equals neither.
  const std::string a(300, 'a'), b(500, 'b');
  // Set before the thread starts, so the reader can never meet the default folder and take it for
  // torn text.
  s.SetSavedDir(a);
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) s.SetSavedDir(i % 2 ? a : b);
  });
  for (int i = 0; i < 2000; ++i) {
    const std::string seen = s.GetSavedDir();
    if (seen != a && seen != b) {
      ADD_FAILURE() << "torn text of " << seen.size() << " bytes";
      // Leaves the loop but not the test: the writer must still be joined, as destroying a running
      // std::thread ends the program.
      break;
    }
  }
  writer.join();
}

// Whatever stands in the settings file's place, start-up neither waits nor runs out of memory:
// the defaults serve, and the thing is left exactly as it was.
TEST_F(Settings, ASettingsFileThatIsNoFileOrTooLargeGivesTheDefaultsAndStays) {
  const std::string path = RegistryFilePath(HKEY_CURRENT_USER);
  const std::string valid =
      "Windows Registry Editor Version 5.00\n\n"
      "[HKEY_CURRENT_USER\\Software\\TarnwickSoft\\Settings]\n"
      "\"HUE\"=hex:05,00,00,00\n";
  struct Row {
    const char* name;
    std::function<void()> make;
  };
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero never comes to an end,
  // so a plain open and read to the end would hang or use up memory. The last file holds a valid
  // hue of 5 and passes the limit by the length of that text, so a 5 after loading would mean it
  // had been read.
  const Row rows[] = {
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
      {"a folder", [&] { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }},
      {"a file just over the limit",
       [&] { WriteFileBytes(path, valid + std::string(kMaxRegistryFileBytes, '\n')); }},
  };
  // Makes the folder that the rows need; the file itself is removed again before each row puts its
  // own thing there.
  PutUserFile("");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::filesystem::remove_all(path);
    row.make();
    struct stat before;
    // lstat looks at the link itself and not at /dev/zero, so a link that was replaced by a real
    // file would be noticed.
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    AppSettings s;
    LoadSettings(s);
    EXPECT_EQ(s.m_nHue, 249);
    s.m_nHue = 7;
    // Saving must not replace the thing either. A new file renamed over it would change the inode
    // number, and writing into the large file would change its size.
    SaveSettings(s);
    struct stat after;
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
  }
  std::filesystem::remove_all(path);
}

// A run reads its settings off the disk once, however many values it asks for, and again only
// when the file has been replaced.
TEST_F(Settings, TheSettingsFileIsReadOncePerRun) {
  PutUserFile("[HKEY_CURRENT_USER\\Software\\TarnwickSoft\\Settings]\n\"HUE\"=hex:05,00,00,00\n");
  // As a file saved by an earlier run would be: not touched for a while.
  const std::string path = RegistryFilePath(HKEY_CURRENT_USER);
  // The first entry is the access time and the second the modification time, both in seconds since
  // 1970.
  struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
  // The counter runs on across loads, so the test compares differences and not absolute counts.
  const uint64_t before = RegistryFileReads();
  AppSettings s;
  for (int i = 0; i < 5; ++i) LoadSettings(s);
  EXPECT_EQ(s.m_nHue, 5);
  EXPECT_EQ(RegistryFileReads() - before, 1u);

  // Replaced (as every save does): read again, once.
  SaveSettings(s);
  // Puts back the same old time as before the save, so the modification time alone cannot show
  // that the file was replaced.
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old, 0), 0);
  // Taken after the save, so that reads made by SaveSettings itself are not counted among those of
  // the five loads.
  const uint64_t saved = RegistryFileReads();
  for (int i = 0; i < 5; ++i) LoadSettings(s);
  EXPECT_EQ(RegistryFileReads() - saved, 1u);
}

}  // namespace
}  // namespace tw
