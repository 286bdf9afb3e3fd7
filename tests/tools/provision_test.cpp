/*
 * Checks how helper programs are downloaded, verified and unpacked, and what is used when that
 * fails. A test server offers files with a good, bad or absent signature, PrepareToolFolder and
 * EnsureConverter fetch them into g_strAppDir, and the tests then look at the files on disk, the
 * server's hit counts and the texts left with the grabbers. Files in the program folder are reused
 * by later runs, while each PrepareToolFolder call fills a run folder that RemoveToolFolder
 * deletes. The program folder and the slot number are globals, so a test that points g_strAppDir
 * elsewhere sets it back before it ends.
 */
#include "tools/provision/provision.h"

#include <utime.h>

#include <ctime>
#include <optional>

#include "core/registry.h"
#include "publisher/publisher.h"
#include "publisher/signed_fetch.h"
#include "tools/tool_fixture.h"

namespace tw {
namespace {

using test::Signed;

class ProvisionTest : public test::ToolTest {
 protected:
  // Serves one good copy of each file. Tests that want a bad one call this first and then serve
  // the same path again, since the later call replaces the earlier.
  void ServeEverything() {
    server.Serve("/download/updates/UnRAR.exe", test::ExtractorScript());
    server.Serve("/download/updates/ffmpeg.rar",
                 test::MakeArchive({{"ffmpeg", "#!/bin/sh\necho converter\n"}}));
    server.Serve("/download/updates/ffprobe.rar",
                 test::MakeArchive({{"ffprobe", "#!/bin/sh\necho probe\n"}}));
    ServeTool("#!/bin/sh\necho tool\n");
  }
};

TEST_F(ProvisionTest, FreshProgramFolderIsFetchedCheckedAndUnpacked) {
  ServeEverything();
  // Has to be set before the run, because the grabbers take their slot number from it; they are
  // checked for 5 below.
  g_nCurrentSlot.store(5);
  std::string folder;
  ASSERT_EQ(PrepareToolFolder(&params, folder), 0);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(folder.rfind(ToolFolderParent() + "/run-", 0), 0u) << folder;
  EXPECT_EQ(g_bToolReady.load(), 1);

  for (const char* program : {"unrar", "ffmpeg/ffmpeg", "ffmpeg/ffprobe"}) {
    SCOPED_TRACE(program);
    EXPECT_TRUE(test::IsExecutable(app / program));
  }
  // The converter archives are deleted once unpacked, while the tool archive and its signature
  // stay behind as the cache for the next run.
  EXPECT_FALSE(FileExists(app / "ffmpeg/ffmpeg.rar"));
  EXPECT_FALSE(FileExists(app / "ffmpeg/ffprobe.rar"));
  EXPECT_TRUE(FileExists(app / "vozeze.dat"));
  EXPECT_TRUE(FileExists(app / "vozeze.dat.minisig"));
  for (const char* name : {"ffmpeg", "ffprobe", "vozeze.rar", "youtube-dl"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(FileExists(folder + "/" + name));
  }
  EXPECT_TRUE(test::IsExecutable(folder + "/youtube-dl"));
  EXPECT_EQ(test::ReadFileBytes(folder + "/youtube-dl"), "#!/bin/sh\necho tool\n");
  // The cache was missing, so nobody asked the server whether it is current.
  EXPECT_EQ(server.Hits("/php/CheckUpdateFile/udl.php"), 0);
  // The log fixes the order of unpacking and shows that only the tool archive is given a password.
  // The bare file names mean that the extractor has to be started in the folder that holds the
  // archive.
  EXPECT_EQ(test::ReadFileBytes(app / "extractor.log"),
            std::string("e -y ffmpeg.rar\ne -y ffprobe.rar\ne -p") + test::kArchivePassword +
                " -y vozeze.rar\n");

  struct Row {
    ToolGrabber grabber;
    const char* start;
  };
  // The extractor and the tool archive announce themselves with the same text, so only the grabber
  // tells them apart.
  const Row rows[] = {{ToolGrabber::kExtractor, "Downloading updates.."},
                      {ToolGrabber::kConverter, "Downloading updates1 for conversion.."},
                      {ToolGrabber::kProbe, "Downloading updates2 for conversion.."},
                      {ToolGrabber::kToolArchive, "Downloading updates.."}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.start);
    CWebGrab& grabber = ToolGrabberFor(r.grabber);
    EXPECT_EQ(grabber.m_nSlot.load(), 5);
    std::vector<std::string> texts = test::GrabberTexts(grabber);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front(), r.start);
    EXPECT_EQ(texts.back(), "Please wait.");
  }

  RemoveToolFolder(folder);
  EXPECT_FALSE(FileExists(folder));
  // The parent folder goes too, as this was the only run folder in it.
  EXPECT_FALSE(FileExists(ToolFolderParent()));
  EXPECT_EQ(g_bToolReady.load(), 0);
}

TEST_F(ProvisionTest, NothingThatFailsItsSignatureIsKeptOrRun) {
  struct Row {
    const char* name;
    const char* path;
    std::string bytes;
    Signed how;
    // The grabber whose last text must be the signature failure; the other files in the row are
    // served with good signatures.
    ToolGrabber grabber;
    std::vector<std::string> absent;   // in the program folder
    std::vector<std::string> present;  // in the program folder
    // False only when the tool archive itself is refused. Even then PrepareToolFolder returns 0,
    // so success does not promise that youtube-dl is there.
    bool toolUnpacked;
  };
  const Row rows[] = {
      // Without an extractor of its own the system's 7zz unpacks the rest.
      {"extractor",
       "/download/updates/UnRAR.exe",
       test::ExtractorScript(),
       Signed::kBad,
       ToolGrabber::kExtractor,
       {"unrar"},
       {"ffmpeg/ffmpeg", "ffmpeg/ffprobe", "vozeze.dat"},
       true},
      {"converter",
       "/download/updates/ffmpeg.rar",
       test::MakeArchive({{"ffmpeg", "x"}}),
       Signed::kBad,
       ToolGrabber::kConverter,
       {"ffmpeg/ffmpeg", "ffmpeg/ffmpeg.rar"},
       {"unrar", "ffmpeg/ffprobe"},
       true},
      {"probe unsigned",
       "/download/updates/ffprobe.rar",
       test::MakeArchive({{"ffprobe", "x"}}),
       Signed::kNone,
       ToolGrabber::kProbe,
       {"ffmpeg/ffprobe", "ffmpeg/ffprobe.rar"},
       {"ffmpeg/ffmpeg"},
       true},
      {"tool archive",
       "/download/updates/vozeze.dat",
       test::MakeArchive({{"youtube-dl", "x"}}, test::kArchivePassword),
       Signed::kBad,
       ToolGrabber::kToolArchive,
       {"vozeze.dat", "vozeze.dat.new", "vozeze.dat.minisig"},
       {"unrar"},
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A fresh program folder per row, because a program left by an earlier row would count as
    // present and not be fetched.
    test::TempDir rowApp;
    g_strAppDir = rowApp.path();
    ServeEverything();
    server.Serve(r.path, r.bytes, r.how);

    std::string folder;
    ASSERT_EQ(PrepareToolFolder(&params, folder), 0);
    for (const std::string& name : r.absent) EXPECT_FALSE(FileExists(rowApp / name)) << name;
    for (const std::string& name : r.present) EXPECT_TRUE(FileExists(rowApp / name)) << name;
    EXPECT_EQ(FileExists(folder + "/youtube-dl"), r.toolUnpacked);
    std::vector<std::string> texts = test::GrabberTexts(ToolGrabberFor(r.grabber));
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), kSignatureFailedText);
    RemoveToolFolder(folder);
  }
  // The last row's folder was deleted with rowApp, so the global must not go on naming it.
  g_strAppDir = app.path();
}

// Everything is on offer, so zero hits show that the folder is tested before any download begins.
// The run still succeeds, without a message box, and the converter is the one found on PATH.
TEST_F(ProvisionTest, ProgramFolderThatCannotHoldFilesIsNotFetchedInto) {
  ServeEverything();
  g_strAppDir = app / "not-there";  // as unwritable for us as an installed /usr/bin
  std::string folder;
  ASSERT_EQ(PrepareToolFolder(&params, folder), 0);
  for (const char* path : {"/download/updates/UnRAR.exe", "/download/updates/ffmpeg.rar",
                           "/download/updates/ffprobe.rar", "/download/updates/vozeze.dat"})
    EXPECT_EQ(server.Hits(path), 0) << path;
  EXPECT_TRUE(page.Boxes().empty());
  EXPECT_EQ(ConverterPath(), FindOnPath("ffmpeg"));
  RemoveToolFolder(folder);
  g_strAppDir = app.path();
}

TEST_F(ProvisionTest, ConverterFallsBackToTheSystemCopy) {
  server.Serve("/download/updates/ffmpeg.rar", test::MakeArchive({{"ffmpeg", "x"}}), Signed::kBad);
  // Reports nothing back to the caller here; the refusal shows only in the missing file and in
  // what ConverterPath returns.
  EnsureConverter(&params);
  EXPECT_FALSE(FileExists(app / "ffmpeg/ffmpeg"));
  EXPECT_EQ(ConverterPath(), FindOnPath("ffmpeg"));
}

TEST_F(ProvisionTest, CachedArchiveIsReplacedOnlyByAStrictlyNewerCheckedOne) {
  PlaceProgramFolderTools();
  const std::string oldArchive = test::MakeArchive({{"youtube-dl", "old"}}, test::kArchivePassword);
  const std::string newArchive = test::MakeArchive({{"youtube-dl", "new"}}, test::kArchivePassword);
  // The cache file's modification time, in local time, is what the server's reply is compared
  // with. A reply reads year|month|day|hour|minute|address, so 2020|1|2|3|4 is the same minute and
  // not newer, while 2020|1|2|3|5 is newer and leads to a fetch.
  const std::time_t cachedAt = test::LocalMinute(2020, 1, 2, 3, 4);
  const std::string newUrl = server.Url("/files/new.dat");

  struct Row {
    const char* name;
    std::string reply;
    Signed newSigned;
    const char* tool;
    // Downloads of the new archive. The badly signed row still counts one, since the signature can
    // be checked only after the file has arrived.
    int fetches;
  };
  // The overlong reply and the one holding 0xFF both carry a newer date, so it is the form of the
  // reply that keeps the old archive in use.
  const Row rows[] = {
      {"same minute", "2020|1|2|3|4|" + newUrl, Signed::kGood, "old", 0},
      {"a minute later", "2020|1|2|3|5|" + newUrl, Signed::kGood, "new", 1},
      {"later but badly signed", "2021|1|1|0|0|" + newUrl, Signed::kBad, "old", 1},
      {"1025-byte reply", "2021|1|1|0|0|" + newUrl + "?" + std::string(1025, 'a'), Signed::kGood,
       "old", 0},
      {"reply holding 0xFF", "2021|1|1|0|0|" + newUrl + "\xFF", Signed::kGood, "old", 0},
      {"no reply", "", Signed::kGood, "old", 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Put back for each row, because the row with a newer archive replaces the cached one. The
    // signature has to be written along with it, or the cache would not count as one.
    test::WriteFileBytes(app / "vozeze.dat", oldArchive);
    test::WriteFileBytes(app / "vozeze.dat.minisig", server.signer().Sign(oldArchive));
    // Must come after the write, which sets the time to now and would make every date in the table
    // look old.
    struct utimbuf times = {cachedAt, cachedAt};
    ASSERT_EQ(::utime((app / "vozeze.dat").c_str(), &times), 0);
    server.Serve("/files/new.dat", newArchive, r.newSigned);
    // Removing the reply keeps the previous row's answer from being served again. The reply itself
    // is unsigned; only the archive it points to is checked.
    if (r.reply.empty())
      server.Remove("/php/CheckUpdateFile/udl.php");
    else
      server.Serve("/php/CheckUpdateFile/udl.php", r.reply, Signed::kNone);
    // Hits add up over the rows, so each row compares with its own starting count.
    const int before = server.Hits("/files/new.dat");

    std::string folder;
    ASSERT_EQ(PrepareToolFolder(&params, folder), 0);
    EXPECT_EQ(server.Hits("/files/new.dat") - before, r.fetches);
    EXPECT_EQ(test::ReadFileBytes(folder + "/youtube-dl"), r.tool);
    // The name a download has before it is accepted. It must be gone both after a replacement and
    // after a refusal.
    EXPECT_FALSE(FileExists(app / "vozeze.dat.new"));
    RemoveToolFolder(folder);
  }
  // While a signed cache exists, a newer archive comes from the address in the reply and not from
  // the fixed one.
  EXPECT_EQ(server.Hits("/download/updates/vozeze.dat"), 0);

  // A cache without its signature is no cache: it is fetched again without asking first.
  ::unlink((app / "vozeze.dat.minisig").c_str());
  server.Serve("/download/updates/vozeze.dat", newArchive);
  const int queries = server.Hits("/php/CheckUpdateFile/udl.php");
  std::string folder;
  ASSERT_EQ(PrepareToolFolder(&params, folder), 0);
  EXPECT_EQ(server.Hits("/download/updates/vozeze.dat"), 1);
  EXPECT_EQ(server.Hits("/php/CheckUpdateFile/udl.php"), queries);
  EXPECT_EQ(test::ReadFileBytes(folder + "/youtube-dl"), "new");
  RemoveToolFolder(folder);
}

TEST_F(ProvisionTest, EnsureConverterFetchesOnlyWhatIsMissing) {
  server.Serve("/download/updates/ffmpeg.rar", test::MakeArchive({{"ffmpeg", "#!/bin/sh\n"}}));
  // The extractor is put in place by hand, as this test's server offers only the converter archive
  // and something has to unpack it.
  test::WriteFileMode(app / "unrar", test::ExtractorScript(), 0755);
  g_nCurrentSlot.store(7);
  CWebGrab& grabber = ToolGrabberFor(ToolGrabber::kEnsureConverter);

  EnsureConverter(&params);  // the converter folder does not exist yet
  EXPECT_TRUE(test::IsExecutable(app / "ffmpeg/ffmpeg"));
  EXPECT_FALSE(FileExists(app / "ffmpeg/ffmpeg.rar"));
  EXPECT_EQ(ConverterPath(), app / "ffmpeg/ffmpeg");
  EXPECT_EQ(grabber.m_nSlot.load(), 7);
  std::vector<std::string> texts = test::GrabberTexts(grabber);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts.front(), "Downloading updates for conversion..");
  EXPECT_EQ(texts.back(), "Download completed, Converting audio.. Please wait.");

  // The converter is there by now, so this call neither downloads again nor leaves a text.
  EnsureConverter(&params);
  EXPECT_EQ(server.Hits("/download/updates/ffmpeg.rar"), 1);
  EXPECT_TRUE(test::GrabberTexts(grabber).empty());
}

// The built-in server is a name under .invalid: nothing is asked of it, and no resolver error
// lands in front of the job's own texts. A proxy on a closed loopback port stands in for the
// name's lookup, so an attempt would show as a text here without any query leaving loopback.
TEST_F(ProvisionTest, PlaceholderServerIsNotAskedForAnything) {
  CRegistry registry;
  ASSERT_EQ(registry.SetKey(kPublisherKey, 1), 1);
  ASSERT_EQ(registry.WriteString("UpdateServer", "http://updates.tarnwick.invalid"), 1);
  // A precondition for the rest: it confirms that the address just written is recognised as the
  // placeholder.
  ASSERT_TRUE(PublisherServerIsPlaceholder());
  // Both spellings of no_proxy are cleared, since an exemption there could lead a request past the
  // proxy and hide the attempt.
  const char* names[] = {"http_proxy", "no_proxy", "NO_PROXY"};
  // An empty optional marks a variable that was not set, which is different from one set to an
  // empty string. The values are copied, as the environment is changed before they are restored.
  std::vector<std::optional<std::string>> saved;
  for (const char* name : names) {
    const char* value = getenv(name);
    saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    unsetenv(name);
  }
  setenv("http_proxy", "http://127.0.0.1:1", 1);

  std::string folder;
  // The result is kept and asserted only after the environment is restored, because a failing
  // ASSERT would leave the test with the proxy still set.
  const int prepared = PrepareToolFolder(&params, folder);
  EnsureConverter(&params);
  for (size_t i = 0; i < saved.size(); ++i) {
    if (saved[i])
      setenv(names[i], saved[i]->c_str(), 1);
    else
      unsetenv(names[i]);
  }

  ASSERT_EQ(prepared, 0);
  RemoveToolFolder(folder);
  // Goes through the grabbers by number and counts on kEnsureConverter being the highest; one
  // added after it would not be looked at.
  for (int i = 0; i <= static_cast<int>(ToolGrabber::kEnsureConverter); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(test::GrabberTexts(ToolGrabberFor(static_cast<ToolGrabber>(i))),
              std::vector<std::string>{});
  }
  EXPECT_TRUE(page.Boxes().empty());
  EXPECT_EQ(ConverterPath(), FindOnPath("ffmpeg"));
}

TEST_F(ProvisionTest, UnusableDataFolderStopsTheRunWithAMessage) {
  // An ordinary file where the data folder should be: no folder can be created beneath it,
  // whatever rights the user has.
  test::WriteFileBytes(app / "blocker", "x");
  g_strLocalAppData = app / "blocker";
  // The handler captures nothing, so it reaches the list through a static. Clearing it matters
  // when the test is repeated in one process.
  static std::vector<std::string>* boxes = new std::vector<std::string>;
  boxes->clear();
  SetOwnerlessBoxHandler([](const std::string& text, const std::string& caption, uint32_t) {
    boxes->push_back(caption + ": " + text);
    return IDOK;
  });
  std::string folder;
  EXPECT_EQ(PrepareToolFolder(&params, folder), -1);
  // Taken out before the checks, so that later boxes do not end up in this list.
  SetOwnerlessBoxHandler(nullptr);
  // Compares the whole list, so a second box would fail the test as much as a missing one.
  EXPECT_EQ(*boxes, std::vector<std::string>{
                        ApplicationName() + ": Engine Init Failed. Is there any antivirus software "
                                            "blocks our downloading?"});
  EXPECT_EQ(g_bToolReady.load(), 0);
}

}  // namespace
}  // namespace tw
