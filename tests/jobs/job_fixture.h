#pragma once
// Whole jobs against a loopback server that serves one watch page and one media body. The
// publisher's server is an unreachable loopback port, so any tool fetch fails at once; the
// converter is the system's ffmpeg (the program folder of these tests has none).

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/job_table.h"
#include "core/registry.h"
#include "core/settings.h"
#include "jobs/download_worker.h"
#include "net/web_grab.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/text.h"
#include "publisher/publisher.h"
#include "support/fake_page.h"
#include "support/job_media.h"
#include "support/loopback_server.h"
#include "support/temp_dir.h"
#include "support/user_dirs.h"

namespace tw::test {

// Waits until every worker of an earlier test has left the job table.
inline void WaitForIdleJobTable() {
  for (int i = 0; i < 3000 && g_nActiveJobs.load() != 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(g_nActiveJobs.load(), 0);
}

// Puts stand-ins for outside programs first on PATH for one test: each is a shell script in a
// folder of its own. PATH is put back at the end.
class PathStandIns {
 public:
  PathStandIns() : m_oldPath(getenv("PATH")) {
    ::setenv("PATH", (m_dir.path() + ":" + m_oldPath).c_str(), 1);
  }
  ~PathStandIns() { ::setenv("PATH", m_oldPath.c_str(), 1); }
  void Add(const std::string& name, const std::string& script) {
    WriteFileBytes(m_dir / name, "#!/bin/sh\n" + script);
    ::chmod((m_dir / name).c_str(), 0755);
  }
  // xdg-open that writes down what it was asked to open.
  void RecordOpens() { Add("xdg-open", "printf '%s\\n' \"$1\" >> '" + (m_dir / "opened") + "'\n"); }
  // What the xdg-open stand-in was asked to open, once it has been (it runs detached).
  std::string Opened() const {
    for (int i = 0; i < 500 && !FileExists(m_dir / "opened"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return FileExists(m_dir / "opened") ? ReadFileBytes(m_dir / "opened") : std::string();
  }

 private:
  TempDir m_dir;
  std::string m_oldPath;
};

class JobFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WaitForIdleJobTable();
    test::PointUserDirsAt(m_home.path());
    ASSERT_TRUE(test::SendPublisherToClosedPort());
    g_strAppDir = m_home / "app";
    ::mkdir(g_strAppDir.c_str(), 0777);
    g_strLocalAppData = m_home / "data";

    g_appSettings.SetSavedDir(m_save.path());
    g_appSettings.m_nType.store(1);
    g_appSettings.m_nDelVideoCheck.store(1);

    m_server.server().Get("/watch", [this](const httplib::Request& req, httplib::Response& res) {
      ++m_pageRequests;
      std::function<void()> hook;
      {
        std::lock_guard<std::mutex> guard(m_lock);
        hook = m_onPage;
        res.set_content(req.has_param("second") ? m_secondPage : m_page,
                        "text/html; charset=utf-8");
      }
      if (hook) hook();
    });
    m_server.server().Get("/media", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> guard(m_lock);
      // The analysis's header query (a GET ended after the headers) comes first and succeeds.
      if (m_mediaGetStatus != 0 && m_mediaRequestsSinceFail++ > 0) {
        res.status = m_mediaGetStatus;
        res.set_content("no such stream", "text/plain");
        return;
      }
      if (req.method == "HEAD" || !m_onMediaBlock) {
        res.set_content(m_media, m_contentType);
        return;
      }
      auto hook = m_onMediaBlock;
      const std::string job = req.get_param_value("job");
      res.set_content_provider(m_media.size(), m_contentType,
                               [this, hook, job](size_t offset, size_t, httplib::DataSink& sink) {
                                 hook(job, offset);
                                 size_t n = std::min<size_t>(16384, m_media.size() - offset);
                                 return sink.write(m_media.data() + offset, n);
                               });
    });
    // The slots keep their connections open; a server that waits for them to idle out would
    // make every test seconds longer at its end.
    m_server.server().set_keep_alive_max_count(1);
    m_server.Start();
  }

  void TearDown() override { WaitForIdleJobTable(); }

  void ServePage(int itag, const std::string& title) {
    SetPage(WatchPage(m_server.Url("/media?job=1"), itag, title));
  }
  void SetPage(std::string page, bool second = false) {
    std::lock_guard<std::mutex> guard(m_lock);
    (second ? m_secondPage : m_page) = std::move(page);
  }
  // Runs on the server's thread before the page goes out.
  void OnPage(std::function<void()> hook) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_onPage = std::move(hook);
  }
  // Set: the body goes out in blocks, each after a call with the address's job= and the offset.
  void OnMediaBlock(std::function<void(const std::string&, size_t)> hook) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_onMediaBlock = std::move(hook);
  }
  // Non-zero: the media's header query succeeds but its download answers with this status.
  void FailMediaDownloads(int status) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_mediaGetStatus = status;
    m_mediaRequestsSinceFail = 0;
  }
  void ServeMedia(std::string body, std::string contentType) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_media = std::move(body);
    m_contentType = std::move(contentType);
  }

  JobParams Params(int quality, FakePage* page = nullptr) {
    if (page == nullptr) page = &m_fakePage;
    JobParams params;
    params.m_strUrl = m_server.Url("/watch");
    params.m_nQuality = quality;
    params.m_nStartQuality = quality;
    params.m_hPageWnd = page;
    params.m_pEndListener = page;
    page->SetSelection(quality);
    return params;
  }

  // The texts the job's slot still holds when its final box opens.
  void RecordSlotTextsAtBox() {
    m_fakePage.OnBox([this](const ShownBox&) {
      CWebGrab& slot = g_aJobSlots[g_nCurrentSlot.load()];
      for (GrabEvent e; slot.TakeEvent(e);) m_slotTexts.push_back(e.text);
    });
  }
  bool SlotShowed(const std::string& text) const {
    for (const auto& t : m_slotTexts) {
      if (t == text) return true;
    }
    return false;
  }

  TempDir m_home;
  TempDir m_save;
  FakePage m_fakePage;
  std::mutex m_lock;  // what the server hands out is set by the test while it runs
  std::string m_page;
  std::string m_secondPage;  // served for /watch?second=1
  std::string m_media;
  std::string m_contentType;
  int m_mediaGetStatus = 0;
  int m_mediaRequestsSinceFail = 0;
  std::function<void()> m_onPage;
  std::function<void(const std::string&, size_t)> m_onMediaBlock;
  std::atomic<int> m_pageRequests{0};
  std::vector<std::string> m_slotTexts;
  // Last, so it stops before anything its handlers read goes away.
  LoopbackServer m_server;
};

}  // namespace tw::test
