#pragma once
// "Part...": which part of one address's video a job downloads: spans typed as from and to
// times, chapters ticked from the list the tool named (or a pattern on their titles), and
// whether the cuts are exact. Nothing runs while it is open.

#include <QDialog>

#include <vector>

#include "core/job_sections.h"
#include "tools/formats/formats.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tw::ui {

class PartDialog : public QDialog {
  Q_OBJECT

 public:
  // Shows `current` (the part chosen before) and offers `chapters` to tick (none: the chapter
  // list says where they come from).
  PartDialog(const JobSections& current, const std::vector<ToolChapter>& chapters,
             QWidget* parent = nullptr);

  // The part as accepted; whole when everything was cleared.
  const JobSections& Result() const { return m_result; }

  QLineEdit* FromEdit() const { return m_pFrom; }
  QLineEdit* ToEdit() const { return m_pTo; }
  QPushButton* AddButton() const { return m_pAdd; }
  QListWidget* Spans() const { return m_pSpans; }
  QPushButton* RemoveButton() const { return m_pRemove; }
  QListWidget* Chapters() const { return m_pChapters; }
  QLineEdit* PatternEdit() const { return m_pPattern; }
  QCheckBox* ExactCheck() const { return m_pExact; }
  QLabel* Problem() const { return m_pProblem; }
  QDialogButtonBox* Buttons() const { return m_pButtons; }

  void accept() override;

 private:
  // Adds the from and to fields' span to the list; false (the problem said) when they do not
  // read as one. Empty fields add nothing and pass.
  bool AddTypedSpan();
  void ChaptersTicked();

  std::vector<TimeSpan> m_spans;
  std::vector<ToolChapter> m_chapters;
  JobSections m_result;
  QLineEdit* m_pFrom = nullptr;
  QLineEdit* m_pTo = nullptr;
  QPushButton* m_pAdd = nullptr;
  QListWidget* m_pSpans = nullptr;
  QPushButton* m_pRemove = nullptr;
  QListWidget* m_pChapters = nullptr;
  QLineEdit* m_pPattern = nullptr;
  QCheckBox* m_pExact = nullptr;
  QLabel* m_pProblem = nullptr;
  QDialogButtonBox* m_pButtons = nullptr;
};

// The pattern that picks exactly the chapters titled `titles` (each matched whole, its
// characters taken literally): "^(?:Intro|Q\&A)$".
std::string ChapterPattern(const std::vector<std::string>& titles);

}  // namespace tw::ui
