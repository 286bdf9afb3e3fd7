#pragma once
// "Formats...": asks the downloader tool what it offers for one address and lets the user pick
// one format, or a picture-only and a sound-only one to merge. The tool runs on a thread of its
// own; while it thinks the dialog shows that it is busy, and Cancel ends the tool. An address
// the tool finds to be a list shows the list's entries instead, each with a box to tick (All,
// None, or a range of their numbers), and OK takes the ticked ones; where the dialog is given a
// follower, "Follow" below them follows the list (with a date, also what was published since).

#include <QDialog>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tools/formats/formats.h"

class QCheckBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tw::ui {

class FormatsDialog : public QDialog {
  Q_OBJECT

 public:
  // Follows the list at `address`, taking the entries published from `since` on (seconds since
  // 1970, 0 for none) at its first check; returns why it could not, empty when it did.
  using Follower = std::function<QString(const std::string& address, int64_t since)>;

  // Starts asking at once.
  FormatsDialog(const std::string& address, QWidget* parent = nullptr);
  ~FormatsDialog() override;  // stops a tool still running and waits for its thread

  // The tool's selection for the rows picked: "ID", or "VIDEO+AUDIO"; empty while the rows
  // picked are no such choice.
  std::string Selection() const;
  // The selection as a person reads it, the tool's names after it: "480p + audio (137+140)",
  // "720p (22)"; the names alone where the tool told no height; empty with no selection.
  QString SelectionText() const;
  // Whether the tool still runs (its answer has not come).
  bool Busy() const;
  // Whether the tool found a list: the dialog then offers its entries, not formats.
  bool IsList() const { return m_bList; }
  // The own addresses of the entries ticked, in the list's order.
  std::vector<std::string> TickedAddresses() const;
  // The video's chapters, as the tool named them (empty until it answered, and when it names
  // none): what "Part..." offers to pick from.
  const std::vector<ToolChapter>& Chapters() const { return m_chapters; }

  QTableWidget* Table() const { return m_pTable; }
  QLabel* Message() const { return m_pMessage; }
  QProgressBar* BusyBar() const { return m_pBusy; }
  QDialogButtonBox* Buttons() const { return m_pButtons; }
  QTableWidget* Entries() const { return m_pEntries; }
  QPushButton* AllButton() const { return m_pAll; }
  QPushButton* NoneButton() const { return m_pNone; }
  QLineEdit* RangeEdit() const { return m_pRange; }
  // A list found offers "Follow" once a follower is given (before the answer comes).
  void SetFollower(Follower follower) { m_follower = std::move(follower); }
  QPushButton* FollowButton() const { return m_pFollow; }
  QCheckBox* FollowSinceBox() const { return m_pFollowSince; }
  QDateEdit* FollowDateEdit() const { return m_pFollowDate; }

 signals:
  // The tool's answer has been shown (the list, or why there is none).
  void Answered();

 public slots:
  void reject() override;

 private:
  void Show(const ToolFormatList& list);
  // The formats of the rows picked, a picture before its sound.
  std::vector<const ToolFormat*> Picked() const;
  void SelectionChanged();
  void StopTool();
  void ShowEntries(const ToolFormatList& list);
  // Ticks the entries whose numbers the range names and unticks the others; nothing while the
  // text names no entries.
  void TickRange(const QString& text);
  void TickAll(bool ticked);
  void TicksChanged();
  void OnFollow();

  std::vector<ToolFormat> m_formats;     // the table's rows, in order
  std::vector<ToolListEntry> m_entries;  // the entries' rows, in order
  bool m_bList = false;
  std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
  std::thread m_worker;
  std::vector<ToolChapter> m_chapters;
  bool m_bBusy = true;

  QLabel* m_pMessage = nullptr;
  QProgressBar* m_pBusy = nullptr;
  QTableWidget* m_pTable = nullptr;
  QDialogButtonBox* m_pButtons = nullptr;
  QWidget* m_pListPart = nullptr;  // the entries with their buttons, shown for a list only
  QTableWidget* m_pEntries = nullptr;
  QPushButton* m_pAll = nullptr;
  QPushButton* m_pNone = nullptr;
  QLineEdit* m_pRange = nullptr;
  std::string m_strAddress;
  Follower m_follower;
  QWidget* m_pFollowPart = nullptr;  // Follow with its date, shown for a list with a follower
  QPushButton* m_pFollow = nullptr;
  QCheckBox* m_pFollowSince = nullptr;
  QDateEdit* m_pFollowDate = nullptr;
};

}  // namespace tw::ui
