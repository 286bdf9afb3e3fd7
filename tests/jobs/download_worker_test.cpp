#include <algorithm>
#include <regex>

#include "core/job_table.h"
#include "core/job_texts.h"
#include "core/tool_flags.h"
#include "jobs/download_worker.h"
#include "jobs/job_fixture.h"
#include "net/page_messages.h"
#include "net/web_grab.h"
#include "platform/http.h"
#include "tools/run/reason.h"

namespace tw {
namespace {

using test::ReadFileBytes;
using test::ShownBox;

constexpr uint32_t kInfo = MB_OK | MB_ICONINFORMATION;
constexpr uint32_t kQuestion = MB_YESNO | MB_ICONINFORMATION;
constexpr const char* kDone = kJobSucceededQuestion;

class DownloadWorkerTest : public test::JobFixture {
 protected:
  void ExpectOnlyBox(const char* text, uint32_t type) { ExpectOnlyBox(m_fakePage, text, type); }
  static void ExpectOnlyBox(const test::FakePage& page, const char* text, uint32_t type) {
    const auto boxes = page.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, text);
    EXPECT_EQ(boxes[0].caption, "Tarnwick");
    EXPECT_EQ(boxes[0].type, type);
  }
  // The job's last message is its end, carrying its slot and its outcome.
  void ExpectFinishedLast(uintptr_t slot, JobOutcome outcome) {
    ExpectFinishedLast(m_fakePage, slot, outcome);
  }
  static void ExpectFinishedLast(const test::FakePage& page, uintptr_t slot, JobOutcome outcome) {
    const auto messages = page.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().msg, WM_JOB_FINISHED);
    EXPECT_EQ(messages.back().wParam, slot);
    EXPECT_EQ(messages.back().lParam, static_cast<intptr_t>(outcome));
    EXPECT_EQ(page.CountMessages(WM_JOB_FINISHED), 1u);
  }
};

TEST_F(DownloadWorkerTest, VideoJobSavesTheStreamUnderItsCleanedTitle) {
  ServePage(22, "What? Why: A/B|D*");
  ServeMedia(std::string(300000, 'v'), "video/mp4");
  RecordSlotTextsAtBox();
  DownloadWorker(Params(6));

  ExpectOnlyBox(kDone, kQuestion);
  ASSERT_EQ(m_fakePage.Rows().size(), 1u);
  const auto [name, slot] = m_fakePage.Rows()[0];
  EXPECT_EQ(name, "What Why ABD.mp4");
  EXPECT_EQ(ReadFileBytes(m_save / "What Why ABD.mp4"), m_media);
  ExpectFinishedLast(static_cast<uintptr_t>(slot), JobOutcome::kDone);
  // The listener heard how the job ended, with the file it made, before the box.
  const auto ends = m_fakePage.Ends();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].outcome, JobOutcome::kDone);
  EXPECT_EQ(ends[0].text, kDone);
  EXPECT_EQ(ends[0].file, m_save / "What Why ABD.mp4");
  EXPECT_EQ(ends[0].folder, m_save.path());
  EXPECT_EQ(m_fakePage.SelectionsSet().back(), 3);  // the 720p stream was the one found
  EXPECT_TRUE(SlotShowed("Download completed, Converting audio.. Please wait."));
  EXPECT_FALSE(SlotShowed("Converting..."));
  EXPECT_TRUE(m_fakePage.StartButtonCalls().empty());
  // The job's events are dropped at its end and its slot is free again.
  GrabEvent left;
  EXPECT_FALSE(g_aJobSlots[slot].TakeEvent(left));
  EXPECT_EQ(g_aJobSlots[slot].m_bBusy.load(), 0);
}

// A slot's session outlives its job; the proxy chosen since then must hold for the next job on
// it, and so must taking it away again. A proxy on a closed port keeps the page from the site.
TEST_F(DownloadWorkerTest, EveryJobStartsWithTheCurrentProxy) {
  const char* proxyNames[] = {"http_proxy", "https_proxy", "ALL_PROXY", "no_proxy", "NO_PROXY"};
  std::vector<std::pair<std::string, std::string>> saved;
  for (const char* name : proxyNames) {
    if (const char* value = getenv(name)) saved.emplace_back(name, value);
    ::unsetenv(name);
  }
  const std::string path = getenv("PATH");
  ::setenv("PATH", m_save.path().c_str(), 1);  // no downloader tool to fall back on
  ServeMedia("media", "video/mp4");
  struct Row {
    const char* proxy;
    bool reachesSite;
  };
  const Row rows[] = {{"", true}, {"127.0.0.1:1", false}, {"", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("proxy \"") + row.proxy + "\"");
    SetTransferChoices(TransferChoices{row.proxy, 0});
    ServePage(22, "Clip");
    m_pageRequests = 0;
    test::FakePage page;
    DownloadWorker(Params(6, &page));
    EXPECT_EQ(g_nCurrentSlot.load(), 0);  // the same slot every time
    EXPECT_EQ(m_pageRequests.load() > 0, row.reachesSite);
    const auto ends = page.Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].outcome == JobOutcome::kDone, row.reachesSite);
  }
  SetTransferChoices(TransferChoices{});
  ::setenv("PATH", path.c_str(), 1);
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
}

// No title, and a title the name cleaner leaves nothing of, are both named after the time: an
// empty stem would make a hidden ".mkv" (or no name at all to lease).
TEST_F(DownloadWorkerTest, TitleLessPageIsNamedAfterTheTime) {
  for (const char* title : {"", "???", "///", ":*?<>|\\\"/"}) {
    SCOPED_TRACE(std::string("title \"") + title + "\"");
    ServePage(22, title);
    ServeMedia("media", "video/webm");
    test::FakePage page;
    DownloadWorker(Params(6, &page));

    ExpectOnlyBox(page, kDone, kQuestion);
    ASSERT_EQ(page.Rows().size(), 1u);
    const std::string name = page.Rows()[0].first;
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(YoutubeVideo\d{8}_\d{6}( \(\d+\))?\.mkv)")))
        << name;
    EXPECT_EQ(ReadFileBytes(m_save / name), "media");
  }
}

// A title's controls and bidirectional overrides never reach the file's name, nor does a dash
// or dot it begins with.
TEST_F(DownloadWorkerTest, ATitlesControlCharactersNeverReachTheFilesName) {
  const std::pair<const char*, const char*> rows[] = {
      {"evil\u202egnp.exe", "evil_gnp.exe.mp4"},
      {"A\x1b]0;PWNED\x07"
       "B",
       "A_]0;PWNED_B.mp4"},
      {"-rf clip", "_rf clip.mp4"},
      {".hidden clip", "_hidden clip.mp4"},
  };
  for (const auto& [title, name] : rows) {
    SCOPED_TRACE(name);
    ServePage(22, title);
    ServeMedia("media", "video/mp4");
    test::FakePage page;
    DownloadWorker(Params(6, &page));
    ExpectOnlyBox(page, kDone, kQuestion);
    ASSERT_EQ(page.Rows().size(), 1u);
    EXPECT_EQ(page.Rows()[0].first, name);
    EXPECT_EQ(ReadFileBytes(m_save / name), "media");
  }
}

// A pasted address brings blanks and line breaks along at its ends; they are no part of it. The
// job drops them as it comes in: the page read finds the page, and the end record names the
// address without them. (The tool's side:
// InputSafety.AddressesNeverBecomeOptionsOfTheDownloaderTool.)
TEST_F(DownloadWorkerTest, APastedAddressIsTrimmedWhereTheJobComesIn) {
  struct Row {
    const char* name;
    const char* before;
    const char* after;
  };
  const Row rows[] = {
      {"a trailing line break", "", "\n"},
      {"blanks and tabs at both ends", " \t ", "\r\n  "},
  };
  const std::string path = getenv("PATH");
  ::setenv("PATH", m_save.path().c_str(), 1);  // no downloader tool to fall back on
  ServePage(22, "Clip");
  ServeMedia("media", "video/mp4");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    test::FakePage page;
    JobParams params = Params(6, &page);
    const std::string address = params.m_strUrl;
    params.m_strUrl = r.before + address + r.after;
    m_pageRequests = 0;
    DownloadWorker(params);
    EXPECT_EQ(m_pageRequests.load(), 1);
    const auto ends = page.Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].outcome, JobOutcome::kDone);
    EXPECT_EQ(ends[0].url, address);
    ::unlink((m_save / "Clip.mp4").c_str());
  }
  ::setenv("PATH", path.c_str(), 1);
}

TEST_F(DownloadWorkerTest, FailuresEndTheJobWithTheirMessage) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* box;
    bool pageRead;
    bool toolRun;
    JobOutcome outcome;
    const char* reason;  // what the job's row says after "Failed: "
    FailureKind failure;
  };
  const Case cases[] = {
      {"save folder cannot be created",
       [this] {
         test::WriteFileBytes(m_save / "file", "x");
         g_appSettings.SetSavedDir(m_save / "file/sub");
       },
       "Can not create the saving directory.", false, false, JobOutcome::kFailed,
       "Can not create the saving directory.", FailureKind::kFolder},
      {"stop during the analysis of a page that would fail",
       [this] {
         SetPage("<html>no stream here</html>");
         OnPage([] { g_aJobSlots[g_nCurrentSlot.load()].m_bCancel.store(1); });
       },
       "Download canceled by user.", true, false, JobOutcome::kStopped, "", FailureKind::kStopped},
      {"stream the server refuses, no downloader tool to fall back on",
       [this] {
         ServeMedia("", "text/html");
         ::setenv("PATH", m_save.path().c_str(), 1);
       },
       "Download failed.", true, true, JobOutcome::kFailed, "Download failed.", FailureKind::kTool},
      {"the stream's download is refused", [this] { FailMediaDownloads(404); },
       "Downloading failed.", true, false, JobOutcome::kFailed,
       "The server answered 404 instead of sending the file.", FailureKind::kHttpStatus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir save;
    test::FakePage page;
    g_appSettings.SetSavedDir(save.path());
    m_pageRequests = 0;
    OnPage(nullptr);
    ServePage(22, "Clip");
    ServeMedia("media", "video/mp4");
    const std::string path = getenv("PATH");
    c.arrange();
    DownloadWorker(Params(6, &page));
    ::setenv("PATH", path.c_str(), 1);

    // Failed tool fetches may have shown their own boxes; the job's outcome comes last.
    ASSERT_FALSE(page.Boxes().empty());
    const test::ShownBox last = page.Boxes().back();
    EXPECT_EQ(last.text, c.box);
    EXPECT_EQ(last.caption, "Tarnwick");
    EXPECT_EQ(last.type, kInfo);
    EXPECT_EQ(m_pageRequests.load() > 0, c.pageRead);
    // A job that disabled the start button for its tool run enables it again as it ends.
    EXPECT_EQ(page.StartButtonCalls(),
              (c.toolRun ? std::vector<bool>{false, true} : std::vector<bool>{}));
    ExpectFinishedLast(page, static_cast<uintptr_t>(g_nCurrentSlot.load()), c.outcome);
    // Only a job that got past the analysis has a row.
    EXPECT_EQ(page.Rows().size(), std::string(c.box) == "Downloading failed." ? 1u : 0u);
    const auto ends = page.Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].outcome, c.outcome);
    // What the job's row says: the transfer's own error where there is one.
    EXPECT_EQ(ends[0].reason, c.reason);
    EXPECT_EQ(ends[0].failure, c.failure);
    EXPECT_EQ(ends[0].slot, g_nCurrentSlot.load());
    EXPECT_LE(ends[0].started, ends[0].ended);
    EXPECT_EQ(ends[0].text, c.box);
    if (page.Rows().empty()) {
      EXPECT_EQ(ends[0].file, "");  // no file was begun
    }
    EXPECT_EQ(ends[0].url, Params(6, &page).m_strUrl);
    FailMediaDownloads(0);
  }
}

// A tool run that fails says why in the tool's own words, with a hint: on the row, on the status
// line (behind the box) and to the listener; the box keeps its few words.
TEST_F(DownloadWorkerTest, TheToolsErrorLineIsTheJobsReason) {
  test::PathStandIns tools;
  tools.Add("yt-dlp",
            "echo '[youtube] abc: Downloading webpage'\n"
            "echo 'ERROR: [youtube] abc: Sign in to confirm your age. This video may be "
            "inappropriate for some users.' >&2\nexit 1\n");
  SetPage("<html>no stream here</html>");
  RecordSlotTextsAtBox();
  DownloadWorker(Params(6));

  const std::string reason = ToolFailureReason(
      "ERROR: [youtube] abc: Sign in to confirm your age. This video may be inappropriate for "
      "some users.");
  ASSERT_NE(reason.find(" - "), std::string::npos);
  // Failed tool fetches may have shown their own boxes; the job's outcome comes last.
  ASSERT_FALSE(m_fakePage.Boxes().empty());
  EXPECT_EQ(m_fakePage.Boxes().back().text, "Download failed.");
  EXPECT_TRUE(SlotShowed(reason));
  ASSERT_EQ(m_fakePage.Ends().size(), 1u);
  EXPECT_EQ(m_fakePage.Ends()[0].reason, reason);
  EXPECT_EQ(m_fakePage.Ends()[0].failure, FailureKind::kToolSignIn);
  EXPECT_EQ(m_fakePage.Ends()[0].text, "Download failed.");
}

// A stand-in yt-dlp that writes two files into the folder it runs in and names them, the first
// relative as the real one does, on the channel it was given (--print-to-file), never on its
// console.
constexpr const char* kToolWritingTwoFiles =
    "[ \"$1\" = --version ] && { echo 2023.03.04; exit 0; }\n"
    "while [ $# -gt 0 ]; do\n"
    "  if [ \"$1\" = --print-to-file ] && [ \"$2\" = after_move:filepath ]; then list=\"$3\"; fi\n"
    "  shift\n"
    "done\n"
    "echo song > 'First Song.mp3'\necho song > 'Second Song.mp3'\n"
    "printf 'First Song.mp3\\n%s/Second Song.mp3\\nFirst Song.mp3\\nnever written.mp3\\n' "
    "\"$PWD\" >> \"$list\"\n"
    "echo '[download] 100% of 1.00MiB'\n";

TEST_F(DownloadWorkerTest, TheFilesTheToolNamesAreTheJobsFiles) {
  test::PathStandIns tools;
  tools.Add("yt-dlp", kToolWritingTwoFiles);
  SetPage("<html>no stream here</html>");
  DownloadWorker(Params(6));

  ASSERT_FALSE(m_fakePage.Boxes().empty());
  EXPECT_EQ(m_fakePage.Boxes().back().text, kDone);
  const std::vector<std::string> files = {m_save / "First Song.mp3", m_save / "Second Song.mp3"};
  ASSERT_EQ(m_fakePage.Ends().size(), 1u);
  EXPECT_EQ(m_fakePage.Ends()[0].failure, FailureKind::kNone);
  EXPECT_EQ(m_fakePage.Ends()[0].file, files[0]);
  EXPECT_EQ(m_fakePage.Ends()[0].paths, files);
}

// An address that answers with the media itself is downloaded by our own transfer at once:
// no page read, no downloader tool, named after its file name, converted in music mode.
TEST_F(DownloadWorkerTest, ADirectMediaLinkIsDownloadedOnceWithoutTheTool) {
  test::PathStandIns tools;
  tools.Add("yt-dlp", "echo ran >> '" + (m_save / "tool-ran") + "'\nexit 1\n");
  test::TempDir clips;
  ServeMedia(test::MakeClip(clips, "aac.mp4", "mpeg4", "aac"), "video/mp4");
  ASSERT_FALSE(m_media.empty());
  g_appSettings.m_nType.store(0);
  g_appSettings.m_nDelVideoCheck.store(1);
  JobParams params = Params(2);
  params.m_strUrl = m_server.Url("/media?job=1");
  DownloadWorker(params);

  ASSERT_FALSE(m_fakePage.Boxes().empty());
  EXPECT_EQ(m_fakePage.Boxes().back().text, kDone);
  EXPECT_EQ(m_pageRequests.load(), 0);
  EXPECT_FALSE(FileExists(m_save / "tool-ran"));
  ASSERT_EQ(m_fakePage.Rows().size(), 1u);
  EXPECT_EQ(m_fakePage.Rows()[0].first, "media.mp4");
  EXPECT_EQ(ReadFileBytes(m_save / "media.mp4"), m_media);
  EXPECT_EQ(test::AudioCodecOf(m_save / "media.aac"), "aac");
}

TEST_F(DownloadWorkerTest, StopDuringTheDownloadKeepsThePartialFileAndConvertsNothing) {
  g_appSettings.m_nType.store(0);
  g_appSettings.m_nDelVideoCheck.store(0);
  ServePage(18, "Clip");
  ServeMedia(std::string(1 << 20, 'm'), "video/mp4");
  // Once the download has reported its first block, Stop; the rest of the body is sent anyway.
  auto reportedBlock = [] {
    CWebGrab& slot = g_aJobSlots[g_nCurrentSlot.load()];
    CAutoLock lock(&slot.m_csEvents);
    return std::any_of(slot.m_events.begin(), slot.m_events.end(),
                       [](const GrabEvent& e) { return e.kind == 1; });
  };
  OnMediaBlock([&](const std::string&, size_t offset) {
    if (offset == 0 || m_fakePage.Rows().empty()) return;
    for (int i = 0; i < 3000 && !reportedBlock(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    g_aJobSlots[g_nCurrentSlot.load()].m_bCancel.store(1);
  });
  RecordSlotTextsAtBox();
  DownloadWorker(Params(2));

  ExpectOnlyBox("Download canceled by user.", kInfo);
  // A stopped transfer did not complete and does not say it did.
  EXPECT_FALSE(m_slotTexts.empty());
  EXPECT_FALSE(SlotShowed("Download completed, Converting audio.. Please wait."));
  ExpectFinishedLast(static_cast<uintptr_t>(g_nCurrentSlot.load()), JobOutcome::kStopped);
  // The end names the file the job was making.
  ASSERT_EQ(m_fakePage.Ends().size(), 1u);
  EXPECT_EQ(m_fakePage.Ends()[0].outcome, JobOutcome::kStopped);
  EXPECT_EQ(m_fakePage.Ends()[0].file, m_save / "Clip.mp4");
  // The partial file waits under its .part name for the next run; nothing under the final name.
  EXPECT_FALSE(FileExists(m_save / "Clip.mp4"));
  const std::string partial = ReadFileBytes(m_save / "Clip.mp4.part");
  EXPECT_GT(partial.size(), 0u);
  EXPECT_LT(partial.size(), m_media.size());
  EXPECT_FALSE(FileExists(m_save / "Clip.aac"));
}

// A job keeps the folder it was started with, though a later start changed the settings' folder
// to one that cannot even be made: its fallback tool runs in the job's folder, and the success
// question opens that folder.
TEST_F(DownloadWorkerTest, ToolFallbackRunsAndOpensInTheJobsOwnFolder) {
  test::PathStandIns standIns;
  standIns.RecordOpens();
  standIns.Add("yt-dlp",
               "[ \"$1\" = --version ] && exit 0\n"
               "pwd > tool-ran-here\necho '[download] Clip.mp3 has already been downloaded'\n");
  SetPage("<html>no stream here</html>");
  test::WriteFileBytes(m_save / "file", "x");
  g_appSettings.SetSavedDir(m_save / "file/sub");
  JobParams params = Params(6);
  params.m_strSavedDir = m_save / "first";
  m_fakePage.ScriptAnswers({IDYES});
  DownloadWorker(params);

  ASSERT_FALSE(m_fakePage.Boxes().empty());
  EXPECT_EQ(m_fakePage.Boxes().back().text, kDone);
  EXPECT_EQ(ReadFileBytes(m_save / "first/tool-ran-here"), m_save / "first\n");
  EXPECT_EQ(standIns.Opened(), m_save / "first\n");
  ExpectFinishedLast(static_cast<uintptr_t>(g_nCurrentSlot.load()), JobOutcome::kDone);
}

// Thirty jobs waiting at their last box hold every slot: the next worker gets none and ends at
// once; when one box is answered its slot serves again.
TEST_F(DownloadWorkerTest, ThirtyJobsAtTheirLastBoxHoldEverySlot) {
  test::WriteFileBytes(m_save / "file", "x");
  g_appSettings.SetSavedDir(m_save / "file/sub");
  std::mutex lock;
  std::condition_variable changed;
  int open = 0;
  bool release = false;
  m_fakePage.OnBox([&](const ShownBox&) {
    std::unique_lock<std::mutex> guard(lock);
    ++open;
    changed.notify_all();
    changed.wait(guard, [&] { return release; });
  });
  for (int i = 0; i < MAX_JOBS; ++i) ASSERT_TRUE(StartDownloadWorker(Params(6)));
  {
    std::unique_lock<std::mutex> guard(lock);
    ASSERT_TRUE(
        changed.wait_for(guard, std::chrono::seconds(60), [&] { return open == MAX_JOBS; }));
  }
  EXPECT_EQ(g_nActiveJobs.load(), MAX_JOBS);

  test::FakePage refused;
  DownloadWorker(Params(6, &refused));
  EXPECT_EQ(g_nCurrentSlot.load(), MAX_JOBS);
  EXPECT_TRUE(refused.Boxes().empty());
  ASSERT_EQ(refused.Messages().size(), 1u);
  EXPECT_EQ(refused.Messages()[0].msg, WM_JOB_FINISHED);
  EXPECT_EQ(refused.Messages()[0].wParam, static_cast<uintptr_t>(MAX_JOBS));
  EXPECT_EQ(refused.Messages()[0].lParam, static_cast<intptr_t>(JobOutcome::kNotRun));

  {
    std::lock_guard<std::mutex> guard(lock);
    release = true;
  }
  changed.notify_all();
  ASSERT_TRUE(m_fakePage.WaitFor(WM_JOB_FINISHED, MAX_JOBS));
  test::WaitForIdleJobTable();
  std::vector<bool> seen(MAX_JOBS, false);
  for (const auto& m : m_fakePage.Messages()) {
    ASSERT_LT(m.wParam, static_cast<uintptr_t>(MAX_JOBS));
    EXPECT_FALSE(seen[m.wParam]) << "slot " << m.wParam << " twice";
    seen[m.wParam] = true;
  }
}

// The second job, started while the first still downloads a file of the same name, writes
// "Clip (2)" instead; the page follows the second job, the first still reports to its row.
TEST_F(DownloadWorkerTest, JobsRunningAtOnceNeverShareAFile) {
  ServePage(22, "Clip");
  SetPage(test::WatchPage(m_server.Url("/media?job=2"), 22, "Clip"), true);
  ServeMedia(std::string(200000, 'c'), "video/mp4");
  OnMediaBlock([this](const std::string& job, size_t) {
    // The first download waits at its first block until the second job has its row.
    if (job == "1" && !m_fakePage.Rows().empty()) {
      for (int i = 0; i < 3000 && m_fakePage.Rows().size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
  });
  ASSERT_TRUE(StartDownloadWorker(Params(6)));
  for (int i = 0; i < 3000 && m_fakePage.Rows().empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  const int firstSlot = g_nCurrentSlot.load();
  JobParams second = Params(6);
  second.m_strUrl = m_server.Url("/watch?second=1");
  ASSERT_TRUE(StartDownloadWorker(second));
  ASSERT_TRUE(m_fakePage.WaitFor(WM_JOB_FINISHED, 2));
  const int secondSlot = g_nCurrentSlot.load();

  EXPECT_NE(firstSlot, secondSlot);
  const auto rows = m_fakePage.Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], std::make_pair(std::string("Clip.mp4"), firstSlot));
  EXPECT_EQ(rows[1], std::make_pair(std::string("Clip (2).mp4"), secondSlot));
  EXPECT_EQ(ReadFileBytes(m_save / "Clip.mp4"), m_media);
  EXPECT_EQ(ReadFileBytes(m_save / "Clip (2).mp4"), m_media);
  const auto boxes = m_fakePage.Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, kDone);
  EXPECT_EQ(boxes[1].text, kDone);
}

}  // namespace
}  // namespace tw
