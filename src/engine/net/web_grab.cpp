// CWebGrab's life, its session and its event queue; the transfers are in web_grab_transfer.cpp.
#include "net/web_grab.h"

#include <cstddef>
#include <iterator>

#include "net/page_messages.h"
#include "platform/http.h"
#include "platform/translate.h"

namespace tw {

CWebGrab::CWebGrab() { ClearEvents(); }

CWebGrab::~CWebGrab() {
  ClearEvents();
  CloseSession();
}

int CWebGrab::OpenSession(const std::string& agent) {
  CloseSession();
  HttpSessionConfig config;
  config.agent = agent;
  m_strAgent = agent;
  config.receiveTimeoutMs = m_dwReceiveTimeout;
  if (m_bUseProxy != 0) config.proxy = m_strProxyHost + ":" + std::to_string(m_nProxyPort);
  m_pSession = HttpSession::Open(config);
  return m_pSession != nullptr ? 1 : 0;
}

void CWebGrab::ApplyTransferChoices() {
  if (m_pSession != nullptr) m_pSession->ApplyTransferChoices();
}

void CWebGrab::CloseSession() {
  delete m_pSession;
  m_pSession = nullptr;
}

namespace {
// Slots an idle queue keeps: more than a steady transfer's backlog, less than a burst's.
constexpr size_t kKeptEventSlots = 1024;
}  // namespace

void CWebGrab::QueueEvent(GrabEvent&& event) {
  INotifyWindow* window = m_hNotifyWnd.load(std::memory_order_acquire);
  {
    CAutoLock lock(&m_csEvents);
    m_events.ReleaseIfIdle(kKeptEventSlots);
    m_events.push_back(event);
    if (window == nullptr) ++m_nUnannounced;
  }
  // Posted outside the lock: the receiver takes the same lock when the message arrives.
  PostGrabEvent(window, this);
}

void CWebGrab::QueueEvents(std::vector<GrabEvent>& events) {
  INotifyWindow* window = m_hNotifyWnd.load(std::memory_order_acquire);
  {
    CAutoLock lock(&m_csEvents);
    m_events.ReleaseIfIdle(kKeptEventSlots);
    for (const GrabEvent& event : events) m_events.push_back(event);
    if (window == nullptr) m_nUnannounced += events.size();
  }
  if (window != nullptr) {
    for (size_t i = 0; i < events.size(); ++i) PostGrabEvent(window, this);
  }
  events.clear();
}

// Status texts are written in English (a job's reason keeps them so) and shown translated.
void CWebGrab::QueueStatus(const std::string& text) { QueueEvent(GrabEvent{0, Tx(text), -1}); }

void CWebGrab::QueueProgress(const std::string& text, uint32_t bytesDone) {
  GrabEvent event{1, text, PercentOf(bytesDone)};
  event.total = m_dwContentLength.load(std::memory_order_relaxed);
  QueueEvent(std::move(event));
}

int32_t CWebGrab::PercentOf(uint32_t bytesDone) const {
  uint32_t length = m_dwContentLength.load(std::memory_order_relaxed);
  if (length == 0) return -1;
  // Not capped: a body longer than announced shows more than 100. The quotient stays below
  // 2^39, so going through 64 bits keeps the narrowing defined.
  double percent = bytesDone * 100.0 / length;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(percent)));
}

void CWebGrab::ClearEvents() {
  CAutoLock lock(&m_csEvents);
  m_events.clear();
  m_nUnannounced = 0;
}

void CWebGrab::DropUnannouncedEvents() {
  CAutoLock lock(&m_csEvents);
  m_events.drop_front(m_nUnannounced);
  m_nUnannounced = 0;
}

bool CWebGrab::TakeEvent(GrabEvent& out) {
  CAutoLock lock(&m_csEvents);
  if (m_events.empty()) return false;
  m_events.pop_front_into(out);
  if (m_nUnannounced > 0) --m_nUnannounced;
  return true;
}

CWebGrab::Take CWebGrab::TryTakeEvent(GrabEvent& out) {
  std::unique_lock<std::mutex> lock(m_csEvents, std::try_to_lock);
  if (!lock.owns_lock()) return Take::kBusy;
  if (m_events.empty()) return Take::kEmpty;
  m_events.pop_front_into(out);
  if (m_nUnannounced > 0) --m_nUnannounced;
  return Take::kTaken;
}

}  // namespace tw
