// The user-level copy of the downloader tool: a release from a loopback server, signed with a key
// made for the test, checked and installed; every bad release leaves the copy as it was.

#include "tools/self_update/self_update.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>

#include <thread>

#include "platform/text.h"
#include "support/tool_release.h"
#include "tools/choice/source.h"
#include "tools/run/downloader_run.h"
#include "tools/self_update/release_check.h"
#include "tools/tool_fixture.h"

namespace tw {
namespace {

using test::ReleaseServer;
using Fault = ReleaseServer::Fault;

// Names beginning with a dot stay in the list, so a leftover staging folder or the lock file shows
// up in a comparison. Sorting is needed because readdir gives no fixed order. A folder that can't
// be opened gives the same empty list as an empty one.
std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Each test gets its own server and request, while the signing key is shared by the suite. SetUp
// points the request at the server and gives it the public half of that key, so a test only has to
// put files on the server and call UpdateUserTool. A test may spoil the request or the served
// files without touching the next one.
class ToolUpdateTest : public test::ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    request.releaseUrl = release.Url();
    request.keyText = key().ArmoredPublicKey();
  }

  // One key for the whole suite: making one costs a gpg-agent start. It goes when the suite
  // ends, and its agent with it.
  static void SetUpTestSuite() { s_key = new test::TestSigningKey; }
  static void TearDownTestSuite() {
    delete s_key;
    s_key = nullptr;
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite, so the plain TEST cases further down
  // can't use it.
  static const test::TestSigningKey& key() { return *s_key; }
  static inline test::TestSigningKey* s_key = nullptr;
  // Makes the bytes for a version once and hands out the same ones afterwards, so a test can
  // compare an installed file with a second call. The key of a failing build gets a "!", as in
  // "2031.07.07!", which keeps it apart from the working build of that version. The map is never
  // freed and std::map doesn't move its entries, so a returned reference stays good while other
  // versions are added.
  static const std::string& Zipapp(const std::string& version, bool failVersion = false) {
    static std::map<std::string, std::string>* const made = new std::map<std::string, std::string>;
    // Indexing adds an empty string for a new key, and empty therefore means "not made yet".
    std::string& bytes = (*made)[version + (failVersion ? "!" : "")];
    if (bytes.empty()) bytes = test::StandInZipapp(version, failVersion);
    return bytes;
  }

  // The release stays published afterwards, so a further UpdateUserTool(request) meets the same
  // version. The result may be a failure; callers check the outcome.
  ToolUpdateResult Install(const std::string& version) {
    release.Publish(Zipapp(version), key());
    return UpdateUserTool(request);
  }

  ReleaseServer release;
  ToolUpdateRequest request;
};

TEST_F(ToolUpdateTest, GoodReleaseInstallsAndTheNextFallbackJobRunsIt) {
  std::vector<std::string> progress;
  release.Publish(Zipapp("2031.01.02"), key());
  ToolUpdateResult result =
      UpdateUserTool(request, [&](const std::string& text) { progress.push_back(text); });
  ASSERT_EQ(result.outcome, ToolUpdateOutcome::kInstalled) << result.reason;
  // Empty because there was no copy to replace.
  EXPECT_EQ(result.oldVersion, "");
  EXPECT_EQ(result.newVersion, "2031.01.02");
  EXPECT_EQ(test::ReadFileBytes(UserToolCopy()), Zipapp("2031.01.02"));
  EXPECT_TRUE(test::IsExecutable(UserToolCopy()));
  EXPECT_FALSE(progress.empty());
  // The whole listing is compared: the lock file stays after an update, but no staging folder
  // does, and a first install has nothing to keep as "yt-dlp.previous".
  EXPECT_EQ(FolderEntries(UserToolFolder()), (std::vector<std::string>{".update.lock", "yt-dlp"}));
  EXPECT_EQ(DescribeToolUpdate(result), "yt-dlp 2031.01.02 installed.");

  // No tool comes from the program folder (the publisher has no archive), so the job runs the
  // user-level copy, with the plain command line.
  PlaceProgramFolderTools();
  // An empty program folder path leaves the user-level copy as the first choice.
  EXPECT_EQ(ChooseDownloaderTool(std::string()).source, ToolSource::kUserCopy);
  EXPECT_EQ(RunDownloaderTool(&params), 1);
  // The recorded command line has each argument in its own brackets, so an argument with spaces
  // can't pass for two.
  std::string argv = test::ReadFileBytes(saveDir + "/argv.txt");
  EXPECT_TRUE(StartsWith(
      argv, "[--ignore-config][--no-playlist][-x][--audio-format][mp3][-o][%(title)s.%(ext)s]"))
      << argv;
  // The "--" ends the options, so an address that starts with a dash is still taken as an address.
  EXPECT_TRUE(EndsWith(argv, "[--][" + params.m_strUrl + "]")) << argv;
  EXPECT_NE(DescribeDownloaderTool().find("yt-dlp 2031.01.02 (user-level copy: " + UserToolCopy()),
            std::string::npos);

  // The same release again is current; a newer one replaces the copy and keeps the old one
  // until a job has run the new one.
  ToolUpdateResult again = UpdateUserTool(request);
  EXPECT_EQ(again.outcome, ToolUpdateOutcome::kAlreadyCurrent) << again.reason;
  EXPECT_EQ(DescribeToolUpdate(again), "yt-dlp 2031.01.02 is current.");
  // Newer by its second number already (2 against 1); the fourth part checks that a longer version
  // also passes through the install.
  ToolUpdateResult newer = Install("2031.02.01.123456");
  ASSERT_EQ(newer.outcome, ToolUpdateOutcome::kInstalled) << newer.reason;
  EXPECT_EQ(newer.oldVersion, "2031.01.02");
  EXPECT_EQ(test::ReadFileBytes(UserToolCopy() + ".previous"), Zipapp("2031.01.02"));
  EXPECT_EQ(RunDownloaderTool(&params), 1);
  EXPECT_FALSE(FileExists(UserToolCopy() + ".previous"));
}

TEST_F(ToolUpdateTest, BadReleasesLeaveTheInstalledCopyAndSayWhy) {
  // The copy that every row below must leave alone. The rows mostly offer 2031.06.06, which is
  // newer, so its version can't be what gets it refused.
  ASSERT_EQ(Install("2031.05.05").outcome, ToolUpdateOutcome::kInstalled);
  const std::string installed = test::ReadFileBytes(UserToolCopy());
  test::TestSigningKey stranger;
  const std::string& newer = Zipapp("2031.06.06");
  const std::string sums = test::SumsLine(newer, "yt-dlp");

  // The reason is compared as a prefix, so a row can leave out the part of the message that
  // varies, as the dropped connection does with "yt-dlp: ". All rows use one server, so each puts
  // its files there anew before or while breaking one.
  struct Row {
    const char* name;
    std::function<void()> serve;
    const char* reason;
  };
  const Row rows[] = {
      {"signature by another key",
       [&] {
         release.Publish(newer, key());
         // A proper signature over the very sums that are served, but by a key the request doesn't
         // hold. The next row is the reverse: the right key, but other sums.
         release.SetFile("SHA2-256SUMS.sig", stranger.Sign(sums + ""));
         release.SetFile("SHA2-256SUMS", sums);
       },
       "SHA2-256SUMS is not signed by the release key"},
      {"signature of other sums",
       [&] {
         release.Publish(newer, key());
         // The line for yt-dlp is still right and only a line for another file is added, so
         // nothing but the signature can show the change.
         release.SetFile("SHA2-256SUMS", sums + test::SumsLine("more", "yt-dlp.tar.gz"));
       },
       "the signature of SHA2-256SUMS is bad"},
      {"sum that does not match",
       [&] {
         release.Publish(newer, key());
         // One byte more than the signed sum covers; the sums and their signature stay good.
         release.SetFile("yt-dlp", newer + "#");
       },
       "the SHA-256 of yt-dlp does not match SHA2-256SUMS"},
      {"file missing from the sums",
       [&] {
         // The hash is right and the list is properly signed, but it stands under "yt-dlp.exe".
         // Looking the name up by its beginning would wrongly accept it.
         const std::string others = test::SumsLine(newer, "yt-dlp.exe");
         release.SetFile("yt-dlp", newer);
         release.SetFile("SHA2-256SUMS", others);
         release.SetFile("SHA2-256SUMS.sig", key().Sign(others));
       },
       "yt-dlp is not listed in SHA2-256SUMS"},
      {"release that fails --version", [&] { release.Publish(Zipapp("2031.07.07", true), key()); },
       "the new yt-dlp does not run (--version failed)"},
      {"older version", [&] { release.Publish(Zipapp("2030.12.31"), key()); },
       "the release (2030.12.31) is older than the installed copy (2031.05.05)"},
      {"404",
       [&] {
         release.Publish(newer, key());
         release.SetFile("yt-dlp", newer, Fault::kNotFound);
       },
       "yt-dlp: the server answered 404"},
      {"404 of the signature",
       [&] {
         release.Publish(newer, key());
         release.SetFile("SHA2-256SUMS.sig", "", Fault::kNotFound);
       },
       "SHA2-256SUMS.sig: the server answered 404"},
      {"dropped connection",
       [&] {
         release.Publish(newer, key());
         release.SetFile("yt-dlp", newer, Fault::kDropped);
       },
       "yt-dlp: "},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.serve();
    ToolUpdateResult result = UpdateUserTool(request);
    EXPECT_EQ(result.outcome, ToolUpdateOutcome::kFailed);
    EXPECT_TRUE(StartsWith(result.reason, r.reason)) << result.reason;
    EXPECT_EQ(DescribeToolUpdate(result), "yt-dlp update failed: " + result.reason);
    EXPECT_EQ(test::ReadFileBytes(UserToolCopy()), installed);
    // The fetched files are gone; no previous copy was made.
    EXPECT_EQ(FolderEntries(UserToolFolder()),
              (std::vector<std::string>{".update.lock", "yt-dlp"}));
  }

  // A key that is no armored key at all.
  release.Publish(newer, key());
  // The server still offers a good, newer release, so the key text alone must stop this update.
  request.keyText = "not a key";
  ToolUpdateResult result = UpdateUserTool(request);
  EXPECT_EQ(result.reason, "the release key is not an armored OpenPGP public key");
  EXPECT_EQ(test::ReadFileBytes(UserToolCopy()), installed);
}

// A release whose --version leaves a helper behind in a session of its own, holding the output
// pipe until the test lets it go (or, at the latest, after a minute, noting that it gave up). The
// helper is out of reach of the group kill, so only reading with a deadline gets past it.
std::string ReleaseLeavingAHelper(const std::string& version, const std::string& folder) {
  // The helper inherits the script's standard output, which is how it keeps the pipe open after
  // the script has printed its version and exited with 0. It runs in the given folder, where it
  // writes its process id and watches for "go". Its limit is 1200 rounds of 0.05 s, which is 60 s.
  // The folder is pasted into a quoted Python string, so its path must not contain a single quote
  // or a backslash.
  return "import subprocess, sys\n"
         "if '--version' in sys.argv[1:]:\n"
         "    subprocess.Popen(['sh', '-c', 'echo $$ > helper.pid; i=0; "
         "while [ ! -e go ]; do i=$((i+1)); if [ $i -gt 1200 ]; then touch gave-up; exit; fi; "
         "sleep 0.05; done'], cwd='" +
         folder +
         "', start_new_session=True)\n"
         "    print('" +
         version +
         "', flush=True)\n"
         "    sys.exit(0)\n";
}

TEST_F(ToolUpdateTest, AHelperHoldingTheVersionPipeNeitherHangsTheUpdateNorBlocksTheNext) {
  // Declared before the guard below, so it is destroyed after it: the guard still needs the folder
  // to write "go" and read the process id.
  test::TempDir helper;
  // Lets the helper go and makes sure it is gone, whatever the outcome.
  struct LetGo {
    const test::TempDir& folder;
    ~LetGo() {
      test::WriteFileBytes(folder / "go", "");
      const std::string pid = test::ReadFileBytes(folder / "helper.pid");
      // An empty text means no helper wrote its id. The id ends with a newline, where stoi stops.
      if (!pid.empty()) ::kill(std::stoi(pid), SIGKILL);
    }
  } letGo{helper};
  const std::string tool = ReleaseLeavingAHelper("2031.08.08", helper.path());
  // Published by hand because Install only serves what Zipapp makes.
  release.SetFile("yt-dlp", tool);
  release.SetFile("SHA2-256SUMS", test::SumsLine(tool, "yt-dlp"));
  release.SetFile("SHA2-256SUMS.sig", key().Sign(test::SumsLine(tool, "yt-dlp")));

  ToolUpdateResult result = UpdateUserTool(request);
  // Came back while the helper still held the pipe.
  EXPECT_FALSE(FileExists(helper / "gave-up"));
  // The version line counts although the pipe never reached its end.
  EXPECT_EQ(result.outcome, ToolUpdateOutcome::kInstalled) << result.reason;
  EXPECT_EQ(result.newVersion, "2031.08.08");
  EXPECT_EQ(FolderEntries(UserToolFolder()), (std::vector<std::string>{".update.lock", "yt-dlp"}));
  // The update's turn was given back.
  EXPECT_EQ(UpdateUserTool(request).outcome, ToolUpdateOutcome::kAlreadyCurrent);
  EXPECT_FALSE(FileExists(helper / "gave-up"));
}

TEST_F(ToolUpdateTest, AStagingFolderLeftByAKilledUpdateGoesWithTheNext) {
  ::mkdir(UserToolFolder().c_str(), 0755);
  // The user folder is made by hand above because no update has run yet in this test. The leftover
  // has a file in it, so removing it takes more than an rmdir.
  const std::string left = UserToolFolder() + "/.release-Ab12Cd";
  ::mkdir(left.c_str(), 0700);
  test::WriteFileBytes(left + "/yt-dlp", "half a release");
  ASSERT_EQ(Install("2031.01.02").outcome, ToolUpdateOutcome::kInstalled);
  EXPECT_EQ(FolderEntries(UserToolFolder()), (std::vector<std::string>{".update.lock", "yt-dlp"}));
}

// No way back to an older release: not over a copy that no longer answers --version, nor after
// the copy is gone, nor in front of a newer yt-dlp on PATH.
TEST_F(ToolUpdateTest, AReleaseOlderThanAnyYtDlpHereIsRefused) {
  ASSERT_EQ(Install("2031.05.05").outcome, ToolUpdateOutcome::kInstalled);
  test::TempDir bin;
  // Answers a version later than every release offered below.
  test::WriteFileMode(bin / "yt-dlp", "#!/bin/sh\necho 2036.01.01\n", 0755);
  const std::string oldPath = getenv("PATH");
  struct Row {
    const char* name;
    std::function<void()> before;
    const char* release;
    const char* reason;
  };
  // The order matters, since each row starts from what the one before left: the copy is broken,
  // then removed, and is still gone in the last row. There 2035.12.31 is newer than the 2031.05.05
  // installed before, so only the yt-dlp on PATH (2036.01.01) can refuse it.
  const Row rows[] = {
      {"copy that no longer answers --version",
       [&] { test::WriteFileBytes(UserToolCopy(), "import sys\nsys.exit(1)\n"); }, "2030.12.31",
       "the release (2030.12.31) is older than yt-dlp 2031.05.05, installed before"},
      {"copy gone", [&] { ::unlink(UserToolCopy().c_str()); }, "2031.05.04",
       "the release (2031.05.04) is older than yt-dlp 2031.05.05, installed before"},
      {"newer yt-dlp on PATH", [&] { setenv("PATH", (bin.path() + ":" + oldPath).c_str(), 1); },
       "2035.12.31", "the release (2035.12.31) is older than the yt-dlp on PATH (2036.01.01)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    r.before();
    // Read after the row's change, so the broken copy counts as the state to keep, and a removed
    // copy must not come back.
    const std::string copyBefore = test::ReadFileBytes(UserToolCopy());
    ToolUpdateResult result = Install(r.release);
    EXPECT_EQ(result.outcome, ToolUpdateOutcome::kFailed);
    EXPECT_EQ(result.reason, r.reason);
    EXPECT_EQ(test::ReadFileBytes(UserToolCopy()), copyBefore);
  }
  // Must come before the last install, which would otherwise be refused as older than 2036.01.01.
  // The environment also belongs to the whole process, so later tests would see the changed PATH.
  setenv("PATH", oldPath.c_str(), 1);
  // A newer one than all of them still goes in.
  EXPECT_EQ(Install("2031.05.06").outcome, ToolUpdateOutcome::kInstalled);
}

TEST_F(ToolUpdateTest, TwoUpdatesAtOnceLeaveOneWholeCopy) {
  ASSERT_EQ(Install("2031.05.05").outcome, ToolUpdateOutcome::kInstalled);
  release.Publish(Zipapp("2031.08.08"), key());
  ToolUpdateResult first, second;
  // Each thread writes a result of its own, and both are read only after the joins.
  std::thread a([&] { first = UpdateUserTool(request); });
  std::thread b([&] { second = UpdateUserTool(request); });
  a.join();
  b.join();
  // They took turns: one installed, the other then found that copy current.
  std::vector<ToolUpdateOutcome> outcomes = {first.outcome, second.outcome};
  // Either thread may win, so the outcomes are sorted. The expected list relies on kInstalled
  // coming before kAlreadyCurrent in the enum.
  std::sort(outcomes.begin(), outcomes.end());
  EXPECT_EQ(outcomes, (std::vector<ToolUpdateOutcome>{ToolUpdateOutcome::kInstalled,
                                                      ToolUpdateOutcome::kAlreadyCurrent}));
  EXPECT_EQ(test::ReadFileBytes(UserToolCopy()), Zipapp("2031.08.08"));
  // Shows that the second turn replaced nothing: another install would have moved 2031.08.08 here.
  EXPECT_EQ(test::ReadFileBytes(UserToolCopy() + ".previous"), Zipapp("2031.05.05"));
  EXPECT_EQ(ToolVersion({"python3", UserToolCopy()}), "2031.08.08");
  EXPECT_EQ(FolderEntries(UserToolFolder()),
            (std::vector<std::string>{".update.lock", "yt-dlp", "yt-dlp.previous"}));
}

TEST_F(ToolUpdateTest, ProgramFolderToolComesFirstThenUserCopyThenPath) {
  test::TempDir runFolder;
  // A tool under the other name, youtube-dl, to show that the place decides before the name does:
  // it wins over a yt-dlp in the user folder.
  test::WriteFileMode(runFolder / "youtube-dl", "#!/bin/sh\n", 0755);
  ASSERT_EQ(Install("2031.01.02").outcome, ToolUpdateOutcome::kInstalled);
  ToolChoice own = ChooseDownloaderTool(runFolder.path());
  EXPECT_EQ(own.source, ToolSource::kProgramFolder);
  EXPECT_EQ(own.launch, std::vector<std::string>{runFolder / "youtube-dl"});
  ToolChoice user = ChooseDownloaderTool(std::string());
  EXPECT_EQ(user.source, ToolSource::kUserCopy);
  EXPECT_EQ(user.launch, (std::vector<std::string>{"python3", UserToolCopy()}));
  ::unlink(UserToolCopy().c_str());
  ToolChoice system = ChooseDownloaderTool(std::string());
  // What PATH holds depends on the machine, so the expected source is worked out from it.
  EXPECT_EQ(system.source, FindOnPath("yt-dlp").empty() && FindOnPath("youtube-dl").empty()
                               ? ToolSource::kNone
                               : ToolSource::kPath);
}

TEST_F(ToolUpdateTest, DailyCheckRunsAtMostOnceADayAndOnlyWhenOn) {
  // These settings are shared by the whole process and are put back at the end of the test.
  g_appSettings.m_strToolRelease.Set(release.Url());
  const std::string keyFile = key().PublicKeyFile();
  g_appSettings.m_strToolKey.Set(keyFile);
  release.Publish(Zipapp("2031.09.09"), key());

  g_appSettings.m_nToolDailyCheck.store(0);
  EXPECT_FALSE(StartDailyToolCheck(nullptr));
  // Switched off, the check must not even ask the server.
  EXPECT_EQ(release.Requests(), 0);

  g_appSettings.m_nToolDailyCheck.store(1);
  std::mutex lock;
  std::condition_variable done;
  std::optional<ToolUpdateResult> installed;
  ASSERT_TRUE(StartDailyToolCheck([&](const ToolUpdateResult& result) {
    std::lock_guard<std::mutex> hold(lock);
    installed = result;
    done.notify_all();
  }));
  {
    std::unique_lock<std::mutex> hold(lock);
    // The condition is tested before waiting, so a result that arrives before this line isn't
    // missed. The time limit turns a check that never reports into a failure instead of a hang.
    ASSERT_TRUE(
        done.wait_for(hold, std::chrono::seconds(60), [&] { return installed.has_value(); }));
  }
  EXPECT_EQ(installed->newVersion, "2031.09.09");
  // Within the day: no second look.
  EXPECT_FALSE(StartDailyToolCheck(nullptr));
  g_appSettings.m_strToolRelease.Set(kDefaultToolRelease);
  g_appSettings.m_strToolKey.Set("");
}

TEST(ReleaseKeyTest, ShippedKeyIsTheReleaseKeyWithItsFingerprint) {
  const std::string file = std::string(TARNWICK_SOURCE_DIR) + "/data/yt-dlp-release-key.asc";
  // The key built into the program and the file in the source tree must be the same byte for byte,
  // so changing one means changing both.
  EXPECT_EQ(std::string(ShippedToolReleaseKey()), test::ReadFileBytes(file));
  test::TempDir home;
  ChildProcess gpg;
  // A fresh home folder keeps gpg away from the keyring of whoever runs the test.
  ASSERT_TRUE(
      gpg.Start({"gpg", "--homedir", home.path(), "--batch", "--with-colons", "--show-keys", file},
                home.path(), true));
  std::string output;
  char buffer[4096];
  // Reads until the output ends, before waiting for the exit: a child blocked on a full pipe would
  // never exit.
  for (long n; (n = gpg.ReadOutput(buffer, sizeof(buffer))) > 0;) output.append(buffer, n);
  EXPECT_EQ(gpg.Wait(), 0);
  // The newline in front and the colon behind pin a whole record, so a longer value containing the
  // fingerprint doesn't match.
  EXPECT_NE(output.find("\nfpr:::::::::AC0CBBE6848D6A873464AF4E57CF65933B5A7581:"),
            std::string::npos)
      << output;
  std::string packets;
  EXPECT_TRUE(Dearmor(ShippedToolReleaseKey(), packets));
  // In bits 10011001: the top bit marks a packet, the next one being 0 means the old format, 0110
  // is tag 6 (public key), and 01 says a two-byte length follows.
  EXPECT_EQ(static_cast<unsigned char>(packets[0]), 0x99);  // an old-format public-key packet
}

TEST(ReleaseCheckTest, SumsAndVersions) {
  const std::string hash(64, 'a');
  // Covers both forms of a sums line, two spaces for text and " *" for binary, and one Windows
  // line end. The neighbours start with "yt-dlp" too and carry other hashes, so a match on part of
  // the name would return the b's or c's.
  const std::string sums = std::string(64, 'b') + "  yt-dlp.exe\n" + hash + " *yt-dlp\r\n" +
                           std::string(64, 'c') + "  yt-dlp_linux\n";
  EXPECT_EQ(ListedSha256(sums, "yt-dlp"), hash);
  EXPECT_EQ(ListedSha256(sums, "yt-dlp_macos"), "");
  // "zz" is no SHA-256 in hex, so the line doesn't count although the name fits.
  EXPECT_EQ(ListedSha256("zz  yt-dlp\n", "yt-dlp"), "");

  struct Row {
    const char* a;
    const char* b;
    int order;
  };
  // Parts compare as numbers: 2024.10.07 is later than 2024.8.30 because 10 > 8, where text order
  // would put "1" before "8". When all shared parts are equal, the longer version is the later
  // one.
  const Row rows[] = {
      {"2024.08.06", "2024.08.06", 0},        {"2024.08.06", "2023.12.30", 1},
      {"2024.08.06", "2024.08.06.1", -1},     {"2024.10.07", "2024.8.30", 1},
      {"2024.08.06.232014", "2024.08.06", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.a) + " vs " + r.b);
    int order = CompareToolVersions(r.a, r.b);
    // Only the sign of the result counts, so it is reduced to -1, 0 or 1 first.
    EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, r.order);
  }
}

}  // namespace
}  // namespace tw
