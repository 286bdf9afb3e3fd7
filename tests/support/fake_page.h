#pragma once
// A page window for tests: records every posted message and call, answers message boxes from a
// script (default: IDNO for Yes/No boxes, IDOK otherwise), and keeps a quality list of seven
// entries. Thread-safe; WaitFor lets a test wait for a message from a worker.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/job_end.h"
#include "net/download_page.h"

namespace tw::test {

struct ShownBox {
  std::string text;
  std::string caption;
  uint32_t type;
};

class FakePage : public IDownloadPage, public IJobEndListener {
 public:
  void PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) override;
  int MessageBox(const std::string& text, const std::string& caption, uint32_t type) override;
  int GetQualitySelection() override;
  void SetQualitySelection(int index) override;
  void EnableStartButton(bool enable) override;
  void AddJobRow(const std::string& name, int slot) override;
  void JobEnded(const JobEnd& end) override;

  // Answers for the next boxes, in order; when they run out the default answer applies.
  void ScriptAnswers(std::vector<int> answers);
  // Called (on the worker's thread) before each box is answered; may block to hold a job there.
  void OnBox(std::function<void(const ShownBox&)> hook);
  void SetSelection(int index);  // without recording a call

  std::vector<PostedMessage> Messages() const;
  std::vector<ShownBox> Boxes() const;
  std::vector<int> SelectionsSet() const;  // every SetQualitySelection argument, in order
  std::vector<std::pair<std::string, int>> Rows() const;
  std::vector<bool> StartButtonCalls() const;
  std::vector<JobEnd> Ends() const;
  size_t CountMessages(uint32_t msg) const;

  // Waits until a message `msg` has been posted `count` times in all; false on time-out.
  bool WaitFor(uint32_t msg, size_t count = 1,
               std::chrono::milliseconds timeout = std::chrono::seconds(60)) const;

 private:
  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  std::vector<PostedMessage> m_messages;
  std::vector<ShownBox> m_boxes;
  std::deque<int> m_answers;
  std::function<void(const ShownBox&)> m_boxHook;
  int m_selection = -1;
  std::vector<int> m_selectionsSet;
  std::vector<std::pair<std::string, int>> m_rows;
  std::vector<bool> m_startButton;
  std::vector<JobEnd> m_ends;
};

}  // namespace tw::test
