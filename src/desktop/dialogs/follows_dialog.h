#pragma once
// "Followed": the channels and lists the window follows, one row each with its address, its last
// check, how many entries it has seen and how its last check went (why it failed, when it did);
// Unfollow forgets the selected one, "Check now" checks them all. The dialog knows the follows
// only through the actions it is given, and shows them again on Refresh.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "store/job_store.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace tw::ui {

struct FollowActions {
  std::function<std::vector<StoredFollow>()> list;
  std::function<bool(const std::string& address)> unfollow;
  std::function<void()> checkNow;
  std::function<bool()> checking;  // whether a check runs now
};

class FollowsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FollowsDialog(FollowActions actions, QWidget* parent = nullptr);

  // The table's columns.
  enum Column { kAddress, kChecked, kSeen, kStatus, kColumns };

  QTableWidget* Table() const { return m_pTable; }
  QLabel* Message() const { return m_pMessage; }
  QPushButton* CheckNowButton() const { return m_pCheckNow; }
  QPushButton* UnfollowButton() const { return m_pUnfollow; }
  // The row of the follow of `address`, -1 when none shows it.
  int RowOf(const std::string& address) const;

 public slots:
  // Reads the follows again (one added, forgotten or checked).
  void Refresh();

 private:
  void OnUnfollow();
  void SelectionChanged();

  FollowActions m_actions;
  std::vector<StoredFollow> m_follows;  // the rows, in order
  QLabel* m_pMessage = nullptr;
  QTableWidget* m_pTable = nullptr;
  QPushButton* m_pCheckNow = nullptr;
  QPushButton* m_pUnfollow = nullptr;
};

}  // namespace tw::ui
