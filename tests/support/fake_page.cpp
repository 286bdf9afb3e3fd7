/*
 * Stands in for the page a download job talks to: calls from worker threads are recorded under one
 * mutex, and tests read them back as copies. Message boxes are answered at once from a queue or
 * with a default. Posting a message, showing a box or adding a row also wakes the condition
 * variable that WaitFor sleeps on.
 */
#include "support/fake_page.h"

namespace tw::test {

void FakePage::PostMessage(uint32_t msg, uintptr_t wParam, intptr_t lParam) {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_messages.push_back({msg, wParam, lParam});
  }
  m_changed.notify_all();
}

int FakePage::MessageBox(const std::string& text, const std::string& caption, uint32_t type) {
  ShownBox box{text, caption, type};
  std::function<void(const ShownBox&)> hook;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_boxes.push_back(box);
    // Copied so that it can run without the lock. It may then block, or call this page's own
    // methods, without a deadlock on the non-recursive mutex.
    hook = m_boxHook;
  }
  m_changed.notify_all();
  if (hook) hook(box);
  std::lock_guard<std::mutex> lock(m_lock);
  // Looked at after the hook has returned, so the hook can still script the answer to this very
  // box.
  if (!m_answers.empty()) {
    int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
  }
  // The low four bits hold the button set; masking drops icon and other flags that may be combined
  // with it.
  return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
}

int FakePage::GetQualitySelection() {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_selection;
}

void FakePage::SetQualitySelection(int index) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_selectionsSet.push_back(index);
  // Only 0 to 6 select an entry. An index of 7 is recorded as passed but leaves -1, no selection.
  m_selection = (index >= 0 && index < 7) ? index : -1;
}

void FakePage::EnableStartButton(bool enable) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_startButton.push_back(enable);
}

void FakePage::AddJobRow(const std::string& name, int slot) {
  {
    std::lock_guard<std::mutex> lock(m_lock);
    m_rows.emplace_back(name, slot);
  }
  m_changed.notify_all();
}

void FakePage::ScriptAnswers(std::vector<int> answers) {
  std::lock_guard<std::mutex> lock(m_lock);
  // Replaces answers left over from an earlier script instead of adding to them.
  m_answers.assign(answers.begin(), answers.end());
}

void FakePage::OnBox(std::function<void(const ShownBox&)> hook) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_boxHook = std::move(hook);
}

void FakePage::SetSelection(int index) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_selection = index;
}

std::vector<PostedMessage> FakePage::Messages() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_messages;
}

std::vector<ShownBox> FakePage::Boxes() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_boxes;
}

std::vector<int> FakePage::SelectionsSet() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_selectionsSet;
}

void FakePage::JobEnded(const JobEnd& end) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_ends.push_back(end);
}

std::vector<JobEnd> FakePage::Ends() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_ends;
}

std::vector<std::pair<std::string, int>> FakePage::Rows() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_rows;
}

std::vector<bool> FakePage::StartButtonCalls() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_startButton;
}

size_t FakePage::CountMessages(uint32_t msg) const {
  std::lock_guard<std::mutex> lock(m_lock);
  size_t n = 0;
  for (const auto& m : m_messages) n += m.msg == msg ? 1 : 0;
  return n;
}

bool FakePage::WaitFor(uint32_t msg, size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(m_lock);
  // Counts from the first message ever posted, so one that arrived before the call is enough to
  // return at once.
  return m_changed.wait_for(lock, timeout, [&] {
    size_t n = 0;
    for (const auto& m : m_messages) n += m.msg == msg ? 1 : 0;
    return n >= count;
  });
}

}  // namespace tw::test
